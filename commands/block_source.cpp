/*
 * Resolves an answer to a block definition, and copies a file's drawing in only when asked to.
 * Find looks for a block named exactly as answered, then for one named after the file, and reads
 * the file only when there is neither. A source made from a file owns the database it read until
 * DefineInDrawing copies it into the working database and frees it. From then on definitionId() is
 * the drawing's block, and an id taken earlier belongs to the freed database.
 */
#include "commands/block_source.h"

#include <cctype>
#include <filesystem>

#include "commands/command_text.h"
#include "platform/db/block_names.h"
#include "platform/db/block_table.h"
#include "platform/db/object_pointer.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/ed/output.h"

namespace {

// Localised fills these by position, so both languages must name the values in the same order.
constexpr CommandText kNotFound = {"\nNo block \"%s\" in the drawing, nor a drawing file to read: %s",
                                   "\nRysunek nie ma bloku \"%s\" ani nie można wczytać pliku rysunku: %s"};
constexpr CommandText kNotABlockName = {"\nThe file name \"%s\" cannot name a block: it holds \"%s\".",
                                        "\nNazwa pliku \"%s\" nie może być nazwą bloku: zawiera \"%s\"."};
constexpr CommandText kAlreadyDefined = {
    "\nThe drawing already has the block \"%s\": that one is inserted, the file is not read.",
    "\nRysunek ma już blok \"%s\": wstawiony zostaje ten blok, plik nie jest wczytywany."};
constexpr CommandText kInsertsItself = {
    "\n\"%s\" cannot become the block \"%s\": it inserts a block of that name itself.",
    "\n\"%s\" nie może stać się blokiem \"%s\": sam wstawia blok o tej nazwie."};
constexpr CommandText kNotCopied = {"\n\"%s\" cannot become the block \"%s\": %s.",
                                    "\n\"%s\" nie może stać się blokiem \"%s\": %s."};

// The drawing's block of that name; layouts and anonymous blocks ("*…") are none.
ZcDbObjectId DrawingBlock(const std::string& name)
{
    if (name.empty() || name.front() == '*')
        return {};
    const ZcDbObjectPointer<ZcDbSymbolTable> blocks(zcdbWorkingDatabase()->blockTableId(), ZcDb::kForRead);
    ZcDbObjectId id;
    if (!blocks || blocks->getAt(name, id) != Zcad::eOk)
        return {};
    return id;
}

// The file a name stands for: ".dxf" added unless it ends so (in any case).
std::string DrawingFilePath(const std::string& answer)
{
    // "plan.DXF" is kept as typed, while "plan" and "plan.v2" become "plan.dxf" and "plan.v2.dxf".
    std::string extension = std::filesystem::path(answer).extension().string();
    // The cast to unsigned char is needed because tolower is undefined for a negative char, which
    // a letter outside ASCII can be.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".dxf" ? answer : answer + ".dxf";
}

}  // namespace

BlockSource::BlockSource(ZcDbObjectId definitionId, std::string name, std::string path,
                         std::unique_ptr<ZcDbDatabase> file)
    : definitionId_(definitionId), name_(std::move(name)), path_(std::move(path)), file_(std::move(file))
{
}

std::optional<BlockSource> BlockSource::Find(const std::string& answer)
{
    if (const ZcDbObjectId id = DrawingBlock(answer); !id.isNull())
        return BlockSource(id, answer, {}, nullptr);
    const std::string path = DrawingFilePath(answer);
    // The answer "parts/bolt" gives the path "parts/bolt.dxf" and the block name "bolt".
    const std::string name = std::filesystem::path(path).stem().string();
    // A block of the drawing is never replaced by a file's.
    if (const ZcDbObjectId id = DrawingBlock(name); !id.isNull()) {
        zcutPrintf("%s", Localised(kAlreadyDefined, {name}).c_str());
        return BlockSource(id, name, {}, nullptr);
    }
    // The file is read before its name is checked, so an answer that is neither a block nor a file
    // is reported as not found, not as a bad name.
    Expected<std::unique_ptr<ZcDbDatabase>> file = readDxfFile(path);
    if (!file.ok()) {
        ReportCommandError(Localised(kNotFound, {answer, file.error().text()}));
        return std::nullopt;
    }
    if (const std::string character = CharacterNotInBlockNames(name); !character.empty()) {
        ReportCommandError(Localised(kNotABlockName, {name, character}));
        return std::nullopt;
    }
    // Copied in under this name, the file's own reference to that name would make the block
    // contain itself.
    if (ZcDbDatabase::insertsItself(**file, name)) {
        ReportCommandError(Localised(kInsertsItself, {path, name}));
        return std::nullopt;
    }
    // Taken before the move: the order in which a call's arguments are evaluated is unspecified,
    // so within the call the pointer could already be empty.
    const ZcDbObjectId modelSpace = (*file)->modelSpaceId();
    return BlockSource(modelSpace, name, path, std::move(*file));
}

ZcDbObjectId BlockSource::DefineInDrawing()
{
    // True for a block of the drawing and for a file already copied in, so a second call returns
    // the same id and copies nothing.
    if (!file_)
        return definitionId_;
    ZcDbObjectId blockId;
    const Zcad::ErrorStatus copied = zcdbWorkingDatabase()->insert(blockId, name_, *file_);
    // A failed copy leaves file_ and definitionId_ as they were.
    if (copied != Zcad::eOk) {
        ReportCommandError(Localised(kNotCopied, {path_, name_, Zcad::errorStatusText(copied)}));
        return {};
    }
    file_.reset();
    definitionId_ = blockId;
    return blockId;
}
