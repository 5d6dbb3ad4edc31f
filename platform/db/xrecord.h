#pragma once

#include "platform/db/object.h"

// An object of the dictionaries that carries free data as a result-buffer chain.
class ZcDbXrecord : public ZcDbObject {
    ZCRX_DECLARE_MEMBERS(ZcDbXrecord)
public:
    ZcDbXrecord() = default;

    // A new chain (release with zcutRelRb); nullptr when the record holds no data.
    Zcad::ErrorStatus rbChain(resbuf*& chain) const;
    Zcad::ErrorStatus setFromRbChain(const resbuf* chain);
    const ZcDbTags& data() const { return data_; }
    Zcad::ErrorStatus setData(ZcDbTags data);
    std::int16_t mergeStyle() const { return mergeStyle_; }  // group 280
    void setMergeStyle(std::int16_t style) { mergeStyle_ = style; }

protected:
    ZcDbXrecord(const ZcDbXrecord&) = default;

private:
    friend struct DxfAccess;
    ZcDbTags data_;
    std::int16_t mergeStyle_ = 1;
};
