/*
 * Replaces the content of one picked text or multiline text. The loop repeats only while the
 * picked object is refused, saying why each time; a cancelled pick, an object that cannot be
 * opened or a finished question ends the command. Objects are opened for reading and upgraded for
 * writing only when the new content differs, so pressing Enter leaves the entity unmodified.
 */
#include "commands/textedit_command.h"

#include <optional>
#include <string>

#include "commands/command_text.h"
#include "commands/object_selection.h"
#include "platform/db/attribute.h"
#include "platform/db/database.h"
#include "platform/db/layer_table.h"
#include "platform/db/mtext.h"
#include "platform/db/mtext_codes.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"
#include "platform/ed/entity_type_name.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kSelect = {"\nSelect an annotation object: ", "\nWybierz obiekt opisowy: "};
constexpr CommandText kNewText = {"\nEnter new text <%s>: ", "\nWprowadź nowy tekst <%s>: "};
constexpr CommandText kNotText = {"\nThe object picked (%s) is not a text or a multiline text.",
                                  "\nWybrany obiekt (%s) nie jest tekstem ani tekstem wielowierszowym."};
constexpr CommandText kAttributes = {"\nThe object is a block reference: its attributes are changed by ATTEDIT.",
                                     "\nObiekt to odnośnik bloku: jego atrybuty zmienia ATTEDIT."};
constexpr CommandText kLocked = {"\nThe object is on the locked layer \"%s\".",
                                 "\nObiekt leży na zablokowanej warstwie \"%s\"."};

// A layer table or layer that cannot be opened counts as not locked, so the edit is then decided
// by whether the entity can be opened for writing.
bool OnLockedLayer(const ZcDbEntity& entity)
{
    ZcDbLayerTable* table = nullptr;
    if (zcdbWorkingDatabase()->getLayerTable(table, ZcDb::kForRead) != Zcad::eOk)
        return false;
    ZcDbLayerTableRecord* layer = nullptr;
    table->getAt(entity.layer(), layer, ZcDb::kForRead);
    table->close();
    if (!layer)
        return false;
    const bool locked = layer->isLocked();
    layer->close();
    return locked;
}

// Why the entity's text cannot be edited here; empty when it can.
std::string Refusal(const ZcDbEntity& entity)
{
    // Attributes derive from the single-line text class, so the cast to ZcDbText alone would let
    // them through; the second cast keeps them out and they get the message for other objects.
    if ((ZcDbText::cast(&entity) && !ZcDbAttributeBase::cast(&entity)) || ZcDbMText::cast(&entity)) {
        if (!OnLockedLayer(entity))
            return {};
        return Localised(kLocked, {entity.layer()});
    }
    if (EntityTypeName(entity) == "INSERT")
        return Localised(kAttributes);
    return Localised(kNotText, {EntityTypeName(entity)});
}

// The text typed for the one shown; none when the user pressed Enter (keep it) or Esc.
std::optional<std::string> AskNewText(const std::string& current)
{
    const std::string prompt = Localised(kNewText, {current});
    char typed[512] = {};
    // An empty answer means keep, so a text cannot be emptied here.
    if (zcedGetString(1, prompt.c_str(), typed) != RTNORM || !*typed)
        return std::nullopt;
    return std::string(typed);
}

}  // namespace

void TextEditCommand()
{
    if (!zcdbWorkingDatabase())
        return;
    while (true) {
        const std::optional<ZcDbObjectId> picked = AskForObject(Localised(kSelect));
        if (!picked)
            return;
        ZcDbObjectPointer<ZcDbEntity> entity(*picked, ZcDb::kForRead);
        if (entity.openStatus() != Zcad::eOk)
            return;
        if (const std::string refusal = Refusal(*entity.object()); !refusal.empty()) {
            zcutPrintf("%s", refusal.c_str());
            // Leaving this round destroys the object pointer, which closes the refused entity
            // before the next pick.
            continue;
        }
        if (ZcDbMText* mtext = ZcDbMText::cast(entity.object())) {
            const std::optional<std::string> typed = AskNewText(MTextShownText(mtext->contents()));
            // The user sees and types the text without its formatting codes, so the answer is
            // merged into the coded contents instead of replacing them. With no answer the
            // contents are compared with themselves and nothing is written.
            const std::string contents = typed ? MTextEdited(mtext->contents(), *typed) : mtext->contents();
            if (contents != mtext->contents() && entity->upgradeOpen() == Zcad::eOk)
                mtext->setContents(contents.c_str());
            return;
        }
        ZcDbText* text = ZcDbText::cast(entity.object());
        const std::optional<std::string> typed = AskNewText(text->textString());
        if (typed && *typed != text->textString() && entity->upgradeOpen() == Zcad::eOk)
            text->setTextString(typed->c_str());
        return;
    }
}
