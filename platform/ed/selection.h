#pragma once

#include "platform/db/error_status.h"
#include "platform/db/object_id.h"
#include "platform/ed/result_codes.h"

// Selection sets of model-space entities.
//
// mode: nullptr or "" asks the user ("Select objects") pick by pick and window by window until
// Enter, leaving out entities on locked layers and saying how many each answer found; ":$" asks
// so with the first of the prompts pt1 points to (const char* prompts[2]: for adding, for
// removing); "W" window and "C" crossing between pt1 and pt2 (user coordinates); "X" every
// entity; "L" the last entity drawn; ":E" those within the pick box of pt1. filter (or nullptr)
// is a result-buffer chain: 0 entity type,
// 8 layer, 2 block name of an INSERT (comma lists and * ? wildcards, case-insensitive), and
// -4 "<or" … "or>", "<and" … "and>", "<not" … "not>" groups; items outside groups must all
// hold. An empty selection returns RTERROR and no set.
int zcedSSGet(const char* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int zcedSSLength(const ads_name ss, long* length);
// The entity at index i, RTERROR past the end.
int zcedSSName(const ads_name ss, long i, ads_name entity);
int zcedSSFree(const ads_name ss);

// Whether the entity lies on a locked layer, where nothing is selected for editing.
bool OnLockedLayer(ZcDbObjectId id);

// Entity names and object ids.
Zcad::ErrorStatus zcdbGetObjectId(ZcDbObjectId& id, const ads_name entity);
Zcad::ErrorStatus zcdbGetAdsName(ads_name entity, ZcDbObjectId id);
