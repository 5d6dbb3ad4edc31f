/*
 * Converts the record's stored tags to and from result-buffer chains; both setters go through
 * setField and return its status.
 */
#include "platform/db/xrecord.h"

ZCRX_DEFINE_MEMBERS(ZcDbXrecord, ZcDbObject)

Zcad::ErrorStatus ZcDbXrecord::rbChain(resbuf*& chain) const
{
    chain = tagsToResbuf(data_);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbXrecord::setFromRbChain(const resbuf* chain)
{
    return setField(data_, resbufToTags(chain));
}

Zcad::ErrorStatus ZcDbXrecord::setData(ZcDbTags data)
{
    return setField(data_, std::move(data));
}
