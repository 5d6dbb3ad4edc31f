/*
 * Checks how a user's plain-text edit is merged back into formatted multi-line text: the shown
 * text is compared with the typed one, and the codes around unchanged characters survive.
 */
#include <gtest/gtest.h>

#include "platform/db/mtext_codes.h"

namespace {

struct EditCase {
    const char* contents;
    const char* shown;  // what the user is offered
    const char* typed;
    const char* edited;
};

// Formatting stays where the user did not change the characters it formats; what is typed is
// shown as typed.
TEST(MTextEdited, ReplacesTheCharactersChangedAndKeepsEveryCode)
{
    // From "abc" to "XYc" the change starts at "a", so "XY" lands before the group and {\C1;}
    // stays behind empty. Editing inside a stacked fraction turns it into plain text, as in "13/4
    // m", while inserting "k" after it leaves the stack alone. Typed braces and backslashes are
    // escaped.
    const EditCase kCases[] = {
        {"Gdynia", "Gdynia", "Gdynia", "Gdynia"},
        {"{\\fArial|b1;\\C1;Gdańsk} 12", "Gdańsk 12", "Gdańsk 14", "{\\fArial|b1;\\C1;Gdańsk} 14"},
        {"{\\fArial|b1;ŁÓDŹ}", "ŁÓDŹ", "Kołobrzeg", "{\\fArial|b1;Kołobrzeg}"},
        {"a{\\C1;b}c", "abc", "aXc", "a{\\C1;X}c"},
        {"a{\\C1;b}c", "abc", "XYc", "XY{\\C1;}c"},
        {"Gdynia\\PSopot", "Gdynia\\PSopot", "Gdynia\\PGdańsk\\POrłowo", "Gdynia\\PGdańsk\\POrłowo"},
        {"Gdynia\\PSopot", "Gdynia\\PSopot", "Gdynia Sopot", "Gdynia Sopot"},
        {"{\\H2x;A}", "A", "A {b}\\x", "{\\H2x;A \\{b\\}\\\\x}"},
        {"1\\S1^2; m", "11/2 m", "11/2 km", "1\\S1^2; km"},
        {"1\\S1^2; m", "11/2 m", "13/4 m", "13/4 m"},
        {"90%%d", "90°", "45°", "45%%d"},
        {"", "", "Nowy", "Nowy"},
        {"{\\C1;}", "", "Nowy", "{\\C1;}Nowy"},
        {"{\\C1;Stary}", "Stary", "", "{\\C1;}"},
    };
    for (const EditCase& c : kCases) {
        SCOPED_TRACE(c.contents);
        EXPECT_EQ(MTextShownText(c.contents), c.shown);
        EXPECT_EQ(MTextEdited(c.contents, c.typed), c.edited);
        EXPECT_EQ(MTextShownText(MTextEdited(c.contents, c.typed)), c.typed);
    }
}

}  // namespace
