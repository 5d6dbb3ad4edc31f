/*
 * Defines the runtime class members of the carried objects and the file's marker entities.
 */
#include "platform/db/carried_object.h"

ZCRX_DEFINE_MEMBERS(ZcDbCarriedObject, ZcDbObject)
ZCRX_DEFINE_MEMBERS(ZcDbCarriedEntity, ZcDbEntity)
ZCRX_DEFINE_MEMBERS(ZcDbBlockBegin, ZcDbEntity)
ZCRX_DEFINE_MEMBERS(ZcDbBlockEnd, ZcDbEntity)
ZCRX_DEFINE_MEMBERS(ZcDbSequenceEnd, ZcDbEntity)
