/*
 * Allocates, fills, copies and frees chains of result buffers. zcutResValKind decides which member
 * of the value union is in use, and building, copying and releasing all depend on its answer, so a
 * buffer's restype must keep matching the value it holds. Memory comes from the C allocator
 * throughout and must be released with free, not delete.
 */
#include "platform/db/resbuf.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "platform/db/tag.h"

ZcResValKind zcutResValKind(short restype)
{
    switch (restype) {
    case RTNONE: return ZcResValKind::kNone;
    case RTREAL: return ZcResValKind::kReal;
    case RTPOINT:
    case RT3DPOINT: return ZcResValKind::kPoint;
    case RTSHORT: return ZcResValKind::kShort;
    case RTLONG: return ZcResValKind::kLong;
    case RTSTR: return ZcResValKind::kString;
    default: break;
    }
    // Points are tested first because the group kinds below have no case for them.
    if (isPointCode(restype))
        return ZcResValKind::kPoint;
    switch (groupKind(restype)) {
    case ZcDbGroupKind::kDouble: return ZcResValKind::kReal;
    case ZcDbGroupKind::kInt16:
    case ZcDbGroupKind::kBool: return ZcResValKind::kShort;
    case ZcDbGroupKind::kInt32: return ZcResValKind::kLong;
    case ZcDbGroupKind::kInt64: return ZcResValKind::kInt64;
    case ZcDbGroupKind::kBinary: return ZcResValKind::kBinary;
    case ZcDbGroupKind::kString:
    case ZcDbGroupKind::kHandle: return ZcResValKind::kString;
    }
    return ZcResValKind::kNone;
}

resbuf* zcutNewRb(int restype)
{
    // Zeroing leaves rbnext and the value's pointers null, so a buffer whose string was never set
    // can still be passed to zcutSetRbString or zcutRelRb.
    auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
    rb->restype = static_cast<short>(restype);
    return rb;
}

int zcutRelRb(resbuf* chain)
{
    while (chain) {
        // The link is read before the buffer holding it is freed.
        resbuf* next = chain->rbnext;
        const ZcResValKind kind = zcutResValKind(chain->restype);
        if (kind == ZcResValKind::kString)
            std::free(chain->resval.rstring);
        if (kind == ZcResValKind::kBinary)
            std::free(chain->resval.rbinary.buf);
        std::free(chain);
        chain = next;
    }
    return RTNORM;
}

void zcutSetRbString(resbuf* rb, const char* text)
{
    // The old string is freed before the new one is copied, so text must not point into it. A null
    // text is stored as an empty string.
    std::free(rb->resval.rstring);
    rb->resval.rstring = strdup(text ? text : "");
}

resbuf* zcutBuildList(int restype, ...)
{
    va_list args;
    va_start(args, restype);
    resbuf* head = nullptr;
    // tail addresses the link to fill next, so the first buffer needs no special case.
    resbuf** tail = &head;
    // A type of 0 ends the list, so group code 0 cannot be an entry itself.
    for (int type = restype; type != 0; type = va_arg(args, int)) {
        resbuf* rb = zcutNewRb(type);
        switch (zcutResValKind(rb->restype)) {
        case ZcResValKind::kReal: rb->resval.rreal = va_arg(args, double); break;
        case ZcResValKind::kPoint: {
            // Three doubles are read, so the caller's array needs three even for a plane point.
            const double* p = va_arg(args, const double*);
            std::memcpy(rb->resval.rpoint, p, sizeof(rb->resval.rpoint));
            break;
        }
        // A short is promoted to int when passed through the ellipsis, so it must be read as int.
        case ZcResValKind::kShort: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
        case ZcResValKind::kLong: rb->resval.rlong = va_arg(args, int); break;
        // The caller must pass a long long here; an int would have the wrong type for va_arg.
        case ZcResValKind::kInt64: rb->resval.rint64 = va_arg(args, long long); break;
        case ZcResValKind::kString: zcutSetRbString(rb, va_arg(args, const char*)); break;
        // No value argument is consumed for these kinds, so the next argument must be the next
        // type code.
        case ZcResValKind::kBinary:
        case ZcResValKind::kNone: break;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    va_end(args);
    return head;
}

resbuf* zcutDuplicateChain(const resbuf* chain)
{
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        resbuf* copy = zcutNewRb(rb->restype);
        // This copies the whole union, pointers included. Strings and binary chunks are then given
        // their own memory, or releasing both chains would free the same block twice.
        copy->resval = rb->resval;
        const ZcResValKind kind = zcutResValKind(rb->restype);
        if (kind == ZcResValKind::kString)
            copy->resval.rstring = rb->resval.rstring ? strdup(rb->resval.rstring) : nullptr;
        if (kind == ZcResValKind::kBinary && rb->resval.rbinary.buf) {
            copy->resval.rbinary.buf = static_cast<char*>(std::malloc(rb->resval.rbinary.clen));
            std::memcpy(copy->resval.rbinary.buf, rb->resval.rbinary.buf, rb->resval.rbinary.clen);
        }
        *tail = copy;
        tail = &copy->rbnext;
    }
    return head;
}
