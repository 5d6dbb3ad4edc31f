/*
 * Two constant tables supply what a board needs: one row per board type gives its name and
 * colours, one row per size letter its dimensions. The constructor fills in what depends on the
 * type, and SetBoardSize adds the dimensions. SetBoardText composes the block name from the size
 * letter and side as they stand at that moment, so both must be set before it is called.
 */
#include "marvo/boards/sign_board.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/colors.h"
#include "platform/db/block_names.h"
#include "platform/sys/resources.h"

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

struct BoardTypeRow {
    BoardType type;
    const char* typeName;
    Rgb foreground;
    Rgb background;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGreen{0, 153, 38};
constexpr Rgb kBlue{0, 0, 255};

constexpr std::array kBoardTypes = std::to_array<BoardTypeRow>({
    {BoardType::E4, "E-4", kWhite, kGreen},
    {BoardType::E5, "E-5", kBlue, kWhite},
    {BoardType::E17a, "E-17a", kWhite, kGreen},
    {BoardType::E18a, "E-18a", kWhite, kGreen},
    {BoardType::E21, "E-21", kBlue, kWhite},
});

struct BoardSizeRow {
    char letter;
    double bandWidth;
    double textHeight;
    double boardHeight;
};

// Medium and Small share their dimensions; only the letter differs.
constexpr std::array kBoardSizes = std::to_array<BoardSizeRow>({
    {'W', 30, 282, 650},
    {'D', 25, 210, 450},
    {'S', 25, 132, 300},
    {'M', 25, 132, 300},
});

// Red goes into the low byte, green into the next and blue above it: kGreen {0, 153, 38} becomes
// 0x269900.
ZcCmColor Color(Rgb rgb)
{
    return TrueColor(rgb.r | (rgb.g << 8) | (rgb.b << 16));
}

// Each BoardType needs a row in kBoardTypes, because the search result is dereferenced as it is.
const BoardTypeRow& TypeRow(BoardType type)
{
    return *std::ranges::find(kBoardTypes, type, &BoardTypeRow::type);
}

}  // namespace

const char* BoardTypeName(BoardType type)
{
    return TypeRow(type).typeName;
}

SignBoard::SignBoard(BoardType boardType) : type(boardType)
{
    const BoardTypeRow& row = TypeRow(boardType);
    typeName = row.typeName;
    foreground = Color(row.foreground);
    background = Color(row.background);
    generationText = LoadResourceString(ResId::kStrGeneration1);
}

void SignBoard::SetBoardSize(char letter)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto row = std::ranges::find(kBoardSizes, upper, &BoardSizeRow::letter);
    // An unknown letter leaves the letter and the dimensions as they were.
    if (row == kBoardSizes.end())
        return;
    sizeLetter = letter;
    bandWidth = row->bandWidth;
    textHeight = row->textHeight;
    boardHeight = row->boardHeight;
    // Derived from the band: size D has a band of 25, so its margin is 100.
    textMargin = 4 * bandWidth;
}

void SignBoard::SetBoardText(const std::string& newText)
{
    text = newText;
    // Text "Ulica" gives "E-4_Ulica_D_" with size D and the tip to the left, and "E-17a_Ulica_"
    // without a size.
    blockName = typeName + "_" + WithBlockNameCharacters(text) + "_";
    if (sizeLetter != kNoSizeLetter)
        blockName += sizeLetter;
    if (pointsLeft)
        blockName += "_";
}
