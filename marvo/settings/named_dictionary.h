#pragma once

#include <string>

#include "platform/db/dictionary.h"
#include "platform/db/object_pointer.h"

// The entry `name` of the working drawing's named-objects dictionary, open for read; a missing
// entry is created as a new empty dictionary first. Not open when there is no working drawing
// or the entry cannot be made.
ZcDbObjectPointer<ZcDbDictionary> GetNamedDictionary(const std::string& name);

// The dictionary's entry `key` open for write; not open when the key is absent.
ZcDbObjectPointer<ZcDbObject> GetDictionaryEntry(const ZcDbDictionary& dictionary,
                                                 const std::string& key);
