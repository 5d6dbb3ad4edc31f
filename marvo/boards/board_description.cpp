#include "marvo/boards/board_description.h"

#include <array>
#include <string>

#include "marvo/boards/sign_board.h"
#include "marvo/frame/destination.h"
#include "marvo/settings/drawing_settings.h"
#include "marvo/toolkit/attribute_tags.h"
#include "platform/db/block_reference.h"

namespace {

// A board's description shows the destination's abbreviation without its point.
std::string DestinationShort(const std::string& destinationText)
{
    std::string abbreviation = DestinationAbbreviation(destinationText);
    abbreviation.pop_back();
    return abbreviation;
}

// Place-name boards have no size class and show none.
std::string SizeText(const SignBoard& board)
{
    return board.sizeLetter == kNoSizeLetter ? std::string() : std::string(1, board.sizeLetter);
}

// In the order the tags are tried: the first tag an attribute matches gives its value.
std::array<TaggedText, 5> AttributeValues(const SignBoard& board, const DrawingSettings& settings)
{
    return {{
        {settings.tagSignSymbol, board.typeName},
        {settings.tagSignDestination, DestinationShort(board.destinationText)},
        {settings.tagSignSize, SizeText(board)},
        {settings.tagSignIrradiation, board.generationText},
        {settings.tagSignAdditional, board.text},
    }};
}

}  // namespace

void FillBoardDescription(const ZcDbBlockReference& description, const SignBoard& board,
                          const DrawingSettings& settings)
{
    FillAttributesByTag(description, AttributeValues(board, settings));
}
