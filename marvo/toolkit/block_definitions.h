#pragma once

#include <string>

#include "platform/db/block_table.h"
#include "platform/db/object_pointer.h"

class ZcDbBlockReference;

using BlockDefinition = ZcDbObjectPointer<ZcDbBlockTableRecord>;

// The working drawing's block definition of that name opened in the mode; not open when the
// drawing has none.
BlockDefinition FindBlockDefinition(const std::string& name, ZcDb::OpenMode mode);

// The existing definition opened in the mode, or a new empty one with origin (0, 0, 0) added to
// the block table and open for write. Not open when the block cannot be added.
BlockDefinition GetOrCreateBlockDefinition(const std::string& name, ZcDb::OpenMode mode);

// A new anonymous definition ("*U<n>") with origin (0, 0, 0), open for write; not open on
// failure. tableMode is how the block table is opened to add it.
BlockDefinition CreateAnonymousBlock(ZcDb::OpenMode tableMode = ZcDb::kForWrite);

// The name of the reference's block definition; "" when it cannot be opened.
std::string GetBlockName(const ZcDbBlockReference& reference);
