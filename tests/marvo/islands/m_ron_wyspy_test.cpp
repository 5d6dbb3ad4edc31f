/*
 * Plays scripted clicks, typed text and point picks through IslandsCommand, then checks what the
 * dialog showed and what ended up in model space. The driver takes a snapshot before it hands over
 * each scripted action, so seen[0] is the dialog as it opened and seen[n] is the dialog after n
 * actions. Script lines that answer a point pick are not dialog actions and add no snapshot.
 * Expected drawings come from calling the island builders directly, so these tests show which
 * parameters and points the command used, not whether the geometry is right.
 */
#include "marvo/islands/m_ron_wyspy.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "marvo/islands/islands_command.h"
#include "marvo/islands/parallel_island.h"
#include "marvo/islands/triangle_island.h"
#include "platform/script/scripted_dialog_driver.h"
#include "tests/marvo/islands/expect_drawn.h"
#include "tests/marvo/ui/dialog_session.h"

namespace {

using Controls = std::map<int, ControlState>;

// Plays a script into the dialog and keeps what the dialog showed each time the user was asked
// for an action.
class WatchingDriver : public ScriptedDialogDriver {
public:
    using ScriptedDialogDriver::ScriptedDialogDriver;

    DialogAction NextAction(const CDialog& dialog) override
    {
        // The controls are copied by id, so a snapshot keeps its values when the dialog changes
        // later.
        Controls controls;
        for (const ControlState* control : dialog.Controls())
            controls.emplace(control->layout.id, *control);
        // Recorded before the base class takes the next scripted action, so the last snapshot
        // shows the dialog just before the closing click.
        seen.push_back(controls);
        captions.push_back(dialog.GetWindowText());
        visible.push_back(dialog.IsWindowVisible());
        return ScriptedDialogDriver::NextAction(dialog);
    }

    // The three vectors grow together, so one index means the same moment in all of them.
    std::vector<Controls> seen;
    std::vector<std::string> captions;
    std::vector<bool> visible;
};

// The islands dialog played from a script.
class IslandsSession : public DialogSession<WatchingDriver> {
public:
    using DialogSession::DialogSession;

    // The edits' texts as the dialog last showed them, by edit id.
    std::map<int, std::string> LastEdits(std::initializer_list<int> ids) const
    {
        std::map<int, std::string> texts;
        // Needs at least one snapshot, so the command must have run first; at() throws for an id
        // the dialog did not show.
        for (const int id : ids)
            texts[id] = driver.seen.back().at(id).text;
        return texts;
    }
};

// Edits in the order of the dialog's rows.
constexpr int kR = 8052, kS = 8053, kL = 8061, kA = 8062, kSw = 8063, kSu = 8064, kSd = 8065,
              kR1 = 8066, kRu = 8071, kRw = 8073, kRu1 = 8075, kRw1 = 8077, kL1 = 8079, kL2 = 8081;
constexpr int kPicture = 8082, kTypeList = 8083;

// kPicks types these same two points, so an island built from kP1 and kP2 can be compared with the
// one the command drew.
const ZcGePoint3d kP1{0, 0, 0};
const ZcGePoint3d kP2{10, 0, 0};
constexpr const char* kPicks = "0,0\n10,0\n";

// Joins the builds in the order given. std::get throws if a build holds something other than
// polylines, so a failed build cannot pass as a shorter list.
IslandPolylines Concatenated(const std::vector<IslandBuild>& builds)
{
    IslandPolylines all;
    for (const IslandBuild& build : builds) {
        const auto& polylines = std::get<IslandPolylines>(build);
        all.insert(all.end(), polylines.begin(), polylines.end());
    }
    return all;
}

TEST(M_Ron_wyspy, OpensWithTheTriangleTypeAndTheDefaultDimensions)
{
    IslandsSession session("dialog click 2\n");
    IslandsCommand();
    ASSERT_EQ(session.Error(), "");
    // The script holds one action, the closing click, so the dialog must have asked exactly once.
    ASSERT_EQ(session.driver.seen.size(), 1u);
    const Controls& shown = session.driver.seen[0];
    EXPECT_EQ(session.driver.captions[0], "Islands");
    EXPECT_EQ(shown.at(2).text, "Close");
    EXPECT_EQ(shown.at(kTypeList).items, (std::vector<std::string>{"Triangle", "Paralell"}));
    EXPECT_EQ(shown.at(kTypeList).selection, 0);
    EXPECT_EQ(shown.at(kPicture).imageId, 8088);
    // Compared as text, so the number format counts too: 3.75 has no trailing zeros and the slant
    // reads as a ratio.
    const std::map<int, std::string> expected{
        {kR, "20"},   {kS, "4"},    {kL, "15"},   {kA, "1:10"},  {kSw, "3.75"},
        {kSu, "4.5"}, {kSd, "7"},   {kR1, "0.5"}, {kRu, "15"},   {kRw, "12"},
        {kRu1, "80"}, {kRw1, "50"}, {kL1, "0"},   {kL2, "0"}};
    for (const auto& [id, text] : expected)
        EXPECT_EQ(shown.at(id).text, text) << id;
    EXPECT_TRUE(session.ModelSpace().empty());
}

TEST(M_Ron_wyspy, EditsAndLabelsShareTheirRowsTooltip)
{
    IslandsSession session("dialog click 2\n");
    IslandsCommand();
    const Controls& shown = session.driver.seen[0];
    const struct {
        int edit, label;
        const char* tooltip;
    } kRows[] = {
        {kR, 8054, "Roundabout radius"},
        {kA, 8057, "Island slant"},
        {kRu, 8070, "Outlet rounding radius"},
        {kRw, 8072, "Inlet rounding radius"},
        {kRu1, 8074, "Rounding radius of roadway edge"},
        {kRw1, 8076, "Rounding radius of roadway edge"},
        {kL2, 8080, "Pedestrian crossing width"},
    };
    for (const auto& row : kRows) {
        EXPECT_EQ(shown.at(row.edit).tooltip, row.tooltip) << row.edit;
        EXPECT_EQ(shown.at(row.label).tooltip, row.tooltip) << row.label;
    }
}

TEST(M_Ron_wyspy, TypeChangeAppliesThePresetsAndDropsWhatWasTyped)
{
    IslandsSession session(
        "dialog text 8052 99\n"
        "dialog select 8083 1\n"
        "dialog select 8083 0\n"
        "dialog click 2\n");
    IslandsCommand();
    ASSERT_EQ(session.Error(), "");
    // Three changes and the closing click make four snapshots: seen[1] follows the typed 99,
    // seen[2] the change to the parallel type and seen[3] the change back.
    ASSERT_EQ(session.driver.seen.size(), 4u);
    const Controls& parallel = session.driver.seen[2];
    EXPECT_EQ(parallel.at(kPicture).imageId, 8090);
    EXPECT_EQ(parallel.at(kR).text, "20");
    EXPECT_EQ(parallel.at(kS).text, "2.5");
    EXPECT_EQ(parallel.at(kL1).text, "2.5");
    EXPECT_EQ(parallel.at(kL2).text, "4");
    EXPECT_EQ(parallel.at(kRu1).text, "50");
    const Controls& triangle = session.driver.seen[3];
    EXPECT_EQ(triangle.at(kPicture).imageId, 8088);
    EXPECT_EQ(triangle.at(kS).text, "4");
    EXPECT_EQ(triangle.at(kL2).text, "0");
    // This field opens at 80, yet shows 50 after the round trip: selecting the triangle type again
    // does not bring back the opening dimensions.
    EXPECT_EQ(triangle.at(kRu1).text, "50");
    EXPECT_EQ(triangle.at(kRw1).text, "50");
}

TEST(M_Ron_wyspy, EachOkPicksOneArmAndDrawsItsIsland)
{
    IslandsSession session(std::string("dialog click 1\n") + kPicks +
                           "dialog select 8083 1\n"
                           "dialog click 1\n0,0\n0,10\n"
                           "dialog click 2\n");
    IslandsCommand();
    ASSERT_EQ(session.Error(), "");
    // Starts from the default parameters and applies the presets, to match what selecting the
    // second type in the dialog should give.
    IslandParameters parallel;
    ApplyIslandPresets(parallel, IslandType::Parallel);
    // The order matters: the triangle from the first OK, then the parallel island, whose second
    // pick 0,10 turns its arm to +y.
    ExpectDrawn(session.ModelSpace(),
                Concatenated({BuildTriangleIsland(IslandParameters{}, kP1, kP2),
                              BuildParallelIsland(parallel, kP1, ZcGePoint3d(0, 10, 0))}));
    const std::string& text = session.transcript.Text();
    const auto first = text.find("Pick first point");
    EXPECT_NE(first, std::string::npos) << text;
    // Searching from the first prompt onwards makes the direction prompt come after it.
    EXPECT_NE(text.find("Select direction", first), std::string::npos) << text;
    // Back in the dialog after each arm, with the values of the one before.
    EXPECT_EQ(session.driver.visible, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(session.driver.seen.back().at(kPicture).imageId, 8090);
    EXPECT_EQ(session.driver.seen.back().at(kS).text, "2.5");
}

TEST(M_Ron_wyspy, AnOutOfRangeFieldIsReportedKeptAndStopsTheReading)
{
    IslandsSession session(std::string("dialog text 8052 250\n"
                                       "dialog text 8053 6\n"
                                       "dialog click 1\n") +
                           kPicks + "dialog click 2\n");
    IslandsCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_NE(session.transcript.Text().find("Please enter a number between 0 and 200."),
              std::string::npos)
        << session.transcript.Text();
    // Only R differs from the defaults. 250 lies outside 0 to 200 but is still used for the
    // drawing, while the 6 typed for S is not read, because R comes first and ends the reading.
    IslandParameters read;
    read.R = 250;
    ExpectDrawn(session.ModelSpace(),
                std::get<IslandPolylines>(BuildTriangleIsland(read, kP1, kP2)));
    EXPECT_EQ(session.LastEdits({kR, kS}), (std::map<int, std::string>{{kR, "250"}, {kS, "4"}}));
}

TEST(M_Ron_wyspy, ANonNumberIsReportedAndTheFieldKeepsItsValue)
{
    IslandsSession session(std::string("dialog text 8061 long\n"
                                       "dialog text 8053 3\n"
                                       "dialog text 8063 4\n"
                                       "dialog click 1\n") +
                           kPicks + "dialog click 2\n");
    IslandsCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_NE(session.transcript.Text().find("Please enter a number."), std::string::npos);
    // Fields are read in row order, not in the order they were typed. S is read as 3 before L
    // fails on "long"; Sw comes after L, so its typed 4 is dropped and 3.75 is shown again.
    IslandParameters read;
    read.S = 3;
    ExpectDrawn(session.ModelSpace(),
                std::get<IslandPolylines>(BuildTriangleIsland(read, kP1, kP2)));
    EXPECT_EQ(session.LastEdits({kL, kSw}),
              (std::map<int, std::string>{{kL, "15"}, {kSw, "3.75"}}));
}

TEST(M_Ron_wyspy, ACancelledPickDrawsNothingAndReturnsToTheDialog)
{
    // Esc at the second point comes after the direction prompt; Esc at the first point ends the
    // picking before that prompt appears.
    const struct {
        const char* picks;
        bool asksDirection;
    } kCases[] = {
        {"0,0\nesc\n", true},
        {"esc\n", false},
    };
    for (const auto& c : kCases) {
        IslandsSession session(std::string("dialog select 8083 1\ndialog click 1\n") + c.picks +
                               "dialog click 2\n");
        IslandsCommand();
        ASSERT_EQ(session.Error(), "") << c.picks;
        EXPECT_TRUE(session.ModelSpace().empty()) << c.picks;
        EXPECT_EQ(session.transcript.Text().find("Select direction") != std::string::npos,
                  c.asksDirection)
            << session.transcript.Text();
        // The dialog has to be back on screen with the parallel type still selected, so a
        // cancelled pick loses no choice.
        EXPECT_TRUE(session.driver.visible.back());
        EXPECT_EQ(session.driver.seen.back().at(kPicture).imageId, 8090);
    }
}

}  // namespace
