/*
 * Checks the escaping of plain text into multiline text codes, and that reading the codes back
 * gives the typed text.
 */
#include "marvo/toolkit/mtext_contents.h"

#include <gtest/gtest.h>

#include "platform/db/mtext_codes.h"

namespace {

struct ContentsCase {
    const char* plain;
    const char* contents;
};

TEST(MTextContents, ShowsThePlainTextAsTyped)
{
    // A typed backslash is doubled, so a typed \P does not break the paragraph. The pair \r\n
    // gives one break, not two.
    const ContentsCase kCases[] = {
        {"Gdynia", "Gdynia"},
        {"Gdynia {Orłowo}", "Gdynia \\{Orłowo\\}"},
        {"a\\Pb", "a\\\\Pb"},
        {"one\ntwo\r\nthree\rfour", "one\\Ptwo\\Pthree\\Pfour"},
        {"", ""},
    };
    for (const ContentsCase& c : kCases) {
        EXPECT_EQ(MTextContents(c.plain), c.contents) << c.plain;
    }
    // What a multiline text then shows.
    EXPECT_EQ(MTextParagraphs(MTextContents("Gdynia {Orłowo}\n\\x")),
              (std::vector<std::u32string>{U"Gdynia {Orłowo}", U"\\x"}));
}

}  // namespace
