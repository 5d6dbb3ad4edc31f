#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/db/database.h"

// The block INSERT places: one of the drawing, or a drawing file read but not yet copied in, so
// that a command given up half way leaves the drawing as it was.
class BlockSource {
public:
    // The block the answer names: the drawing's own (the name's case does not matter), else the
    // drawing file at that path ("name" alone reads "name.dxf"), to become a block named after
    // the file. None, after one line naming the answer and the reason, when it is neither.
    static std::optional<BlockSource> Find(const std::string& answer);

    // The definition its attribute definitions are read from: the drawing's block, or the file's
    // model space, whose entities come over in the same order.
    ZcDbObjectId definitionId() const { return definitionId_; }

    // The drawing's block, the file copied in first; null after one line giving the reason when
    // the copy fails.
    ZcDbObjectId DefineInDrawing();

private:
    BlockSource(ZcDbObjectId definitionId, std::string name, std::string path,
                std::unique_ptr<ZcDbDatabase> file);

    ZcDbObjectId definitionId_;
    std::string name_;
    std::string path_;
    std::unique_ptr<ZcDbDatabase> file_;
};
