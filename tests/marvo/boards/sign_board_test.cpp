/*
 * Checks how a SignBoard gets its block name, how a size letter sets its dimensions and what a new
 * record holds. The tests fill records through the setters and fields and read the public fields
 * back. In the naming test the side and the size are set before the text, and blockName is read
 * after SetBoardText.
 */
#include "marvo/boards/sign_board.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/marvo/boards/board_drawing.h"

namespace {

struct NameCase {
    BoardType type;
    char size;
    bool pointsLeft;
    const char* name;
};

// The name carries what decides the geometry: type, text, size letter and side.
TEST_F(BoardTest, TheBlockIsNamedByTypeTextSizeAndSide)
{
    // Type, text and letter are joined by underscores, and a board that points left gets one more
    // at the end: E4, 'W' and left give E-4_Gdynia_W_. Without a letter the underscore after the
    // text stays, so E-17a_Gdynia_ ends in one although the board does not point left.
    const NameCase kCases[] = {
        {BoardType::E5, 'W', false, "E-5_Gdynia_W"},
        {BoardType::E4, 'W', true, "E-4_Gdynia_W_"},
        {BoardType::E5, 'S', false, "E-5_Gdynia_S"},
        {BoardType::E5, 'M', false, "E-5_Gdynia_M"},
        {BoardType::E5, 'd', true, "E-5_Gdynia_d_"},
        {BoardType::E17a, kNoSizeLetter, false, "E-17a_Gdynia_"},
        {BoardType::E21, kNoSizeLetter, false, "E-21_Gdynia_"},
    };
    for (const NameCase& c : kCases) {
        SignBoard board(c.type);
        board.pointsLeft = c.pointsLeft;
        if (c.size != kNoSizeLetter)
            board.SetBoardSize(c.size);
        board.SetBoardText("Gdynia");
        EXPECT_EQ(board.blockName, c.name);
    }
}

TEST_F(BoardTest, GenerationAndDestinationDoNotChangeTheName)
{
    // The two boards differ in generation and destination text but share type, letter and text, so
    // drawings of both refer to one name.
    SignBoard first = DirectionBoard(BoardType::E5, 'W', "Gdynia");
    SignBoard second(BoardType::E5);
    second.generationText = "III Generation";
    second.destinationText = "Deleted";
    second.SetBoardSize('W');
    second.SetBoardText("Gdynia");
    EXPECT_EQ(first.blockName, second.blockName);
}

TEST_F(BoardTest, ALowerCaseSizeLetterGivesTheSameDimensions)
{
    for (const char letter : {'W', 'D', 'S', 'M'}) {
        SignBoard upper(BoardType::E4), lower(BoardType::E4);
        upper.SetBoardSize(letter);
        // In ASCII the shift is 32, so 'W' (87) becomes 'w' (119).
        lower.SetBoardSize(static_cast<char>(letter + ('a' - 'A')));
        EXPECT_EQ(upper.bandWidth, lower.bandWidth) << letter;
        EXPECT_EQ(upper.textHeight, lower.textHeight) << letter;
        EXPECT_EQ(upper.boardHeight, lower.boardHeight) << letter;
        // The margin hangs on the band width, so a new band width for a letter must bring its
        // margin along.
        EXPECT_EQ(upper.textMargin, 4 * upper.bandWidth) << letter;
        EXPECT_EQ(lower.textMargin, upper.textMargin) << letter;
    }
}

TEST_F(BoardTest, ANewRecordStartsAsASignWithADescriptionInTheFirstGeneration)
{
    const SignBoard board(BoardType::E4);
    EXPECT_EQ(board.typeName, "E-4");
    EXPECT_FALSE(board.pointsLeft);
    EXPECT_EQ(board.insertAsSign, 1);
    EXPECT_EQ(board.addDescription, 1);
    EXPECT_EQ(board.generationText, "I Generation");
    EXPECT_EQ(board.foreground.rgb(), 0xFFFFFFu);
    EXPECT_EQ(board.background.rgb(), 0x009926u);
    // The starting foreground depends on the type: E21 does not share the one of E4.
    EXPECT_EQ(SignBoard(BoardType::E21).foreground.rgb(), 0x0000FFu);
}

}  // namespace
