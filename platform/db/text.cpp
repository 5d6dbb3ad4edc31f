/*
 * Changes the state of text and attribute entities. The single-value setters check or normalise
 * their argument where needed, then hand the member and the new value to setField and return its
 * status. The bulk copies work differently: setTextFrom asks checkWritable once and assigns the
 * members directly, and setAttributeBaseFrom builds on it. setAttributeFromBlock chains these
 * copies and a transform to turn a block's definition into a placed attribute.
 */
#include "platform/db/attribute.h"
#include "platform/db/text.h"

ZCRX_DEFINE_MEMBERS(ZcDbText, ZcDbEntity)
ZCRX_DEFINE_MEMBERS(ZcDbAttributeBase, ZcDbText)
ZCRX_DEFINE_MEMBERS(ZcDbAttribute, ZcDbAttributeBase)
ZCRX_DEFINE_MEMBERS(ZcDbAttributeDefinition, ZcDbAttributeBase)

ZcDbText::ZcDbText(const ZcGePoint3d& position, const char* text, double height, double rotation)
    : position_(position), text_(text ? text : ""), height_(height), rotation_(rotation)
{
}

Zcad::ErrorStatus ZcDbText::setPosition(const ZcGePoint3d& p) { return setField(position_, p); }
Zcad::ErrorStatus ZcDbText::setAlignmentPoint(const ZcGePoint3d& p) { return setField(alignment_, p); }
// Zero and negative heights are refused, and so is NaN, because the comparison is false for it;
// the old height then stays.
Zcad::ErrorStatus ZcDbText::setHeight(double h)
{
    return h > 0 ? setField(height_, h) : Zcad::eInvalidInput;
}
// Null is stored as an empty string, since building a std::string from a null pointer is
// undefined.
Zcad::ErrorStatus ZcDbText::setTextString(const char* text)
{
    return setField(text_, std::string(text ? text : ""));
}
Zcad::ErrorStatus ZcDbText::setRotation(double angle) { return setField(rotation_, angle); }
Zcad::ErrorStatus ZcDbText::setWidthFactor(double factor)
{
    return factor > 0 ? setField(widthFactor_, factor) : Zcad::eInvalidInput;
}
Zcad::ErrorStatus ZcDbText::setOblique(double angle) { return setField(oblique_, angle); }
// Unlike the text itself, the style name may not be null or empty. The pointer is tested before it
// is dereferenced.
Zcad::ErrorStatus ZcDbText::setTextStyle(const char* styleName)
{
    return styleName && *styleName ? setField(style_, InternedName(styleName)) : Zcad::eInvalidInput;
}
Zcad::ErrorStatus ZcDbText::setHorizontalMode(HorizontalMode mode)
{
    return setField(hmode_, static_cast<std::int16_t>(mode));
}
Zcad::ErrorStatus ZcDbText::setVerticalMode(VerticalMode mode)
{
    return setField(vmode_, static_cast<std::int16_t>(mode));
}
// The stored value is what n.normal() returns, not the vector as passed.
Zcad::ErrorStatus ZcDbText::setNormal(const ZcGeVector3d& n) { return setField(normal_, n.normal()); }
Zcad::ErrorStatus ZcDbText::setThickness(double t) { return setField(thickness_, t); }

Zcad::ErrorStatus ZcDbText::setTextFrom(const ZcDbText& other)
{
    // The assignments below bypass setField, so write access is settled here, before the first of
    // them; on failure no member has changed. A member added to ZcDbText needs a line here too, or
    // attributes made from definitions lose it.
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    position_ = other.position_;
    alignment_ = other.alignment_;
    normal_ = other.normal_;
    text_ = other.text_;
    style_ = other.style_;
    height_ = other.height_;
    rotation_ = other.rotation_;
    widthFactor_ = other.widthFactor_;
    oblique_ = other.oblique_;
    thickness_ = other.thickness_;
    hmode_ = other.hmode_;
    vmode_ = other.vmode_;
    generation_ = other.generation_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbAttributeBase::setAttributeBaseFrom(const ZcDbAttributeBase& other)
{
    // Runs first because its writability check also covers the three direct assignments that
    // follow.
    if (const auto es = setTextFrom(other); es != Zcad::eOk)
        return es;
    tag_ = other.tag_;
    flags_ = other.flags_;
    fieldLength_ = other.fieldLength_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbAttribute::setAttributeFromBlock(const ZcDbAttributeDefinition& definition,
                                                       const ZcGeMatrix3d& blockTransform)
{
    // The order matters: the definition's properties and text come over first, still with the
    // definition's own geometry, and the block transform is applied last. Transforming earlier
    // would be undone, because setAttributeBaseFrom overwrites position, alignment point and
    // normal.
    if (const auto es = setPropertiesFrom(&definition); es != Zcad::eOk)
        return es;
    if (const auto es = setAttributeBaseFrom(definition); es != Zcad::eOk)
        return es;
    return transformBy(blockTransform);
}

Zcad::ErrorStatus ZcDbAttributeBase::setTag(const char* tag)
{
    if (!tag || !*tag)
        return Zcad::eInvalidInput;
    return setField(tag_, std::string(tag));
}

Zcad::ErrorStatus ZcDbAttributeBase::setFlag(std::int16_t bit, bool on)
{
    // Sets or clears one bit and leaves the others alone: with flags 5, bit 2 on gives 7 and bit 1
    // off gives 4. The bit operations yield int, hence the cast back.
    return setField(flags_, static_cast<std::int16_t>(on ? (flags_ | bit) : (flags_ & ~bit)));
}

Zcad::ErrorStatus ZcDbAttributeBase::setInvisible(bool on) { return setFlag(kInvisible, on); }
Zcad::ErrorStatus ZcDbAttributeBase::setConstant(bool on) { return setFlag(kConstant, on); }
Zcad::ErrorStatus ZcDbAttributeBase::setVerifiable(bool on) { return setFlag(kVerifiable, on); }
Zcad::ErrorStatus ZcDbAttributeBase::setPreset(bool on) { return setFlag(kPreset, on); }
Zcad::ErrorStatus ZcDbAttributeBase::setFieldLength(int length)
{
    return setField(fieldLength_, static_cast<std::int16_t>(length));
}

Zcad::ErrorStatus ZcDbAttributeDefinition::setPrompt(const char* prompt)
{
    // A null prompt becomes an empty one, whereas setTag refuses both.
    return setField(prompt_, std::string(prompt ? prompt : ""));
}
