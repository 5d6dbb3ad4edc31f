/*
 * Looks up, lists, creates and changes the layers of a drawing, answering with a LayerOutcome. The
 * functions that change one layer turn its name into an object id through LayerId; colour, on,
 * frozen and locked then go through Change, which reads the layer before opening it for write.
 * NewLayer and SetCurrentLayer do their own opening, and MakeLayer chains the two. Rules about the
 * current layer compare ids, with CurrentLayerId resolving the drawing's clayer name by the same
 * table lookup.
 */
#include "platform/db/layer_operations.h"

#include <algorithm>
#include <memory>

#include "platform/db/block_names.h"
#include "platform/db/database.h"
#include "platform/db/layer_table.h"
#include "platform/db/object_pointer.h"

namespace {

// The layer answering to the name; null when the drawing has none.
ZcDbObjectId LayerId(const ZcDbDatabase& drawing, const std::string& name)
{
    // The id also stays null when the table cannot be opened, so callers that only look up report
    // that as a missing layer.
    ZcDbObjectId id;
    if (const ZcDbObjectPointer<ZcDbLayerTable> table(drawing.layerTableId(), ZcDb::kForRead);
        table.openStatus() == Zcad::eOk)
        (void)table->getAt(name, id);
    return id;
}

ZcDbObjectId CurrentLayerId(const ZcDbDatabase& drawing) { return LayerId(drawing, drawing.clayer().str()); }

// Sets a property of a layer unless it has the value already (then nothing is opened for write).
template <class Has, class Set>
LayerOutcome Change(ZcDbObjectId id, Has has, Set set)
{
    if (id.isNull())
        return LayerOutcome::kNoSuchLayer;
    ZcDbObjectPointer<ZcDbLayerTableRecord> layer(id, ZcDb::kForRead);
    if (layer.openStatus() != Zcad::eOk)
        return LayerOutcome::kCannotOpen;
    // Tested on the read-only open: upgrading first would open the layer for write even when
    // nothing changes.
    if (has(*layer.object()))
        return LayerOutcome::kDone;
    if (layer->upgradeOpen() != Zcad::eOk || set(*layer.object()) != Zcad::eOk)
        return LayerOutcome::kCannotOpen;
    return LayerOutcome::kDone;
}

}  // namespace

std::vector<LayerState> LayerStates(const ZcDbDatabase& drawing)
{
    const ZcDbObjectPointer<ZcDbLayerTable> table(drawing.layerTableId(), ZcDb::kForRead);
    if (table.openStatus() != Zcad::eOk)
        return {};
    // Resolved once, before the loop. Comparing ids rather than names keeps the match right when
    // clayer is spelled in another case than the record.
    const ZcDbObjectId current = CurrentLayerId(drawing);
    std::vector<LayerState> states;
    for (const std::unique_ptr<ZcDbSymbolTableIterator> it = table->newIterator(); !it->done(); it->step()) {
        ZcDbObjectId id;
        // A record that gives no id or cannot be opened is left out of the list; the others are
        // still returned.
        if (it->getRecordId(id) != Zcad::eOk)
            continue;
        if (const ZcDbObjectPointer<ZcDbLayerTableRecord> layer(id, ZcDb::kForRead); layer.openStatus() == Zcad::eOk)
            states.push_back({layer->getName(), layer->color(), !layer->isOff(), layer->isFrozen(),
                              layer->isLocked(), id == current});
    }
    return states;
}

LayerOutcome CheckLayerName(std::string_view name)
{
    // The first broken rule wins: a name that is both too long and contains "*" gives
    // kNameForbiddenCharacter.
    if (name.empty())
        return LayerOutcome::kNameEmpty;
    if (!ControlCharacterIn(name).empty() || name.find_first_of(kForbiddenLayerNameCharacters) != std::string_view::npos)
        return LayerOutcome::kNameForbiddenCharacter;
    if (CharacterCount(name) > kMaxLayerNameLength)
        return LayerOutcome::kNameTooLong;
    return LayerOutcome::kDone;
}

LayerOutcome NewLayer(ZcDbDatabase& drawing, const std::string& name)
{
    if (const LayerOutcome check = CheckLayerName(name); check != LayerOutcome::kDone)
        return check;
    // The lookup is over before the table is opened for write below. If it found nothing because
    // the table cannot be opened, the open for write reports kCannotOpen.
    if (!LayerId(drawing, name).isNull())
        return LayerOutcome::kNameTaken;
    const ZcDbObjectPointer<ZcDbLayerTable> table(drawing.layerTableId(), ZcDb::kForWrite);
    if (table.openStatus() != Zcad::eOk)
        return LayerOutcome::kCannotOpen;
    // Until the table has accepted the record, the unique_ptr owns it and deletes it on an early
    // return.
    auto layer = std::make_unique<ZcDbLayerTableRecord>();
    if (layer->setName(name) != Zcad::eOk || table->add(layer.get()) != Zcad::eOk)
        return LayerOutcome::kCannotOpen;
    // The record now belongs to the table, so ownership is given up before closing; keeping the
    // unique_ptr would delete a layer that is still in the drawing.
    layer.release()->close();
    return LayerOutcome::kDone;
}

LayerOutcome MakeLayer(ZcDbDatabase& drawing, const std::string& name)
{
    // The name rules apply only when a layer has to be added, so a layer already in the table can
    // be made current whatever its name.
    if (LayerId(drawing, name).isNull())
        if (const LayerOutcome added = NewLayer(drawing, name); added != LayerOutcome::kDone)
            return added;
    return SetCurrentLayer(drawing, name);
}

LayerOutcome SetCurrentLayer(ZcDbDatabase& drawing, const std::string& name)
{
    const ZcDbObjectId id = LayerId(drawing, name);
    if (id.isNull())
        return LayerOutcome::kNoSuchLayer;
    const ZcDbObjectPointer<ZcDbLayerTableRecord> layer(id, ZcDb::kForRead);
    if (layer.openStatus() != Zcad::eOk)
        return LayerOutcome::kCannotOpen;
    if (layer->isFrozen())
        return LayerOutcome::kCurrentLayerFrozen;
    // The record's own spelling, so the file names the layer as its table does.
    if (drawing.setClayer(layer->getName().c_str()) != Zcad::eOk)
        return LayerOutcome::kCannotOpen;
    // Unlike frozen, which refuses the request above, off is tested after the change and only adds
    // a warning.
    return layer->isOff() ? LayerOutcome::kCurrentLayerOff : LayerOutcome::kDone;
}

LayerOutcome SetLayerColor(ZcDbDatabase& drawing, const std::string& name, int colorIndex)
{
    // Tested before the name is looked up, so colour 256 on an unknown layer gives
    // kColorOutOfRange, not kNoSuchLayer.
    if (colorIndex < 1 || colorIndex > 255)
        return LayerOutcome::kColorOutOfRange;
    const ZcCmColor color = ZcCmColor::fromIndex(colorIndex);
    return Change(
        LayerId(drawing, name), [&](const ZcDbLayerTableRecord& layer) { return layer.color() == color; },
        [&](ZcDbLayerTableRecord& layer) { return layer.setColor(color); });
}

LayerOutcome SetLayerOn(ZcDbDatabase& drawing, const std::string& name, bool on)
{
    const ZcDbObjectId id = LayerId(drawing, name);
    const LayerOutcome outcome = Change(
        id, [&](const ZcDbLayerTableRecord& layer) { return layer.isOff() != on; },
        [&](ZcDbLayerTableRecord& layer) { return layer.setIsOff(!on); });
    // The warning also comes when the current layer was off already, since Change answers kDone
    // for that too.
    if (outcome == LayerOutcome::kDone && !on && id == CurrentLayerId(drawing))
        return LayerOutcome::kCurrentLayerOff;
    return outcome;
}

LayerOutcome SetLayerFrozen(ZcDbDatabase& drawing, const std::string& name, bool frozen)
{
    const ZcDbObjectId id = LayerId(drawing, name);
    // Without the null test, an unknown name in a drawing whose current layer cannot be found
    // either would compare equal and be refused for the wrong reason.
    if (frozen && !id.isNull() && id == CurrentLayerId(drawing))
        return LayerOutcome::kFreezingCurrentLayer;
    return Change(
        id, [&](const ZcDbLayerTableRecord& layer) { return layer.isFrozen() == frozen; },
        [&](ZcDbLayerTableRecord& layer) { return layer.setIsFrozen(frozen); });
}

LayerOutcome SetLayerLocked(ZcDbDatabase& drawing, const std::string& name, bool locked)
{
    // Locking has no rule about the current layer, so it goes straight to Change.
    return Change(
        LayerId(drawing, name), [&](const ZcDbLayerTableRecord& layer) { return layer.isLocked() == locked; },
        [&](ZcDbLayerTableRecord& layer) { return layer.setIsLocked(locked); });
}
