/*
 * Checks case folding on whole UTF-8 strings and on single code points, with tables that pair an
 * input with its expected folding.
 */
#include "platform/db/case_fold.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FoldCase {
    std::string text;
    // The length in bytes may change: capital ẞ takes three bytes, its folding ß two.
    std::string folded;
};

TEST(CaseFold, FoldsTheLettersOfLatinGreekAndCyrillicAsUnicodeDoes)
{
    // In the rows with malformed bytes the letters beside them still fold: the Z after \xC0\x81
    // becomes z, so a bad sequence must not end the scan.
    const FoldCase kCases[] = {
        {"KOŁOBRZEG", "kołobrzeg"},
        {"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż", "ąćęłńóśźż ąćęłńóśźż"},
        {"ŻÓŁW", "żółw"},
        {"ÀÉÎÕÜ Ÿ ẞ", "àéîõü ÿ ß"},
        {"ŠČŘŽ ŐŰ Ŀ Ŋ", "ščřž őű ŀ ŋ"},
        {"ȘȚ", "șț"},
        {"ΑΘΗΝΑ ΣΟΦΟΣ ς", "αθηνα σοφοσ σ"},
        {"ΆΈΉ", "άέή"},
        {"МОСКВА ЁЖ ЇҐ", "москва ёж їґ"},
        {"Ђ Ѹ Ӂ Ԯ", "ђ ѹ ӂ ԯ"},
        {"µ ſ", "μ s"},
        // No simple folding: the Turkish dotted capital, ß, the letters folded already.
        {"İ ı ß ŉ", "İ ı ß ŉ"},
        {"E-5_Gdańsk _ Sopot_S", "e-5_gdańsk _ sopot_s"},
        // Bytes that are no UTF-8 stay as they are.
        {"A\xC5", "a\xC5"},
        {"\xC0\x81Z", "\xC0\x81z"},
        {"\xF8\x88\x80\x80\x80", "\xF8\x88\x80\x80\x80"},
    };
    for (const FoldCase& c : kCases)
        EXPECT_EQ(CaseFolded(c.text), c.folded) << c.text;
}

TEST(CaseFold, CharactersOutsideTheTableAreTheirOwnFolding)
{
    for (const char32_t c : {U'0', U'_', U'a', U'ł', U'ß', U'€', U'\U0001F600'})
        EXPECT_EQ(SimpleCaseFold(c), c) << static_cast<unsigned>(c);
}

}  // namespace
