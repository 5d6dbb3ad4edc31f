#include "marvo/boards/board_placement.h"

#include <optional>

#include "marvo/boards/board_description.h"
#include "marvo/boards/post_block.h"
#include "marvo/boards/sign_board.h"
#include "marvo/geometry/angles.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/settings/drawing_settings.h"
#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/description_blocks.h"
#include "marvo/toolkit/finite_placement.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/pick_input.h"
#include "marvo/toolkit/point_input.h"
#include "platform/db/leader.h"
#include "platform/ed/result_codes.h"
#include "platform/ge/matrix3d.h"
#include "platform/sys/resources.h"

namespace {

constexpr double kLeaderArrowSize = 2.5;

// Uniform scales of the three blocks of a sign, in drawing units.
struct SignScales {
    double post;
    double board;
    double description;
};

SignScales ScalesOf(const DrawingSettings& settings)
{
    return {settings.signalScale * 20 * settings.unitFactor,
            settings.boardScale * 5 * settings.unitFactor,
            settings.descriptionScale * 1000 * settings.unitFactor};
}

// Where the board stands: the leader's end, and the board's angle there.
struct BoardStand {
    ZcGePoint3d end;
    double angle;

    // Shifts something inserted at the origin, turns it by the angle about the origin and moves
    // the origin to the end.
    ZcGeMatrix3d Placing(const ZcGeVector3d& shift) const
    {
        return ZcGeMatrix3d::translation(end.asVector()) *
               ZcGeMatrix3d::rotation(angle, ZcGeVector3d::kZAxis) *
               ZcGeMatrix3d::translation(shift);
    }
};

// The board's extents inserted at the origin, unturned.
struct BoardSize {
    double width;
    double height;
};

BoardSize Measure(const ZcDbBlockReference& board)
{
    // A board block with nothing in it has no extents: it measures nothing.
    ZcDbExtents extents;
    board.getGeomExtents(extents);
    return {extents.maxPoint().x - extents.minPoint().x,
            extents.maxPoint().y - extents.minPoint().y};
}

// The shift that puts the middle of the board's bottom edge on the origin. A place-name block
// has its origin there already; a direction block has it at its square end, on its axis.
ZcGeVector3d BottomMiddleShift(const SignBoard& board, const BoardSize& size)
{
    if (!board.IsDirectionBoard())
        return {};
    const double toRightPointing = board.pointsLeft ? size.width : 0.0;
    return {toRightPointing - size.width / 2, size.height / 2, 0.0};
}

// Erases a reference the drawing cannot hold and tells the user that nothing more is drawn.
void Discard(ZcDbBlockReference& reference)
{
    reference.erase();
    PrintError(LoadResourceString(ResId::kMsgBoardCannotBePlaced));
}

bool KeepIfFinite(ZcDbBlockReference& reference)
{
    if (HasFinitePlacement(reference))
        return true;
    Discard(reference);
    return false;
}

// Moves a reference inserted at the origin into its place; discards it when it cannot go there.
bool MoveIntoPlace(ZcDbBlockReference& reference, const ZcGeMatrix3d& placing)
{
    if (reference.transformBy(placing) == Zcad::eOk && HasFinitePlacement(reference))
        return true;
    Discard(reference);
    return false;
}

std::vector<ZcDbObjectId> InsertInPlace(const SignBoard& board, const ZcGePoint3d& at)
{
    const BlockReference reference =
        InsertBlockWithAttributes(board.blockName, at, ZcGeScale3d(1.0), 0.0);
    if (!reference || !KeepIfFinite(*reference.object()))
        return {};
    return {reference->objectId()};
}

std::string PostBlockName()
{
    const BlockDefinition post = PostBlock();
    return post ? post->getName() : std::string();
}

bool InsertPost(const ZcGePoint3d& at, double scale, double angle, const std::string& layer,
                std::vector<ZcDbObjectId>& ids)
{
    const BlockReference post =
        InsertBlockWithAttributes(PostBlockName(), at, ZcGeScale3d(scale), angle);
    if (!post || !KeepIfFinite(*post.object()))
        return false;
    post->setLayer(layer.c_str());
    ids.push_back(post->objectId());
    return true;
}

struct LeaderEnd {
    ZcGePoint3d end;
    ZcGePoint3d beforeEnd;
};

// Lets the user draw the leader from the post. Nothing when the user stopped before its second
// point: such a leader is not written, as other programs reject one with a single vertex.
std::optional<LeaderEnd> DrawLeader(const ZcGePoint3d& post, const std::string& layer,
                                    std::vector<ZcDbObjectId>& ids)
{
    const PickedPath<ZcDbLeader> picked = PickLeader(post);
    const ZcDbObjectPointer<ZcDbLeader> leader(picked.id, ZcDb::kForWrite);
    if (!leader)
        return std::nullopt;
    leader->setLayer(layer.c_str());
    leader->setDimasz(kLeaderArrowSize);
    ids.push_back(picked.id);
    const int count = leader->numVertices();
    return LeaderEnd{leader->vertexAt(count - 1), leader->vertexAt(count - 2)};
}

// The board stands beyond the leader's end, its bottom edge across the last segment; nothing
// when the leader has no last segment, or one without length, and so gives no direction.
std::optional<BoardStand> StandAtEnd(const std::optional<LeaderEnd>& leader)
{
    if (!leader || (leader->end.x == leader->beforeEnd.x && leader->end.y == leader->beforeEnd.y))
        return std::nullopt;
    return BoardStand{leader->end, LineAngle(leader->end, leader->beforeEnd) + Pi() / 2};
}

void EraseAll(const std::vector<ZcDbObjectId>& ids)
{
    for (const ZcDbObjectId id : ids) {
        if (const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForWrite); entity)
            entity->erase();
    }
}

// The board's size as inserted, before it was turned; nothing when it was not placed.
std::optional<BoardSize> InsertBoard(const SignBoard& board, double scale, const BoardStand& stand,
                                     const std::string& layer, std::vector<ZcDbObjectId>& ids)
{
    const BlockReference reference =
        InsertBlockWithAttributes(board.blockName, ZcGePoint3d::kOrigin, ZcGeScale3d(scale), 0.0);
    if (!reference)
        return std::nullopt;
    const BoardSize size = Measure(*reference.object());
    if (!MoveIntoPlace(*reference.object(), stand.Placing(BottomMiddleShift(board, size))))
        return std::nullopt;
    reference->setLayer(layer.c_str());
    ids.push_back(reference->objectId());
    return size;
}

std::string DescriptionBlockName()
{
    const BlockDefinition description = DescriptionBlockV();
    return description ? description->getName() : std::string();
}

// Half a board height to the right of the board, at its mid-height. Without a description block
// (the toolkit has said why) the board stays undescribed.
void InsertDescription(const SignBoard& board, const DrawingSettings& settings, double scale,
                       const BoardStand& stand, const BoardSize& size, const std::string& layer,
                       std::vector<ZcDbObjectId>& ids)
{
    const std::string name = DescriptionBlockName();
    if (name.empty())
        return;
    const BlockReference reference =
        InsertBlockWithAttributes(name, ZcGePoint3d::kOrigin, ZcGeScale3d(scale), 0.0);
    if (!reference)
        return;
    const ZcGeVector3d beside(size.width / 2 + size.height / 2, size.height / 2, 0.0);
    if (!MoveIntoPlace(*reference.object(), stand.Placing(beside)))
        return;
    reference->setLayer(layer.c_str());
    ids.push_back(reference->objectId());
    FillBoardDescription(*reference.object(), board, settings);
}

std::vector<ZcDbObjectId> PlaceAsSign(const SignBoard& board, const std::string& layer,
                                      const DrawingSettings& settings, const ZcGePoint3d& first)
{
    ZcGePoint3d second, postPoint;
    if (GetPointById(second, first, ResId::kPromptSecondAxisPoint) != RTNORM ||
        GetPointById(postPoint, std::nullopt, ResId::kPromptInsertionPoint) != RTNORM)
        return {};
    const SignScales scales = ScalesOf(settings);
    std::vector<ZcDbObjectId> ids;
    // The road axis turned a quarter turn clockwise.
    if (!InsertPost(postPoint, scales.post, LineAngle(first, second) - Pi() / 2, layer, ids))
        return ids;
    const std::optional<BoardStand> stand = StandAtEnd(DrawLeader(postPoint, layer, ids));
    if (!stand) {
        // A post with a leader pointing nowhere is no sign: neither stays.
        EraseAll(ids);
        PrintError(LoadResourceString(ResId::kMsgLeaderNoDirection));
        return {};
    }
    const std::optional<BoardSize> size = InsertBoard(board, scales.board, *stand, layer, ids);
    if (size && board.addDescription == 1)
        InsertDescription(board, settings, scales.description, *stand, *size, layer, ids);
    return ids;
}

}  // namespace

std::vector<ZcDbObjectId> PlaceBoard(const SignBoard& board, const std::string& layer,
                                     const DrawingSettings& settings)
{
    ZcGePoint3d first;
    if (GetPointById(first, std::nullopt, ResId::kPromptFirstAxisPoint) != RTNORM)
        return {};
    if (board.insertAsSign == 0)
        return InsertInPlace(board, first);
    return PlaceAsSign(board, layer, settings, first);
}
