#include "marvo/boards/board_block_name.h"

#include <cstdio>

#include "marvo/resources/resource_ids.h"
#include "marvo/settings/block_names.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/resource_text.h"

namespace {

// A character as the user can read it: itself in quotes, a control character by its code.
std::string Shown(const std::string& character)
{
    const auto code = static_cast<unsigned char>(character.front());
    if (code >= 0x20 && code != 0x7F)
        return "\"" + character + "\"";
    char shown[8];
    std::snprintf(shown, sizeof shown, "U+%04X", code);
    return shown;
}

// Whether the drawing holds a block that answers to the name but is spelt otherwise.
bool TakenByAnother(const std::string& name)
{
    const BlockDefinition block = FindBlockDefinition(name, ZcDb::kForRead);
    return block && block->getName() != name;
}

}  // namespace

std::string BoardNameFault(const std::string& name)
{
    if (const std::string character = CharacterNotInBlockNames(name); !character.empty())
        return FormatResourceString(ResId::kMsgBoardTextCharacter, Shown(character));
    if (CharacterCount(name) > kMaxBlockNameLength)
        return FormatResourceString(ResId::kMsgBoardTextTooLong, std::to_string(kMaxBlockNameLength));
    return {};
}

// Spec names end in a size letter or "_", never in a digit, so no suffixed name is another
// board's own name.
std::string FreeBoardBlockName(const std::string& name)
{
    std::string candidate = name;
    for (int suffix = 2; TakenByAnother(candidate); ++suffix)
        candidate = name + "_" + std::to_string(suffix);
    return candidate;
}
