/*
 * Runs the prompt functions inside the TEST command and checks the status and value that scripted
 * lines give them. Each test sets Body to a lambda that writes into the test's own variables, then
 * Run types TEST and the answers in the order the prompts ask for them. The results are examined
 * after Run has returned and reported completion. The last tests call plain utility functions,
 * with no command or script.
 */
#include <cmath>
#include <numbers>

#include "platform/ed/input.h"
#include "platform/ed/input_source.h"
#include "platform/ed/selection.h"
#include "platform/ed/ucs.h"
#include "platform/ed/utilities.h"
#include "tests/platform/ed/editor_fixture.h"

namespace {

using InputTest = EditorTest;

TEST_F(InputTest, PointInRotatedUcsConvertsToWorld)
{
    ads_point world = {0, 0, 0};
    int status = 0;
    Body() = [&] {
        // Each run starts in the world system, so the command sets its own.
        zcedSetCurrentUCS(ZcGeMatrix3d::rotation(std::numbers::pi / 2, {0, 0, 1}));
        ads_point user;
        status = zcedGetPoint(nullptr, "\nPick a point", user);
        // zcedTrans takes its coordinate systems as short values: 1 is the current user system, 0
        // the world.
        resbuf from{nullptr, RTSHORT, {}}, to{nullptr, RTSHORT, {}};
        from.resval.rint = 1;
        to.resval.rint = 0;
        zcedTrans(user, &from, &to, 0, world);
    };
    const ScriptRun run = Run("TEST\n3,1\n");
    ASSERT_TRUE(run.completed()) << run.error;
    EXPECT_EQ(status, RTNORM);
    // After a quarter turn the user's x axis points along world y and its y axis along world -x,
    // so 3,1 becomes (-1, 3).
    EXPECT_NEAR(world[X], -1, 1e-12);
    EXPECT_NEAR(world[Y], 3, 1e-12);
}

TEST_F(InputTest, KeywordPromptTakesEnterAndAbbreviations)
{
    std::vector<std::pair<int, std::string>> answers;
    Body() = [&] {
        for (int i = 0; i < 3; ++i) {
            char answer[512] = "";
            // The keywords hold for the next prompt only, so they are set again in each turn. Flag
            // 0 lets Enter through.
            zcedInitGet(0, "Yes No");
            const int status = zcedGetKword("\nIs line direction consistent with road axis[Yes/No]<Yes>", answer);
            answers.emplace_back(status, answer);
        }
    };
    const ScriptRun run = Run("TEST\nenter\nn\nYES\n");
    ASSERT_TRUE(run.completed()) << run.error;
    // Enter gives RTNONE and an empty string: the <Yes> in the prompt is only text, and applying
    // the default is left to the caller. "n" and "YES" both come back in the spelling given to
    // zcedInitGet.
    const std::vector<std::pair<int, std::string>> expected = {{RTNONE, ""}, {RTNORM, "No"}, {RTNORM, "Yes"}};
    EXPECT_EQ(answers, expected);
    EXPECT_NE(run.transcript.find("Is line direction consistent with road axis[Yes/No]<Yes>: n\n"), std::string::npos)
        << run.transcript;
}

TEST_F(InputTest, DistanceIsANumberOrThePointsDistanceFromTheBase)
{
    std::vector<double> distances;
    Body() = [&] {
        const ads_point base = {1, 1, 0};
        for (int i = 0; i < 2; ++i) {
            ads_real d = 0;
            EXPECT_EQ(zcedGetDist(base, "\nWidth:<0.000000>", &d), RTNORM);
            distances.push_back(d);
        }
    };
    const ScriptRun run = Run("TEST\n2.5\n4,5\n");
    ASSERT_TRUE(run.completed()) << run.error;
    // The point 4,5 is (3, 4) away from the base 1,1, hence 5.
    EXPECT_EQ(distances, (std::vector<double>{2.5, 5.0}));
}

TEST_F(InputTest, AngleIsDegreesTypedOrTheDirectionOfPoints)
{
    std::vector<double> angles;
    Body() = [&] {
        const ads_point base = {1, 1, 0};
        // Three prompts use four answers: without a base the last one asks for two points.
        for (const bool fromBase : {true, true, false}) {
            ads_real a = 0;
            EXPECT_EQ(zcedGetAngle(fromBase ? base : nullptr, "\nSpecify rotation angle", &a), RTNORM);
            angles.push_back(a);
        }
    };
    const ScriptRun run = Run("TEST\n-45\n1,3\n0,0\n-2,-2\n");
    ASSERT_TRUE(run.completed()) << run.error;
    ASSERT_EQ(angles.size(), 3u);
    // Degrees typed come back as radians with their sign kept.
    EXPECT_NEAR(angles[0], -std::numbers::pi / 4, 1e-15);
    EXPECT_NEAR(angles[1], std::numbers::pi / 2, 1e-15);
    // From 0,0 to -2,-2 the result is -3π/4 and not 5π/4, so directions below the x axis are
    // negative here.
    EXPECT_NEAR(angles[2], -3 * std::numbers::pi / 4, 1e-15);
    EXPECT_NE(run.transcript.find("Second point: -2,-2"), std::string::npos) << run.transcript;
}

TEST_F(InputTest, EntityPickHitsTheNearestEntityAndMissesFarAway)
{
    AddLine({0, 0, 0}, {10, 0, 0});
    const ZcDbObjectId circle = AddCircle({5, 5, 0}, 2);
    std::vector<int> statuses;
    ZcDbObjectId picked;
    Body() = [&] {
        for (int i = 0; i < 2; ++i) {
            ads_name name;
            ads_point at;
            statuses.push_back(zcedEntSel("\nSelect object", name, at));
            // The name is read only after a hit, so the miss that follows leaves the circle's id
            // in place.
            if (statuses.back() == RTNORM)
                zcdbGetObjectId(picked, name);
        }
    };
    // The circle's lowest point is 5,3, so the first pick is 0.05 from it and 3.05 from the line.
    // Nothing is near 20,20.
    const ScriptRun run = Run("TEST\npick 5,3.05\npick 20,20\n");
    ASSERT_TRUE(run.completed()) << run.error;
    EXPECT_EQ(statuses, (std::vector<int>{RTNORM, RTERROR}));
    EXPECT_EQ(picked, circle);
}

TEST_F(InputTest, EscCancelsAnyPrompt)
{
    int status = 0;
    Body() = [&] {
        ads_point p;
        status = zcedGetPoint(nullptr, "\nPick a point", p);
    };
    const ScriptRun run = Run("TEST\nesc\n");
    ASSERT_TRUE(run.completed()) << run.error;
    EXPECT_EQ(status, RTCAN);
}

// One prompt with two answers; kind selects the call made in the command's body.
struct ReachCase {
    InputKind kind;
    const char* refused;   // the line typed first
    const char* accepted;  // the line typed after the refusal
};

// Numbers no drawing can hold are refused at the prompt, with the range, and asked again.
TEST_F(InputTest, AnswersBeyondTheDrawingsReachAreRefusedAndAskedAgain)
{
    // The accepted answers include 1e12 and -1e12, so the limits themselves are allowed. One row
    // is out of range in z alone. The last has two accepted lines, because a selection goes on
    // until Enter.
    const ReachCase cases[] = {
        {InputKind::Point, "1.7976931348623157e308,-1e300", "1e12,-1e12"},
        {InputKind::Point, "0,0,2e12", "0,0,0"},
        {InputKind::Distance, "1e13", "-1e12"},
        {InputKind::Distance, "1e300,0", "3"},
        {InputKind::EntityPick, "pick 1e20,0", "pick 5,0"},
        {InputKind::Selection, "select window 0,0 1e300,1", "select all\nenter"},
    };
    AddLine({0, 0, 0}, {10, 0, 0});
    for (const ReachCase& c : cases) {
        // Starting from an error keeps a body that never ran from passing.
        int status = RTERROR;
        Body() = [&] {
            ads_point point;
            ads_real distance = 0;
            ads_name name;
            switch (c.kind) {
            case InputKind::Point: status = zcedGetPoint(nullptr, "\nPoint", point); break;
            case InputKind::Distance: status = zcedGetDist(nullptr, "\nDistance", &distance); break;
            case InputKind::EntityPick: status = zcedEntSel("\nSelect object", name, point); break;
            default:
                status = zcedSSGet(nullptr, nullptr, nullptr, nullptr, name);
                zcedSSFree(name);
            }
        };
        const ScriptRun run = Run(std::string("TEST\n") + c.refused + "\n" + c.accepted + "\n");
        ASSERT_TRUE(run.completed()) << c.refused << ": " << run.error;
        EXPECT_EQ(status, RTNORM) << c.refused;
        const std::string message = std::string("Value out of range: ") + c.refused +
                                    " (a drawing holds coordinates, distances and sizes from -1e12 to 1e12).";
        // The message must occur once: the first search finds it, and the second, from one
        // character further on, must not, or the good answer was refused too.
        const std::size_t at = run.transcript.find(message);
        EXPECT_NE(at, std::string::npos) << run.transcript;
        EXPECT_EQ(run.transcript.find(message, at + 1), std::string::npos) << "refused twice: " << run.transcript;
    }
}

struct AngleCase {
    ads_point to;
    double angle;
};

TEST(UtilitiesTest, AngleRunsCounterClockwiseFromXInZeroToTwoPi)
{
    // Straight down gives 3π/2, not -π/2, unlike the signed angles zcedGetAngle returns above.
    const AngleCase cases[] = {{{1, 0, 0}, 0},
                               {{0, 1, 0}, std::numbers::pi / 2},
                               {{-1, 0, 0}, std::numbers::pi},
                               {{0, -1, 0}, 3 * std::numbers::pi / 2}};
    const ads_point origin = {0, 0, 0};
    for (const AngleCase& c : cases)
        EXPECT_NEAR(zcutAngle(origin, c.to), c.angle, 1e-12);
}

TEST(UtilitiesTest, RgbOfAPaletteIndexPacksRedGreenBlue)
{
    // Red lies in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation.
    EXPECT_EQ(zcedGetRGB(1), 0x0000FFL);  // red
    EXPECT_EQ(zcedGetRGB(5), 0xFF0000L);  // blue
}

}  // namespace
