#include "marvo/boards/board_description.h"

#include <algorithm>
#include <array>
#include <string>
#include <strings.h>

#include "marvo/boards/sign_board.h"
#include "marvo/frame/destination.h"
#include "marvo/frame/drawing_settings.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/object_pointer.h"

namespace {

struct TaggedValue {
    const std::string& tag;
    std::string value;
};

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
std::array<TaggedValue, 5> AttributeValues(const SignBoard& board, const DrawingSettings& settings)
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
    const std::array<TaggedValue, 5> values = AttributeValues(board, settings);
    for (const ZcDbObjectId id : description.attributeIds()) {
        const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForWrite);
        if (!attribute)
            continue;
        const auto* match = std::ranges::find_if(values, [&](const TaggedValue& tagged) {
            return strcasecmp(attribute->tag().c_str(), tagged.tag.c_str()) == 0;
        });
        if (match != values.end())
            attribute->setTextString(match->value.c_str());
    }
}
