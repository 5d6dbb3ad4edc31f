/*
 * Runs KilometrageCommand from scripts that pick an axis, select posts, and answer the start and
 * direction questions, then checks the labels, the transcript and the state kept on the axis. A
 * post's chainage is the start plus its distance along the axis, or plus the remaining length when
 * the direction is answered "No". The start and direction are stored on the axis entity, and a
 * later run offers them as defaults. Most tests use one straight axis 500 long, so the expected
 * values can be worked out by hand.
 */
#include "marvo/kilometrage/kilometrage_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/dxf/dxf_reader.h"
#include "platform/script/script_runner.h"
#include "tests/marvo/kilometrage/kilometrage_session.h"
#include "tests/marvo/settings/settings_record.h"

namespace {

constexpr double kTolerance = 1e-9;
constexpr double kPi = std::numbers::pi;

// A straight axis 500 long along +x, picked at its middle.
ZcDbObjectId AddStraightAxis()
{
    return KilometrageSession::AddLine({0, 0, 0}, {500, 0, 0});
}
// The pick falls on the axis from AddStraightAxis, so the two have to change together.
constexpr const char* kPickStraightAxis = "pick 250,0\n";

void ExpectPoint(const ZcGePoint3d& point, const ZcGePoint3d& expected)
{
    EXPECT_NEAR(point.x, expected.x, kTolerance);
    EXPECT_NEAR(point.y, expected.y, kTolerance);
    EXPECT_NEAR(point.z, expected.z, kTolerance);
}

struct PostCase {
    const char* name;
    const char* answers;  // the start and the direction
    ZcGePoint3d post;
    const char* label;
};

// Posts stand beside the axis and are measured at the nearest point on it. On a reversed axis the
// distance is 500 less the position: a start of -1634.5 with a post at 100 gives -1634.5 + 400 =
// -1234.5. A post at 520 is past the end and counts as 500.
TEST(KilometrageCommand, LabelsAPostWithItsChainage)
{
    const PostCase kCases[] = {
        {"start 1000, 234.567 along", "1000\nYes\n", {234.567, -3, 0}, "km 1+234.56"},
        {"at the axis' start", "0\nYes\n", {0, 0, 0}, "km 0+000.00"},
        {"100 along a reversed axis 500 long", "0\nNo\n", {100, -3, 0}, "km 0+400.00"},
        {"hundredths truncated, their zero kept", "1000\nYes\n", {234.0625, 3, 0}, "km 1+234.06"},
        {"a binary fraction below its centimetre", "0\nYes\n", {0.29, -3, 0}, "km 0+000.29"},
        {"a start below zero", "-100\nYes\n", {70, -3, 0}, "km -0+030.00"},
        {"a post before km 0 on a reversed axis", "-1634.5\nno\n", {100, 3, 0}, "km -1+234.50"},
        {"a post beyond the axis' end", "0\nYes\n", {520, 5, 0}, "km 0+500.00"},
    };
    for (const PostCase& c : kCases) {
        // The script answers in the order the command asks: the axis, the posts with Enter to end
        // the selection, the start, then the direction.
        KilometrageSession session(std::string(kPickStraightAxis) + "select all\nenter\n" + c.answers);
        AddStraightAxis();
        session.AddPost(c.post);
        KilometrageCommand();
        ASSERT_EQ(session.Error(), "") << c.name;
        EXPECT_EQ(session.LabelTexts(), std::vector<std::string>{c.label}) << c.name;
    }
}

TEST(KilometrageCommand, ALabelStandsOnThePostsRightTurnedLikeThePost)
{
    struct Case {
        // An empty list stores no settings, so the command falls back to a text height of 1.
        // Otherwise the seventh item is the height, 2 in these cases.
        std::vector<StoredItem> settings;
        double rotation;
        ZcGePoint3d label;
        double height;
    };
    // The post at (100, 10); its right is a quarter turn clockwise from its direction.
    const Case kCases[] = {
        {{}, 0.0, {100, 8.7, 0}, 1.0},
        {{}, kPi / 2, {101.3, 10, 0}, 1.0},
        {{"0", "0", "0", "0", 1.0, "0", 2.0}, kPi / 2, {102.6, 10, 0}, 2.0},
        {{"0", "0", "0", "0", 1.0, "0", 2.0}, kPi, {100, 12.6, 0}, 2.0},
    };
    for (const Case& c : kCases) {
        KilometrageSession session(std::string(kPickStraightAxis) + "select all\nenter\n0\nYes\n");
        if (!c.settings.empty())
            StoreSettings(session.database, c.settings);
        AddStraightAxis();
        session.AddPost({100, 10, 0}, c.rotation);
        KilometrageCommand();
        ASSERT_EQ(session.Error(), "");
        const std::vector<Label> labels = session.Labels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, "km 0+100.00");
        ExpectPoint(labels[0].location, c.label);
        EXPECT_EQ(labels[0].height, c.height);
        // remainder brings the difference to between -pi and pi, so two angles a full turn apart
        // count as equal.
        EXPECT_NEAR(std::remainder(labels[0].rotation - c.rotation, 2 * kPi), 0.0, kTolerance);
        EXPECT_EQ(labels[0].layer, "0");
    }
}

TEST(KilometrageCommand, MeasuresAlongAnyCurve)
{
    struct Case {
        const char* name;
        // Adds the axis to the drawing; it is called only after the loop has made the session.
        std::function<void()> addAxis;
        const char* pick;
        ZcGePoint3d post;
        const char* label;
    };
    // 100 straight, a half circle of radius 50 to the left round (100, 50), 100 straight back.
    const auto addPolyline = [] {
        // A bulge of 1 on the second vertex is a half circle, since the bulge is the tangent of a
        // quarter of the arc's angle.
        KilometrageSession::AddPolyline({{{0, 0}, 0.0}, {{100, 0}, 1.0}, {{100, 100}, 0.0},
                                         {{0, 100}, 0.0}});
    };
    const auto addArc = [] {
        KilometrageSession::Add(std::make_unique<ZcDbArc>(ZcGePoint3d(0, 0, 0), 10.0, 0.0, kPi));
    };
    const auto addSquare = [] {
        KilometrageSession::AddPolyline({{{0, 0}, 0.0}, {{100, 0}, 0.0}, {{100, 100}, 0.0},
                                         {{0, 100}, 0.0}},
                                        true);
    };
    // The half circle is 50 * pi = 157.0796 long. A post level with its middle is at 100 + 78.5398
    // = 178.5398, cut to 178.53; one halfway back along the last straight is at 257.0796 + 50 =
    // 307.0796, cut to 307.07. A quarter of the arc of radius 10 is 15.7079, cut to 15.70. The
    // line at elevation 7 is measured in plan, though the post is at zero.
    const Case kCases[] = {
        {"a polyline, on its arc", addPolyline, "pick 50,0\n", {160, 50, 0}, "km 0+178.53"},
        {"a polyline, after its arc", addPolyline, "pick 50,0\n", {50, 105, 0}, "km 0+307.07"},
        {"an arc", addArc, "pick 10,0\n", {0, 12, 0}, "km 0+015.70"},
        {"a line at an elevation", [] { KilometrageSession::AddLine({0, 0, 7}, {50, 0, 7}); },
         "pick 25,0,7\n", {20, 3, 0}, "km 0+020.00"},
    };
    for (const Case& c : kCases) {
        KilometrageSession session(std::string(c.pick) + "select all\nenter\n0\nYes\n");
        c.addAxis();
        session.AddPost(c.post);
        KilometrageCommand();
        ASSERT_EQ(session.Error(), "") << c.name;
        EXPECT_EQ(session.LabelTexts(), std::vector<std::string>{c.label}) << c.name;
    }
    // A closed axis reversed counts from its whole length, though it ends where it starts.
    KilometrageSession session("pick 50,0\nselect all\nenter\n0\nNo\n");
    // The square is 400 round and the post is 10 from its start, so counting backwards gives 400 -
    // 10 = 390.
    addSquare();
    session.AddPost({10, -2, 0});
    KilometrageCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.LabelTexts(), std::vector<std::string>{"km 0+390.00"});
}

// "select all" also takes the axis, another line and two blocks that are not posts, and none of
// these may get a label. The post at 300 was added first, so its label comes first: the order
// follows the selection, not the chainage.
TEST(KilometrageCommand, LabelsOnlyThePostsAmongTheSelectedInSelectionOrder)
{
    KilometrageSession session(std::string(kPickStraightAxis) + "select all\nenter\n0\nYes\n");
    AddStraightAxis();
    session.AddPost({300, -3, 0});
    session.AddBlock("E-4_Gdańsk_D_", {150, -5, 0});
    session.AddBlock("P_Description_Vertical", {160, -5, 0});
    session.AddLine({0, -10, 0}, {500, -10, 0});
    session.AddPost({100, 3, 0});
    KilometrageCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.LabelTexts(), (std::vector<std::string>{"km 0+300.00", "km 0+100.00"}));
}

TEST(KilometrageCommand, AsksTheAxisThePostsTheStartAndTheDirection)
{
    KilometrageSession session(std::string(kPickStraightAxis) + "select all\nenter\n1000\nNo\n");
    AddStraightAxis();
    session.AddPost({100, 3, 0});
    KilometrageCommand();
    ASSERT_EQ(session.Error(), "");
    const std::string& text = session.transcript.Text();
    std::size_t at = 0;
    // Each search begins at the previous match, so a prompt that appears only before it fails.
    for (const char* prompt :
         {"\nSelect road axis", "\nSelect object", "Select objects",
          "\nPlease write begining kilometrage:<0.000000>",
          "\nIs line direction consistent with road axis[Yes/No]<Yes>"}) {
        const std::size_t found = text.find(prompt, at);
        ASSERT_NE(found, std::string::npos) << prompt << " in " << text;
        at = found;
    }
}

TEST(KilometrageCommand, ASecondRunProposesTheStartAndDirectionStoredOnTheAxis)
{
    // The second half of the script answers both questions with a bare Enter, which takes whatever
    // the command proposes.
    KilometrageSession session(std::string(kPickStraightAxis) + "select all\nenter\n1000\nNo\n" +
                               kPickStraightAxis + "select all\nenter\nenter\nenter\n");
    const ZcDbObjectId axis = AddStraightAxis();
    session.AddPost({100, 3, 0});
    KilometrageCommand();
    // "t" marks a reversed axis, the answer "No"; "n" is the mark for "Yes".
    EXPECT_EQ(session.StoredStateOf(axis), (KilometrageSession::StoredState{"t", 1000.0}));
    KilometrageCommand();
    ASSERT_EQ(session.Error(), "");
    const std::string& text = session.transcript.Text();
    // The first run proposes 0 and "Yes", so these two prompts can only come from the second run
    // reading the axis.
    EXPECT_NE(text.find("kilometrage:<1000.000000>"), std::string::npos) << text;
    EXPECT_NE(text.find("road axis[Yes/No]<No>"), std::string::npos) << text;
    // Each run writes its labels anew.
    EXPECT_EQ(session.LabelTexts(), (std::vector<std::string>{"km 1+400.00", "km 1+400.00"}));
    EXPECT_EQ(session.StoredStateOf(axis), (KilometrageSession::StoredState{"t", 1000.0}));
}

// The first stored item is the direction and the second is the start. A missing or mismatched item
// falls back to its own default: a number in the first place is taken neither as the direction nor
// as the start, so 0 and "Yes" are proposed.
TEST(KilometrageCommand, ReadsTheStoredStateByPosition)
{
    struct Case {
        const char* name;
        std::vector<StoredItem> stored;
        const char* startShown;
        const char* directionShown;
    };
    const Case kCases[] = {
        {"reversed, with a start", {"t", 250.0}, ":<250.000000>", "[Yes/No]<No>"},
        {"only \"t\" itself is reversed", {"T", 250.0}, ":<250.000000>", "[Yes/No]<Yes>"},
        {"no start", {"t"}, ":<0.000000>", "[Yes/No]<No>"},
        {"only the application's name", {}, ":<0.000000>", "[Yes/No]<Yes>"},
        {"a start where the direction belongs", {250.0}, ":<0.000000>", "[Yes/No]<Yes>"},
    };
    for (const Case& c : kCases) {
        // Enter takes the proposed start; Esc leaves the direction unanswered.
        KilometrageSession session(std::string(kPickStraightAxis) + "select all\nenter\nenter\nesc\n");
        const ZcDbObjectId axisId = AddStraightAxis();
        {
            // The inner block closes the axis after writing, before the command has to open it
            // itself.
            ZcDbObjectPointer<ZcDbEntity> axis(axisId, ZcDb::kForWrite);
            WriteXData(*axis.object(), *SettingsChain(c.stored));
        }
        KilometrageCommand();
        const std::string& text = session.transcript.Text();
        EXPECT_NE(text.find(std::string("kilometrage") + c.startShown), std::string::npos)
            << c.name << ": " << text;
        EXPECT_NE(text.find(std::string("road axis") + c.directionShown), std::string::npos)
            << c.name << ": " << text;
    }
}

// The initial state, "n" and 0, is on the axis even when no question is answered. The answers
// replace it only when both are given: after 1000 and then Esc at the direction, the stored start
// is still 0.
TEST(KilometrageCommand, StopsAtAnUnansweredQuestionKeepingTheInitialStateOnTheAxis)
{
    struct Case {
        const char* name;
        const char* answers;
    };
    const Case kCases[] = {
        {"esc at the start", "esc\n"},
        {"esc at the direction", "1000\nesc\n"},
    };
    for (const Case& c : kCases) {
        KilometrageSession session(std::string(kPickStraightAxis) + "select all\nenter\n" + c.answers);
        const ZcDbObjectId axis = AddStraightAxis();
        session.AddPost({100, 3, 0});
        KilometrageCommand();
        ASSERT_EQ(session.Error(), "") << c.name;
        EXPECT_TRUE(session.Labels().empty()) << c.name;
        EXPECT_EQ(session.StoredStateOf(axis), (KilometrageSession::StoredState{"n", 0.0}))
            << c.name;
    }
}

TEST(KilometrageCommand, AStartNoRoadHasIsRefusedWithItsValueAndAskedAgain)
{
    struct Case {
        const char* typed;
        const char* message;
    };
    // Starts must lie within 1000000000 m either side of zero, and -1000000000.5 misses that by
    // half a metre. 1e20 is turned away with another message, about what a drawing can hold,
    // before the road limit is mentioned.
    const Case kCases[] = {
        {"1e10", "\nThe starting kilometrage 10000000000 is out of range: it must lie from "
                 "-1000000000 to 1000000000 m."},
        {"-1000000000.5", "\nThe starting kilometrage -1000000000.5 is out of range"},
        {"1e20", "\nValue out of range: 1e20 (a drawing holds"},
    };
    for (const Case& c : kCases) {
        KilometrageSession session(std::string(kPickStraightAxis) + "select all\nenter\n" + c.typed +
                                   "\n1000\nYes\n");
        const ZcDbObjectId axis = AddStraightAxis();
        session.AddPost({234.5, 3, 0});
        KilometrageCommand();
        ASSERT_EQ(session.Error(), "") << c.typed;
        const std::string& text = session.transcript.Text();
        const std::size_t refused = text.find(c.message);
        ASSERT_NE(refused, std::string::npos) << text;
        // Searched from the refusal onwards, so the first prompt does not count and the question
        // must have been asked again.
        EXPECT_NE(text.find("\nPlease write begining kilometrage", refused), std::string::npos) << text;
        EXPECT_EQ(session.LabelTexts(), std::vector<std::string>{"km 1+234.50"}) << c.typed;
        // The accepted 1000 is what gets stored; the refused value leaves no trace on the axis.
        EXPECT_EQ(session.StoredStateOf(axis), (KilometrageSession::StoredState{"n", 1000.0}));
    }
}

TEST(KilometrageCommand, WithoutPostsTheAnswersAreStillStored)
{
    // The window lies clear of both the axis and the post, so it selects nothing; Esc abandons the
    // selection. In both cases the command still goes on to the start and the direction.
    for (const char* selection : {"select window 600,600 700,700\nenter\n", "esc\n"}) {
        KilometrageSession session(std::string(kPickStraightAxis) + selection + "750\nNo\n");
        const ZcDbObjectId axis = AddStraightAxis();
        session.AddPost({100, 3, 0});
        KilometrageCommand();
        ASSERT_EQ(session.Error(), "") << selection;
        EXPECT_TRUE(session.Labels().empty()) << selection;
        EXPECT_EQ(session.StoredStateOf(axis), (KilometrageSession::StoredState{"t", 750.0}))
            << selection;
    }
}

TEST(KilometrageCommand, AnAxisThatIsNoCurveEndsTheCommandWithWhy)
{
    // The pick hits the post's insertion point, so the object found is a block and not a curve.
    KilometrageSession session("pick 100,3\n");
    AddStraightAxis();
    const ZcDbObjectId post = session.AddPost({100, 3, 0});
    KilometrageCommand();
    ASSERT_EQ(session.Error(), "");
    const std::string& text = session.transcript.Text();
    EXPECT_NE(text.find("\nThe object picked is not a line, arc, circle or 2-D polyline: it "
                        "cannot be used."),
              std::string::npos)
        << text;
    // The command has to stop before it asks for posts, and must not write its state to the object
    // that was picked.
    EXPECT_EQ(text.find("Select objects"), std::string::npos) << text;
    EXPECT_EQ(session.StoredStateOf(post), std::nullopt);
}

// Old-style polylines in a plan from another program (data/make_old_polyline_axis.py): a 2-D one
// serves as the axis, replaced by its lightweight equivalent, which keeps the state; a 3-D one
// says why it cannot.
TEST(KilometrageCommand, AnOldTwoDimensionalPolylineServesAsTheAxis)
{
    struct Case {
        const char* pick;
        const char* label;     // empty when no label is written
        const char* message;   // empty when nothing is said
    };
    // The first pick falls on the 2-D polyline and the second on the 3-D one, which gets the
    // refusal.
    const Case kCases[] = {
        {"pick 10,0", "km 0+012.00", ""},
        {"pick 10,50", "",
         "The object picked is not a line, arc, circle or 2-D polyline: it cannot be used."},
    };
    for (const Case& c : kCases) {
        auto loaded =
            readDxfFile(MARVO_SOURCE_DIR "/tests/marvo/kilometrage/data/old_polyline_axis.dxf");
        ASSERT_TRUE(loaded.ok()) << loaded.error().text();
        // The drawing belongs to loaded, which therefore has to outlive every use of this
        // reference.
        ZcDbDatabase& drawing = **loaded;
        const ScriptRun run = RunScript(drawing, "M_Kilometraz\n" + std::string(c.pick) +
                                                     "\nselect all\nenter\n0\nYes\n",
                                        {.plugins = {MARVO_PLUGIN_EN}});
        EXPECT_EQ(run.transcript.find("Error"), std::string::npos) << run.transcript;
        std::vector<std::string> labels;
        std::vector<ZcDbObjectId> lightweight;
        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                                 ZcDb::kForRead);
        for (const ZcDbObjectId id : modelSpace->entityIds()) {
            // Erased ids are passed over, so an entity removed during the run is not counted as
            // part of the result.
            if (id.isErased())
                continue;
            // Opening an id as the wrong class leaves the pointer empty, so these two tests sort
            // the entities by type.
            if (const ZcDbObjectPointer<ZcDbMText> text(id, ZcDb::kForRead); text)
                labels.push_back(text->contents());
            if (const ZcDbObjectPointer<ZcDbPolyline> polyline(id, ZcDb::kForRead); polyline)
                lightweight.push_back(id);
        }
        // After a refusal nothing may have changed: no label, no lightweight polyline, only the
        // message.
        if (*c.label == '\0') {
            EXPECT_TRUE(labels.empty()) << c.pick;
            EXPECT_TRUE(lightweight.empty()) << c.pick;
            EXPECT_NE(run.transcript.find(c.message), std::string::npos) << run.transcript;
            continue;
        }
        EXPECT_EQ(labels, std::vector<std::string>{c.label}) << c.pick;
        // Exactly one lightweight polyline must exist, the replacement for the picked axis, and it
        // has to carry the stored direction and start.
        ASSERT_EQ(lightweight.size(), 1u) << c.pick;
        EXPECT_EQ(KilometrageSession::StoredStateOf(lightweight.front()),
                  (KilometrageSession::StoredState{"n", 0.0}));
    }
}

TEST(KilometrageCommand, NothingPickedEndsTheCommand)
{
    // Esc at the first prompt leaves no axis, so the command reports it and ends without asking
    // for posts.
    KilometrageSession session("esc\n");
    AddStraightAxis();
    KilometrageCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_NE(session.transcript.Text().find("\nError selecting the entity!"), std::string::npos);
    EXPECT_EQ(session.transcript.Text().find("Select objects"), std::string::npos);
}

}  // namespace
