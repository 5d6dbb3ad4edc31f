/*
 * Turns a DrawingSettings into a result-buffer chain and attaches it as extended data to the
 * settings entry, which is created when missing. The chain begins with the application name,
 * followed by one buffer per item in table order. The dictionary lookup goes through the working
 * database, so the target drawing is made the working one for the length of the store.
 */
#include "marvo/settings/settings_writer.h"

#include <memory>

#include "marvo/settings/named_dictionary.h"
#include "marvo/settings/settings_items.h"
#include "marvo/settings/xdata.h"
#include "platform/db/database.h"
#include "platform/db/xrecord.h"

namespace {

using Kind = SettingsItem::Kind;
using S = DrawingSettings;

resbuf* StoredItem(const SettingsItem& item, const DrawingSettings& settings)
{
    resbuf* value = zcutNewRb(StoredGroupCode(item.kind));
    switch (item.kind) {
    case Kind::kReal:
        value->resval.rreal = settings.*std::get<double S::*>(item.field);
        break;
    case Kind::kShort:
        // Narrowed to 16 bits, the same width ReadSettingsItem takes back.
        value->resval.rint = static_cast<short>(settings.*std::get<int S::*>(item.field));
        break;
    case Kind::kText:
    case Kind::kFlag:
        zcutSetRbString(value, FormatSetting(item, settings).c_str());
        break;
    }
    return value;
}

ResbufChain SettingsChain(const DrawingSettings& settings)
{
    ResbufChain chain(zcutNewRb(1001));
    zcutSetRbString(chain.get(), kSettingsApplication);
    // Points at the tail, so that items keep the table's order. Each buffer is linked as soon as
    // it is made, and releasing the head then frees them all.
    resbuf* last = chain.get();
    for (const SettingsItem& item : SettingsItems())
        last = last->rbnext = StoredItem(item, settings);
    return chain;
}

// The settings entry open for write, made as an empty xrecord when the dictionary lacks it.
ZcDbObjectPointer<ZcDbObject> SettingsEntry()
{
    ZcDbObjectPointer<ZcDbDictionary> dictionary = GetNamedDictionary(kSettingsDictionary);
    if (!dictionary)
        return {};
    if (ZcDbObjectPointer<ZcDbObject> entry = GetDictionaryEntry(*dictionary.object(), kSettingsEntry))
        return entry;
    // GetNamedDictionary opens for read, and adding an entry needs write access.
    if (dictionary->upgradeOpen() != Zcad::eOk)
        return {};
    auto record = std::make_unique<ZcDbXrecord>();
    ZcDbObjectId id;
    if (dictionary->setAt(kSettingsEntry, record.get(), id) != Zcad::eOk)
        return {};
    record.release()->close();
    return ZcDbObjectPointer<ZcDbObject>(id, ZcDb::kForWrite);
}

}  // namespace

Error StoreDrawingSettings(ZcDbDatabase& database, const DrawingSettings& settings)
{
    ZcDbDatabase* previous = zcdbWorkingDatabase();
    zcdbSetWorkingDatabase(&database);
    Error error;
    // The entry stays open through both branches and closes before the previous working database
    // is put back.
    if (ZcDbObjectPointer<ZcDbObject> entry = SettingsEntry()) {
        const Zcad::ErrorStatus es = WriteXData(*entry.object(), *SettingsChain(settings));
        if (es != Zcad::eOk)
            error = Error(std::string("cannot store the settings: ") + Zcad::errorStatusText(es));
    } else {
        error = Error("cannot make the settings entry \"" + std::string(kSettingsEntry) + "\"");
    }
    // Both branches arrive here. An early return added above would leave the wrong drawing as the
    // working one.
    zcdbSetWorkingDatabase(previous);
    return error;
}
