#pragma once

#include <cstdint>

// Result buffers as the host has them: a singly linked chain of typed values. restype is a DXF
// group code (extended data uses 1000 to 1071) or one of the host's RT codes.
struct zc_binary {
    std::int32_t clen;
    char* buf;
};

union zc_resval {
    double rreal;
    double rpoint[3];
    short rint;
    std::int32_t rlong;
    std::int64_t rint64;
    char* rstring;  // owned, NUL-terminated UTF-8
    zc_binary rbinary;  // owned
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    zc_resval resval;
};

// The host's RT codes used outside DXF group codes.
constexpr short RTNONE = 5000;
constexpr short RTREAL = 5001;
constexpr short RTPOINT = 5002;
constexpr short RTSHORT = 5003;
constexpr short RTSTR = 5005;
constexpr short RT3DPOINT = 5009;
constexpr short RTLONG = 5010;
constexpr short RTNORM = 5100;

// How the value of a restype is held in resval.
enum class ZcResValKind { kNone, kReal, kPoint, kShort, kLong, kInt64, kString, kBinary };
ZcResValKind zcutResValKind(short restype);

// A new zeroed buffer of the type (strings start empty: nullptr).
resbuf* zcutNewRb(int restype);
// Frees a whole chain, strings and binary chunks included.
int zcutRelRb(resbuf* chain);
// Builds a chain from (type, value) pairs ended by 0: strings as const char*, reals as double,
// points as const double*, shorts and longs as int.
resbuf* zcutBuildList(int restype, ...);
// A deep copy of a chain.
resbuf* zcutDuplicateChain(const resbuf* chain);
// Sets a string buffer's text (copied).
void zcutSetRbString(resbuf* rb, const char* text);
