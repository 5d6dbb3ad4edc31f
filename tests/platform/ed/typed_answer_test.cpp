/*
 * Checks how one typed line becomes an answer, or a refusal with a reason, for a given prompt.
 * ReadTypedAnswer is called directly with the request, the line and the last point, so no drawing,
 * command or script is involved. The cases stand in a table that a single loop goes through.
 */
#include "platform/ed/typed_answer.h"

#include <gtest/gtest.h>

namespace {

InputRequest Prompt(InputKind kind, std::vector<std::string> keywords = {}, bool enterAllowed = true)
{
    InputRequest request;
    request.kind = kind;
    request.prompt = "Point";
    request.keywords = std::move(keywords);
    request.enterAllowed = enterAllowed;
    return request;
}

// Rows are filled by position and may stop early, the remaining members keeping their defaults. A
// row with no kind expects a refusal, and then only reasonPart is compared.
struct TypedCase {
    const char* name;
    InputRequest request;
    const char* typed;
    std::optional<ZcGePoint3d> last = {};
    std::optional<InputAnswer::Kind> kind = {};  // none: refused
    ZcGePoint3d point = {};
    double number = 0.0;
    std::string text = {};
    std::string reasonPart = {};  // of a refusal
};

TEST(TypedAnswer, ReadsWhatAPersonTypesAtAPrompt)
{
    using Kind = InputAnswer::Kind;
    // Relative answers are measured from here: "@2,-1" gives (12, 9), "@5<90" goes 5 straight up
    // to (10, 15), and "@-2<0" goes 2 backwards to (8, 10).
    const std::optional<ZcGePoint3d> last = ZcGePoint3d(10, 10, 0);
    const TypedCase cases[] = {
        {"absolute point", Prompt(InputKind::Point), "3,4", {}, Kind::Point, {3, 4, 0}},
        {"point with height", Prompt(InputKind::Point), "3,4,5", {}, Kind::Point, {3, 4, 5}},
        {"relative point", Prompt(InputKind::Point), "@2,-1", last, Kind::Point, {12, 9, 0}},
        {"relative point with height", Prompt(InputKind::Point), "@2,-1,3", last, Kind::Point, {12, 9, 3}},
        {"polar point", Prompt(InputKind::Point), "@5<90", last, Kind::Point, {10, 15, 0}},
        {"polar point backwards", Prompt(InputKind::Point), "@-2<0", last, Kind::Point, {8, 10, 0}},
        {"polar point without an angle", Prompt(InputKind::Point), "@5<", last, {}, {}, 0, "", "expected a point"},
        {"relative without a last point", Prompt(InputKind::Point), "@2,1", {}, {}, {}, 0, "", "no point was given yet"},
        {"distance as a number", Prompt(InputKind::Distance), "7.5", {}, Kind::Number, {}, 7.5},
        {"distance as a point", Prompt(InputKind::Distance), "@3,4", last, Kind::Point, {13, 14, 0}},
        {"keyword by its start", Prompt(InputKind::Keyword, {"Right", "Up"}), "u", {}, Kind::Text, {}, 0, "Up"},
        {"keyword by an ambiguous start", Prompt(InputKind::Keyword, {"Right", "Rear"}), "r", {}, {}, {}, 0, "",
         "\"r\" starts both Right and Rear: type more of the keyword"},
        {"an ambiguous start in Polish capitals", Prompt(InputKind::Point, {"Utwórz", "Ustal", "Nowa"}), "U", {}, {},
         {}, 0, "", "\"U\" starts both Utwórz and Ustal"},
        {"keyword at a point prompt", Prompt(InputKind::Point, {"Undo"}), "undo", {}, Kind::Text, {}, 0, "Undo"},
        {"text with blanks", Prompt(InputKind::Text), "Main street 5", {}, Kind::Text, {}, 0, "Main street 5"},
        {"enter", Prompt(InputKind::Point), "", {}, Kind::Enter},
        {"enter where an answer is needed", Prompt(InputKind::Point, {}, false), "", {}, {}, {}, 0, "", "an answer is needed"},
        {"not a point", Prompt(InputKind::Point), "abc", {}, {}, {}, 0, "", "expected a point x,y[,z], enter or esc"},
        {"a pick is no typing", Prompt(InputKind::EntityPick), "3,4", {}, {}, {}, 0, "", "expected an entity pick"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedAnswer typed = ReadTypedAnswer(c.request, c.typed, c.last);
        // Stops the test on a mismatch, before an answer that is not there could be read.
        ASSERT_EQ(typed.answer.has_value(), c.kind.has_value()) << typed.reason;
        if (!typed.answer) {
            EXPECT_NE(typed.reason.find(c.reasonPart), std::string::npos) << typed.reason;
            continue;
        }
        EXPECT_EQ(typed.answer->kind, *c.kind);
        // The tolerance allows for rounding in polar points. Members the kind does not use are
        // compared too, so they must keep their defaults, such as 0 for the number of a point.
        EXPECT_TRUE(typed.answer->point.isEqualTo(c.point, 1e-12));
        EXPECT_EQ(typed.answer->number, c.number);
        EXPECT_EQ(typed.answer->text, c.text);
        // The echo is the line as typed: "u" stays "u" although the text becomes "Up".
        EXPECT_EQ(typed.answer->echo, c.typed);
    }
}

}  // namespace
