/*
 * Copies the look of one picked entity onto others. MatchPropCommand reads the source into a
 * MatchedProperties snapshot and hands that to Match for each destination, which compares before
 * it writes. TextLook is the common form through which single-line and multiline texts exchange
 * style and height, although the two classes name their height methods differently.
 */
#include "commands/matchprop_command.h"

#include <optional>
#include <string>

#include "commands/command_text.h"
#include "commands/object_selection.h"
#include "platform/db/carried_object.h"
#include "platform/db/entity.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ed/selection.h"

namespace {

constexpr CommandText kSource = {"\nSelect source object: ", "\nWybierz obiekt źródłowy: "};
constexpr CommandText kDestinations = {"\nSelect destination object(s): ", "\nWybierz obiekty docelowe: "};
// What a text looks like beyond the common properties; a single-line and a multiline text
// both have it.
struct TextLook {
    std::string style;
    double height = 0;

    bool operator==(const TextLook&) const = default;
};

// Empty for an entity that is neither kind of text, which tells HeldBy and GiveTo that there is no
// look to compare or pass on.
std::optional<TextLook> TextLookOf(const ZcDbEntity& entity)
{
    if (const ZcDbText* text = ZcDbText::cast(&entity))
        return TextLook{text->textStyleName().str(), text->height()};
    if (const ZcDbMText* text = ZcDbMText::cast(&entity))
        return TextLook{text->textStyleName().str(), text->textHeight()};
    return std::nullopt;
}

// Leaves an entity that is not a text alone, so GiveTo can call it without checking the
// destination's class.
void SetTextLook(ZcDbEntity& entity, const TextLook& look)
{
    if (ZcDbText* text = ZcDbText::cast(&entity)) {
        text->setTextStyle(look.style.c_str());
        text->setHeight(look.height);
    } else if (ZcDbMText* text = ZcDbMText::cast(&entity)) {
        text->setTextStyle(look.style.c_str());
        text->setTextHeight(look.height);
    }
}

// The properties a destination takes from the source.
struct MatchedProperties {
    std::string layer;
    ZcCmColor color;
    std::string linetype;
    double linetypeScale = 1;
    int lineWeight = -1;
    std::optional<TextLook> text;

    explicit MatchedProperties(const ZcDbEntity& source)
        : layer(source.layer()), color(source.color()), linetype(source.linetype()),
          linetypeScale(source.linetypeScale()), lineWeight(source.lineWeight()), text(TextLookOf(source))
    {
    }

    // The text look only reaches a text.
    bool HeldBy(const ZcDbEntity& entity) const
    {
        const std::optional<TextLook> look = TextLookOf(entity);
        // The text look counts only when both sides have one: a source text of height 2.5 and a
        // line with the same layer, colour and other common properties count as matched.
        return entity.layer() == layer && entity.color() == color && entity.linetype() == linetype &&
               entity.linetypeScale() == linetypeScale && entity.lineWeight() == lineWeight &&
               (!text || !look || *look == *text);
    }

    void GiveTo(ZcDbEntity& entity) const
    {
        entity.setLayer(layer.c_str());
        entity.setColor(color);
        entity.setLinetype(linetype.c_str());
        entity.setLinetypeScale(linetypeScale);
        entity.setLineWeight(lineWeight);
        if (text)
            SetTextLook(entity, *text);
    }
};

// Opens for write only an entity that lacks some of the properties, so matching what is
// matched already leaves no step of undo. The parts of an old-style polyline (its vertices)
// follow it.
void Match(ZcDbObjectId id, const MatchedProperties& properties)
{
    ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    // The order matters: HeldBy needs an open entity, and the upgrade to write comes last so that
    // it is reached only when there is something to change.
    if (entity.openStatus() != Zcad::eOk || properties.HeldBy(*entity.object()) ||
        entity->upgradeOpen() != Zcad::eOk)
        return;
    properties.GiveTo(*entity.object());
    // Each part goes through the same comparison, so one that already matches is not opened for
    // write.
    if (const ZcDbCarriedEntity* carried = ZcDbCarriedEntity::cast(entity.object()))
        for (const ZcDbObjectId part : carried->subEntityIds())
            Match(part, properties);
}

}  // namespace

void MatchPropCommand()
{
    const std::optional<ZcDbObjectId> sourceId = AskForObject(Localised(kSource));
    if (!sourceId)
        return;
    // Optional because the source may not open. The pointer to the source ends with the if below,
    // so the source is closed again before the destinations are asked for.
    std::optional<MatchedProperties> properties;
    if (const ZcDbObjectPointer<ZcDbEntity> source(*sourceId, ZcDb::kForRead); source.openStatus() == Zcad::eOk)
        properties.emplace(*source.object());
    if (!properties)
        return;
    // The source may be selected among the destinations too; it has nothing to take from itself.
    for (const ZcDbObjectId id : AskForObjects(Localised(kDestinations)))
        if (id != *sourceId)
            Match(id, *properties);
}
