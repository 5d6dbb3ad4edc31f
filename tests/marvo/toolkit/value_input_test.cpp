/*
 * Checks the keyword and distance prompts, with their defaults, and the word splitter. The queued
 * answers drive the calls in order, and the recorded requests show the exact prompt text.
 */
#include "marvo/toolkit/value_input.h"

#include <gtest/gtest.h>

#include "marvo/resources/resource_ids.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

TEST(GetKeyword, ShowsKeywordsAndDefaultAndEnterGivesTheDefault)
{
    ScriptedEditor editor;
    editor.Enter();
    // The keywords go in as one string separated by spaces. The prompt shows them joined by
    // slashes, and the request carries them as a list.
    const std::string keywords =
        LoadResourceString(ResId::kStrYes) + " " + LoadResourceString(ResId::kStrNo);
    std::string answer;
    const int status = GetKeyword(keywords, LoadResourceString(ResId::kPromptDirectionConsistent),
                                  answer, LoadResourceString(ResId::kStrYes));
    EXPECT_EQ(status, RTNORM);
    EXPECT_EQ(answer, "Yes");
    ASSERT_EQ(editor.requests.size(), 1u);
    EXPECT_EQ(editor.requests[0].prompt,
              "\nIs line direction consistent with road axis[Yes/No]<Yes>");
    EXPECT_EQ(editor.requests[0].keywords, (std::vector<std::string>{"Yes", "No"}));
}

TEST(GetKeyword, GivesTheKeywordTypedAndKeepsTheAnswerOnCancel)
{
    ScriptedEditor editor;
    editor.Text("No").Cancel();
    std::string answer;
    EXPECT_EQ(GetKeyword("Yes No", "\nSide", answer, ""), RTNORM);
    EXPECT_EQ(answer, "No");
    EXPECT_EQ(editor.requests[0].prompt, "\nSide[Yes/No]");
    // The cancel wins over the default "Yes", and the earlier "No" stays in the answer.
    EXPECT_EQ(GetKeyword("Yes No", "\nSide", answer, "Yes"), RTCAN);
    EXPECT_EQ(answer, "No");
}

TEST(GetDistanceDefault, ShowsTheDefaultAndEnterGivesIt)
{
    ScriptedEditor editor;
    editor.Enter().Number(2.5);
    // Starting at -1 shows that Enter really writes the default 0 into the value.
    double value = -1.0;
    EXPECT_EQ(GetDistanceDefault("\nOffset", value, 0.0), RTNORM);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(editor.requests[0].prompt, "\nOffset:<0.000000>");
    EXPECT_EQ(GetDistanceDefault("\nOffset", value, 0.0), RTNORM);
    EXPECT_EQ(value, 2.5);
}

TEST(SplitWords, KeepsNonEmptyTokensInOrder)
{
    std::vector<std::string> words{"kept"};
    // Each character of the second string separates words, so runs of them give no empty words.
    // The words are added after those already in the list.
    SplitWords("  Yes  No,Maybe ", " ,", words);
    EXPECT_EQ(words, (std::vector<std::string>{"kept", "Yes", "No", "Maybe"}));
}

}  // namespace
