#pragma once

#include <string>

#include "platform/db/group.h"
#include "platform/db/object_pointer.h"

// A new selectable group of that name ("*": anonymous, with a unique name) in the working
// drawing's group dictionary, open for write. Not open when the dictionary cannot be opened in
// the mode or refuses the name.
ZcDbObjectPointer<ZcDbGroup> CreateGroup(const std::string& name,
                                         ZcDb::OpenMode dictionaryMode = ZcDb::kForWrite);
