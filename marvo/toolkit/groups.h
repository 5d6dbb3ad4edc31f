#pragma once

#include <string>
#include <vector>

#include "platform/db/group.h"
#include "platform/db/object_pointer.h"

// A new selectable group of that name ("*": anonymous, with a unique name) in the working
// drawing's group dictionary, open for write. Not open when the dictionary cannot be opened in
// the mode or refuses the name.
ZcDbObjectPointer<ZcDbGroup> CreateGroup(const std::string& name,
                                         ZcDb::OpenMode dictionaryMode = ZcDb::kForWrite);

// Puts the entities into a new anonymous group; no group when there are none, as an empty one
// would only clutter the drawing. Errors of the host are not reported.
void GroupAnonymously(const std::vector<ZcDbObjectId>& ids);
