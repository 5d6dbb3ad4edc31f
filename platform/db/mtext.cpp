/*
 * Sets the properties of a multiline text, refusing values out of range before handing them to
 * setField. Direction is the leading form of the text's angle: setRotation converts to a vector
 * and calls setDirection, which then derives the stored degrees from it.
 */
#include "platform/db/mtext.h"

#include <cmath>

ZCRX_DEFINE_MEMBERS(ZcDbMText, ZcDbEntity)

Zcad::ErrorStatus ZcDbMText::setContents(const char* text)
{
    // A null pointer is taken as empty text, since a std::string cannot be built from null.
    return setField(contents_, std::string(text ? text : ""));
}
Zcad::ErrorStatus ZcDbMText::setLocation(const ZcGePoint3d& p) { return setField(location_, p); }
Zcad::ErrorStatus ZcDbMText::setTextHeight(double h)
{
    return h > 0 ? setField(height_, h) : Zcad::eInvalidInput;
}
Zcad::ErrorStatus ZcDbMText::setWidth(double w)
{
    if (w < 0)
        return Zcad::eInvalidInput;
    // Marks the width as explicit, so that a text read without one gets it written from now on,
    // even if it is 0.
    widthGiven_ = true;
    return setField(width_, w);
}
Zcad::ErrorStatus ZcDbMText::setAttachment(AttachmentPoint a)
{
    // The enumerators run without gaps from 1 to 9, so the two ends bound all valid values.
    if (a < kTopLeft || a > kBottomRight)
        return Zcad::eInvalidInput;
    return setField(attachment_, static_cast<std::int16_t>(a));
}

double ZcDbMText::rotation() const
{
    const double angle = std::atan2(direction_.y, direction_.x);
    // atan2 gives negative angles below the X axis; they are moved into 0 to 2π. Direction (0, -1)
    // gives -π/2, returned as 3π/2.
    return angle < 0 ? angle + 2 * M_PI : angle;
}

Zcad::ErrorStatus ZcDbMText::setRotation(double angle)
{
    return setDirection(ZcGeVector3d(std::cos(angle), std::sin(angle), 0.0));
}

Zcad::ErrorStatus ZcDbMText::setDirection(const ZcGeVector3d& d)
{
    if (d.isZeroLength())
        return Zcad::eInvalidInput;
    if (const auto es = setField(direction_, d.normal()); es != Zcad::eOk)
        return es;
    // Must follow the change of direction_, which rotation() reads. Passing (0, -2) stores (0, -1)
    // and 270 degrees.
    angleDegrees_ = rotation() * 180.0 / M_PI;
    return Zcad::eOk;
}
Zcad::ErrorStatus ZcDbMText::setNormal(const ZcGeVector3d& n) { return setField(normal_, n.normal()); }
Zcad::ErrorStatus ZcDbMText::setTextStyle(const char* styleName)
{
    return styleName && *styleName ? setField(style_, InternedName(styleName)) : Zcad::eInvalidInput;
}
Zcad::ErrorStatus ZcDbMText::setFlowDirection(std::int16_t flow) { return setField(flow_, flow); }
Zcad::ErrorStatus ZcDbMText::setLineSpacingFactor(double f)
{
    return f > 0 ? setField(spacingFactor_, f) : Zcad::eInvalidInput;
}
