#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct resbuf;

// One group of a drawing as read: its DXF group code and its value as text. Extended data,
// xrecord data and everything the database does not model is kept in this form, so it is written
// back exactly as it was read.
struct ZcDbTag {
    std::int16_t code = 0;
    std::string value;

    bool operator==(const ZcDbTag&) const = default;
};
using ZcDbTags = std::vector<ZcDbTag>;

// The kind of value a group code carries.
enum class ZcDbGroupKind { kString, kDouble, kInt16, kInt32, kInt64, kBool, kHandle, kBinary };
ZcDbGroupKind groupKind(int code);
// A point's X code starts three groups (10 → 10, 20, 30); 1010..1013 likewise.
bool isPointCode(int code);

// Converts tags to a result-buffer chain (points merged, numbers parsed); nullptr when empty.
resbuf* tagsToResbuf(const ZcDbTags& tags);
// Converts a chain to tags; doubles are written so that they read back exactly.
ZcDbTags resbufToTags(const resbuf* chain);
// Shortest text that reads back as the same double.
std::string formatDouble(double value);
