#include "marvo/toolkit/template_drawing.h"

#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/resource_text.h"
#include "platform/db/block_names.h"
#include "platform/db/database.h"

namespace {

constexpr const char* kModelSpaceMissing = "\nCouldn't get Model Space! Drawing corrupt.\n";

bool IsControlCharacter(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

// Reads the template into a side drawing and copies its model space in as the block. A file
// that cannot be read, or fails part way, is not inserted at all: the line naming the file says
// all there is to say, since the working drawing is fine.
Zcad::ErrorStatus ReadTemplate(ZcDbDatabase& database, const std::string& name,
                               const std::string& path)
{
    ZcDbDatabase side(false);
    if (const auto es = side.readDwgFile(path); es != Zcad::eOk) {
        PrintError("\nError reading a dwg-file." + path);
        return es;
    }
    ZcDbObjectId blockId;
    const Zcad::ErrorStatus inserted = database.insert(blockId, name, side);
    if (inserted != Zcad::eOk) {
        PrintError("\nError inserting a block." +
                   (inserted == Zcad::eSelfReference
                        ? FormatResourceString(ResId::kMsgTemplateInsertsItself, path)
                        : std::string()));
    }
    return inserted;
}

// eOk when the block is defined and model space can be written.
Zcad::ErrorStatus CheckDefined(const ZcDbDatabase& database, const std::string& name)
{
    ZcDbBlockTable* table = nullptr;
    if (const auto es = database.getBlockTable(table, ZcDb::kForRead); es != Zcad::eOk) {
        PrintError("\nCouldn't open the block table!");
        return es;
    }
    ZcDbObjectId blockId;
    Zcad::ErrorStatus es = table->getAt(name, blockId);
    if (es == Zcad::eOk) {
        ZcDbBlockTableRecord* modelSpace = nullptr;
        es = table->getAt("*Model_Space", modelSpace, ZcDb::kForWrite);
        if (es == Zcad::eOk)
            modelSpace->close();
        else
            PrintError(kModelSpaceMissing);
    }
    table->close();
    return es;
}

// The name as one line can show it: control characters as '?'.
std::string Printable(std::string_view name)
{
    std::string shown(name);
    for (char& c : shown) {
        if (c == '\0' || IsControlCharacter(c))
            c = '?';
    }
    return shown;
}

}  // namespace

bool IsTemplateName(std::string_view name)
{
    if (name.empty() || name.find("..") != std::string_view::npos)
        return false;
    return CharacterNotInBlockNames(name).empty();
}

Zcad::ErrorStatus InsertTemplateDrawing(const std::string& name, const std::string& folder)
{
    if (FindBlockDefinition(name, ZcDb::kForRead))
        return Zcad::eOk;
    ZcDbDatabase* database = zcdbWorkingDatabase();
    if (database == nullptr)
        return Zcad::eNotInDatabase;
    if (!IsTemplateName(name)) {
        PrintError("\nNo template drawing can have the block name \"" + Printable(name) + "\".\n");
        return Zcad::eInvalidInput;
    }
    if (const auto es = ReadTemplate(*database, name, folder + name + ".dxf"); es != Zcad::eOk)
        return es;
    return CheckDefined(*database, name);
}
