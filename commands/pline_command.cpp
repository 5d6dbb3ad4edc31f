/*
 * Builds a polyline segment by segment and keeps its entity in the drawing current while the user
 * is still picking. PlineCommand loops: AskNext returns a keyword or a point, the command turns it
 * into a segment or a change of mode, and PolylineInProgress records it. The vertex list there is
 * the master, and the entity is created, rewritten or erased to follow it. As each step is already
 * in the drawing, Enter and Esc simply leave the loop.
 */
#include "commands/pline_command.h"

#include <cmath>
#include <string>
#include <vector>

#include "commands/arc_from_points.h"
#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/model_space.h"
#include "commands/user_polyline.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ge/bulge.h"

namespace {

constexpr CommandText kStart = {"\nSpecify start point: ", "\nOkreśl punkt początkowy: "};
constexpr CommandText kNextPoint = {"\nSpecify next point or [Arc/Undo]: ",
                                    "\nOkreśl następny punkt lub [Łuk/Cofaj]: "};
constexpr CommandText kNextPointOrClose = {"\nSpecify next point or [Arc/Close/Undo]: ",
                                           "\nOkreśl następny punkt lub [Łuk/Zamknij/Cofaj]: "};
constexpr CommandText kArcEnd = {"\nSpecify endpoint of arc or [Line/Undo/CEnter/Second pt]: ",
                                 "\nOkreśl punkt końcowy łuku lub [Linia/Cofaj/Środek/Drugi pkt]: "};
constexpr CommandText kArcEndOrClose = {"\nSpecify endpoint of arc or [Line/Close/Undo/CEnter/Second pt]: ",
                                        "\nOkreśl punkt końcowy łuku lub [Linia/Zamknij/Cofaj/Środek/Drugi pkt]: "};
constexpr CommandText kCentre = {"\nSpecify center point of arc: ", "\nOkreśl punkt środkowy łuku: "};
constexpr CommandText kSecondPoint = {"\nSpecify second point on arc: ", "\nOkreśl drugi punkt na łuku: "};
constexpr CommandText kEndPoint = {"\nSpecify end point of arc: ", "\nOkreśl punkt końcowy łuku: "};
constexpr CommandText kArc = {"Arc", "Łuk"};
constexpr CommandText kLine = {"Line", "Linia"};
constexpr CommandText kClose = {"Close", "Zamknij"};
constexpr CommandText kUndo = {"Undo", "Cofaj"};
constexpr CommandText kCentreKeyword = {"CEnter", "Środek"};
constexpr CommandText kSecondKeyword = {"Second", "Drugi"};
constexpr CommandText kPointsCoincide = {"\nThe point is the last point again: no segment is drawn.",
                                         "\nPunkt jest tym samym, co poprzedni: segment nie zostaje narysowany."};

// The polyline as drawn so far, shown in the drawing from its second point on.
class PolylineInProgress {
public:
    bool empty() const { return vertices_.empty(); }
    bool hasSegment() const { return vertices_.size() >= 2; }
    // This and the functions built on last() need at least one vertex; PlineCommand sees to it by
    // asking for a start point while the polyline is empty.
    ZcGePoint2d first() const { return vertices_.front().point; }
    ZcGePoint2d last() const { return vertices_.back().point; }
    ZcGePoint3d lastInSpace() const { return {last().x, last().y, z_}; }
    double z() const { return z_; }

    // Fixes the height of the whole polyline. Nothing is shown yet, as a single vertex makes no
    // segment.
    void start(const ZcGePoint3d& point)
    {
        z_ = point.z;
        vertices_.push_back({point.to2d()});
    }

    // The direction in which the last segment ends; the user x axis before the first.
    double endDirection() const
    {
        if (!hasSegment())
            return 0.0;
        const PlaneVertex& from = vertices_[vertices_.size() - 2];
        const double chord = std::atan2(last().y - from.point.y, last().x - from.point.x);
        // An arc ends in the direction of its chord turned by half its sweep. A half circle from
        // (0,0) to (2,0) with bulge 1 has chord direction 0 and sweep pi, so it ends at pi/2,
        // straight up. A line has bulge 0 and keeps the chord's direction.
        return chord + SweepOfBulge(from.bulge) / 2;
    }

    void add(const PlaneArc& segment)
    {
        // A bulge is stored on the vertex where its segment starts, so it must be set before the
        // new end point becomes the last vertex.
        vertices_.back().bulge = segment.bulge;
        vertices_.push_back({segment.end});
        show();
    }

    void undo()
    {
        vertices_.pop_back();
        // The vertex that is now last starts no segment. Closing in line mode leaves its bulge as
        // it is, so a leftover value would bend the closing segment.
        if (!vertices_.empty())
            vertices_.back().bulge = 0.0;
        show();
    }

    // Joins the last point to the first, by an arc tangent to the last segment in arc mode;
    // false after saying why that arc cannot be. A last point that is the first is dropped: the
    // segment before closes.
    bool close(bool arcs)
    {
        // With (0,0), (4,0), (4,3), (0,0) the last vertex goes, and the closed flag draws the side
        // from (4,3) to (0,0) using the bulge already stored at (4,3).
        if (last() == first()) {
            vertices_.pop_back();
        } else if (arcs) {
            const auto arc = ArcLeaving(last(), endDirection(), first());
            // Nothing has been changed at this point, so the command can go on asking for points.
            if (!arc)
                return false;
            vertices_.back().bulge = arc->bulge;
        }
        closed_ = true;
        show();
        return true;
    }

private:
    // Brings the entity into line with the vertices: erased below two of them, created at the
    // first segment, and afterwards rewritten under the same id.
    void show()
    {
        if (!hasSegment()) {
            if (ZcDbObjectPointer<ZcDbPolyline> drawn(id_, ZcDb::kForWrite); drawn.openStatus() == Zcad::eOk)
                drawn->erase();
            // Cleared so that the next first segment makes a new entity instead of reaching for
            // the erased one.
            id_ = {};
            return;
        }
        if (id_.isNull()) {
            auto polyline = new ZcDbPolyline;
            SetInUserPlane(*polyline, vertices_, z_, closed_);
            // If the entity cannot be added the id stays null, and the next call tries again with
            // all the vertices so far.
            id_ = AddToModelSpace(polyline);
            return;
        }
        if (ZcDbObjectPointer<ZcDbPolyline> drawn(id_, ZcDb::kForWrite); drawn.openStatus() == Zcad::eOk)
            SetInUserPlane(*drawn.object(), vertices_, z_, closed_);
    }

    std::vector<PlaneVertex> vertices_;  // user x, y
    double z_ = 0.0;                     // user z of every vertex: the start point's
    bool closed_ = false;
    ZcDbObjectId id_;
};

// A point for the next segment in the polyline's plane, the keyword (empty for a point), or none
// for Enter or Esc.
struct Answer {
    std::string keyword;
    // Has a meaning only when the keyword is empty.
    ZcGePoint2d point;
};

std::optional<Answer> AskNext(const PolylineInProgress& polyline, bool arcs)
{
    std::string keywords = Localised(arcs ? kLine : kArc);
    // Close is offered only from the first segment on, in the keywords and the prompt alike; the
    // two must be changed together.
    if (polyline.hasSegment())
        keywords += std::string(" ") + Localised(kClose);
    keywords += std::string(" ") + Localised(kUndo);
    if (arcs)
        keywords += std::string(" ") + Localised(kCentreKeyword) + " " + Localised(kSecondKeyword);
    const CommandText& prompt =
        arcs ? (polyline.hasSegment() ? kArcEndOrClose : kArcEnd) : (polyline.hasSegment() ? kNextPointOrClose : kNextPoint);
    zcedInitGet(0, keywords.c_str());
    ads_point given;
    const int status = zcedGetPoint(UserPoint(polyline.lastInSpace()).xyz, Localised(prompt), given);
    if (status == RTKWORD)
        return Answer{EnteredKeyword(), {}};
    if (status != RTNORM)
        return std::nullopt;
    // The z of the picked point is dropped, since every vertex takes the start point's.
    return Answer{"", {given[X], given[Y]}};
}

// Adds the arc of CEnter or Second pt from the last point, or says why there is none; false
// when its points were not given.
bool AddArcByPoints(PolylineInProgress& polyline, bool aboutCentre)
{
    const ZcGePoint3d from = polyline.lastInSpace();
    const auto guide = AskPoint(Localised(aboutCentre ? kCentre : kSecondPoint), &from);
    // The end point is asked for only once the guide point is given, so a cancel at either prompt
    // ends in the return below.
    const auto end = guide ? AskPoint(Localised(kEndPoint), &*guide) : std::nullopt;
    if (!end)
        return false;
    const auto arc = aboutCentre ? ArcAboutCentre(from.to2d(), guide->to2d(), end->to2d())
                                 : ArcThroughPoints(from.to2d(), guide->to2d(), end->to2d());
    if (arc)
        polyline.add(*arc);
    // True also when the points make no arc, so that the command asks again instead of ending.
    return true;
}

}  // namespace

void PlineCommand()
{
    if (!zcdbWorkingDatabase())
        return;
    PolylineInProgress polyline;
    bool arcs = false;
    while (true) {
        if (polyline.empty()) {
            const auto start = AskPoint(Localised(kStart));
            if (!start)
                return;
            polyline.start(*start);
            continue;
        }
        const std::optional<Answer> answer = AskNext(polyline, arcs);
        if (!answer)
            return;
        const std::string& keyword = answer->keyword;
        // A picked point has an empty keyword, matches none of the keyword branches and falls
        // through to the last three.
        if (keyword == Localised(kArc) || keyword == Localised(kLine)) {
            arcs = keyword == Localised(kArc);
        } else if (keyword == Localised(kUndo)) {
            polyline.undo();
        } else if (keyword == Localised(kClose)) {
            if (polyline.close(arcs))
                return;
        } else if (!keyword.empty()) {
            // Only CEnter and Second pt are left here, so one comparison tells them apart.
            if (!AddArcByPoints(polyline, keyword == Localised(kCentreKeyword)))
                return;
        } else if (answer->point == polyline.last()) {
            zcutPrintf("%s", Localised(kPointsCoincide));
        } else if (!arcs) {
            // The segment type for arcs serves for lines too: add reads just the end point and the
            // bulge, which is 0 for a straight segment.
            polyline.add({polyline.last(), answer->point, {}, 0.0, 0.0});
        } else if (const auto arc = ArcLeaving(polyline.last(), polyline.endDirection(), answer->point)) {
            polyline.add(*arc);
        }
    }
}
