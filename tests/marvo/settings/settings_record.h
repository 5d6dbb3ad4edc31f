/*
 * Writes chosen settings into a drawing, so that a test can run a command under them.
 * SettingsChain turns a list of typed items into a linked list of result buffers, and
 * StoreSettings attaches that list as extended data to an xrecord in a dictionary of the drawing.
 */
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "marvo/settings/drawing_settings.h"
#include "marvo/settings/xdata.h"
#include "platform/db/dictionary.h"
#include "platform/db/object_pointer.h"
#include "platform/db/xrecord.h"

// One stored item: text (1000), real (1040), 16-bit (1070) or 32-bit (1071) integer.
struct Long {
    // Being a type of its own, it makes the caller say which integer width is meant, as short{2}
    // does for the 16-bit one.
    int value;
};
using StoredItem = std::variant<std::string, double, short, Long>;

inline ResbufChain SettingsChain(const std::vector<StoredItem>& items)
{
    // Extended data has to open with the application name (1001), so an empty item list still
    // gives a chain of one buffer.
    ResbufChain chain(zcutNewRb(1001));
    zcutSetRbString(chain.get(), kSettingsApplication);
    resbuf* last = chain.get();
    // Items carry no names, so their order is what identifies them and must be kept.
    for (const StoredItem& item : items) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            last->rbnext = zcutNewRb(1000);
            zcutSetRbString(last->rbnext, text->c_str());
        } else if (const auto* real = std::get_if<double>(&item)) {
            last->rbnext = zcutNewRb(1040);
            last->rbnext->resval.rreal = *real;
        } else if (const auto* integer = std::get_if<short>(&item)) {
            last->rbnext = zcutNewRb(1070);
            last->rbnext->resval.rint = *integer;
        } else {
            last->rbnext = zcutNewRb(1071);
            last->rbnext->resval.rlong = std::get<Long>(item).value;
        }
        // Moves the tail on, while chain keeps hold of the head.
        last = last->rbnext;
    }
    return chain;
}

// Stores the items as the drawing's settings record on an xrecord.
inline void StoreSettings(ZcDbDatabase& database, const std::vector<StoredItem>& items)
{
    ZcDbObjectPointer<ZcDbDictionary> named(database.namedObjectsDictionaryId(), ZcDb::kForWrite);
    auto dictionary = std::make_unique<ZcDbDictionary>();
    ZcDbObjectId dictionaryId;
    named->setAt(kSettingsDictionary, dictionary.get(), dictionaryId);
    auto record = std::make_unique<ZcDbXrecord>();
    ZcDbObjectId recordId;
    dictionary->setAt(kSettingsEntry, record.get(), recordId);
    WriteXData(*record, *SettingsChain(items));
    // The database owns both objects since setAt, so they are released and closed here instead of
    // being deleted.
    record.release()->close();
    dictionary.release()->close();
}
