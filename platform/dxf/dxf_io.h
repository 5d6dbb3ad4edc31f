#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/database.h"
#include "platform/dxf/tag_reader.h"
#include "platform/ge/point3d.h"

// What a codec reads with: the file's groups, the drawing, and handle references that are
// checked once the whole file is read.
class DxfIn {
public:
    DxfIn(DxfTagReader& reader, ZcDbDatabase& db) : reader_(reader), db_(db) {}

    DxfTagReader& reader() { return reader_; }
    ZcDbDatabase& database() { return db_; }
    // State one entity's groups leave for the reader: the paper-space flag (67), the header of a
    // block's record (from its BLOCK) and block names resolved once every block is known.
    struct BlockHeader {
        std::string name;
        std::int16_t flags = 0;
        ZcGePoint3d origin;
        std::string pathName;
        std::string comments;
    };
    struct PendingBlockName {
        ZcDbObject* reference;
        std::string name;
        int line;
    };
    bool paperSpace = false;
    BlockHeader blockHeader;
    std::vector<PendingBlockName> pendingBlockNames;

    // The next group when its code is one of the codes; consumed.
    bool nextIf(std::initializer_list<int> codes, DxfTag& tag);
    // The groups up to the next of the stop codes, extended data (1001) or the next object (0),
    // kept as read (as keepAsRead keeps them).
    void readTagsUntil(ZcDbTags& into, std::initializer_list<int> stopCodes);
    // A group the database does not model, with the Y and Z that follow a point's X: handed to
    // keep as read when it is well formed, else dropped with a warning naming the line, the
    // group and the value, so that nothing written from it is refused by other readers.
    void keepAsRead(const DxfTag& tag, const std::function<void(const DxfTag&)>& keep);
    void keepAsRead(const DxfTag& tag, ZcDbTags& into);

    double real(const DxfTag& tag) const { return parseDxfDouble(reader_, tag); }
    double angle(const DxfTag& tag) const { return parseDxfAngle(reader_, tag); }
    long long integer(const DxfTag& tag) const { return parseDxfInteger(reader_, tag); }
    std::string text(const DxfTag& tag) const { return std::string(tag.value); }
    // A point from its X group; Y and Z follow when present.
    ZcGePoint3d point(const DxfTag& x);
    // The object a handle group names; remembered so that a handle that names nothing is
    // reported with this line.
    ZcDbObjectId reference(const DxfTag& tag);
    // Every referenced handle that no object defines: the first one's line and handle.
    bool firstDangling(int& line, std::string& handle) const;

private:
    DxfTagReader& reader_;
    ZcDbDatabase& db_;
    std::vector<std::pair<ZcDbObjectId, int>> references_;
};

// What a codec writes with: groups in text form, in the file's version, gathered in a small
// buffer that goes to the stream whenever it fills, so the whole text is never held at once.
class DxfOut {
public:
    // codePage: the $DWGCODEPAGE text of files before R2007 are written in.
    DxfOut(std::ostream& stream, ZcDbDwgVersion version, std::string codePage)
        : stream_(stream), version_(version), codePage_(std::move(codePage))
    {
        buffer_.reserve(kBufferSize);
    }

    ZcDbDwgVersion version() const { return version_; }
    bool isR12() const { return version_ == ZcDbDwgVersion::kR12; }

    void tag(int code, std::string_view value);
    void real(int code, double value);
    void integer(int code, long long value);
    void point(int code, const ZcGePoint3d& p);
    void point2d(int code, double x, double y);
    void handle(int code, ZcDbHandle h);
    void handle(int code, ZcDbObjectId id) { handle(code, id.handle()); }
    // Non-finite numbers found while writing: the writer refuses the file.
    const std::string& problem() const { return problem_; }
    void setContext(std::string context) { context_ = std::move(context); }
    // Hands the buffered groups to the stream; the stream's state tells whether writing failed.
    void flush();

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    std::ostream& stream_;
    std::string buffer_;
    ZcDbDwgVersion version_;
    std::string codePage_;
    std::string problem_;
    std::string context_;
};
