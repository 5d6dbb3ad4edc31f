#pragma once

#include <string>

#include "platform/db/database.h"

// Copies the source drawing's model space into the target as a new block definition named
// blockName, its origin the source's insertion base ($INSBASE), leaving the source as it is. The layers, linetypes, text styles,
// applications and nested blocks the copied entities use come along when the target lacks them;
// everything copied takes fresh handles. eDuplicateRecordName when the target already has a
// block of that name; eSelfReference, with nothing copied, when a block would contain itself.
Zcad::ErrorStatus zcdbInsertDrawing(ZcDbDatabase& target, const std::string& blockName,
                                    const ZcDbDatabase& source, ZcDbObjectId& blockId);
