#pragma once

#include <vector>

#include "platform/dxf/dxf_schema.h"

// The one place that sees the database classes' fields: it declares their file form, one family
// of classes per file, each with the codecs of its variable-length parts beside it.
struct DxfAccess {
    static const std::vector<DxfClass>& classes();

    // The groups every entity starts with (layer, colour …), followed by a class's own.
    static std::vector<DxfField> entityRows(std::vector<DxfField> own);

    static void addEntities(std::vector<DxfClass>& classes);  // dxf_schema_entities.cpp
    static void addTexts(std::vector<DxfClass>& classes);     // dxf_schema_texts.cpp
    static void addHatch(std::vector<DxfClass>& classes);     // dxf_schema_hatch.cpp
    static void addBlocks(std::vector<DxfClass>& classes);    // dxf_schema_blocks.cpp
    static void addTables(std::vector<DxfClass>& classes);    // dxf_schema_tables.cpp
    static void addObjects(std::vector<DxfClass>& classes);   // dxf_schema_objects.cpp

    struct EntityCodecs;
    struct TextCodecs;
    struct HatchCodecs;
    struct BlockCodecs;
    struct TableCodecs;
    struct ObjectCodecs;
};
