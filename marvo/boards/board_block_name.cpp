#include "marvo/boards/board_block_name.h"

#include <cstdio>

#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/mtext_contents.h"
#include "marvo/toolkit/resource_text.h"
#include "platform/db/block_names.h"
#include "platform/db/mtext.h"

namespace {

std::string ControlCharacterShown(const std::string& character)
{
    char shown[8];
    std::snprintf(shown, sizeof shown, "U+%04X", static_cast<unsigned char>(character.front()));
    return shown;
}

// The contents of the block's first multiline text, the board's text; empty when it has none.
std::string ShownText(const ZcDbBlockTableRecord& block)
{
    for (const ZcDbObjectId id : block.entityIds())
        if (const ZcDbObjectPointer<ZcDbMText> text(id, ZcDb::kForRead); text)
            return text->contents();
    return {};
}

// The name with its n-th suffix: none for the first, then "_2", "_3" ...; a name too long for
// a block is cut to leave room for its suffix, which then starts at "_1".
std::string Suffixed(const std::string& name, int n)
{
    const bool fits = CharacterCount(name) <= kMaxBlockNameLength;
    if (n == 1 && fits)
        return name;
    const std::string suffix = "_" + std::to_string(n);
    const std::size_t room = kMaxBlockNameLength - suffix.size();
    return (fits && CharacterCount(name) <= room ? name : FirstCharacters(name, room)) + suffix;
}

}  // namespace

std::string BoardTextFault(const std::string& text)
{
    if (const std::string character = ControlCharacterIn(text); !character.empty())
        return FormatResourceString(ResId::kMsgBoardTextCharacter, ControlCharacterShown(character));
    return {};
}

// Spec names end in a size letter or "_", never in a digit, so no suffixed name is another
// board's own name.
std::string FreeBoardBlockName(const std::string& name, const std::string& text)
{
    const std::string shown = MTextContents(text);
    for (int n = 1;; ++n) {
        const std::string candidate = Suffixed(name, n);
        const BlockDefinition block = FindBlockDefinition(candidate, ZcDb::kForRead);
        if (!block || ShownText(*block.object()) == shown)
            return candidate;
    }
}
