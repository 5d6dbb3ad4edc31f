#pragma once

#include <memory>

#include "platform/db/error_status.h"
#include "platform/db/resbuf.h"

class ZcDbObject;

struct ResbufChainDeleter {
    void operator()(resbuf* chain) const { zcutRelRb(chain); }
};
// A result-buffer chain the holder releases.
using ResbufChain = std::unique_ptr<resbuf, ResbufChainDeleter>;

// A copy of the object's extended data of the application (its 1001 name first); empty when
// the object carries none.
ResbufChain ReadXData(const ZcDbObject& object, const char* appName);

// Replaces the object's extended data of the chain's application (registered here first). The
// object must be open for write.
Zcad::ErrorStatus WriteXData(ZcDbObject& object, const resbuf& chain);
