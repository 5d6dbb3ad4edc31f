/*
 * Holds the state of a single-line text and gives read access to it, while changes go through
 * setters that report an error status. The modes are kept as 16-bit integers and cast to their
 * enums on reading. Attribute classes build on this one and take over another text's state through
 * setTextFrom.
 */
#pragma once

#include <string>

#include "platform/db/entity.h"

// A single line of text; the base of attributes and attribute definitions.
class ZcDbText : public ZcDbEntity {
    ZCRX_DECLARE_MEMBERS(ZcDbText)
public:
    // Horizontal mode (group 72) and vertical mode (group 73/74).
    enum HorizontalMode : std::int16_t { kTextLeft = 0, kTextCenter = 1, kTextRight = 2,
                                         // These numbers are stored as they stand, and TextLineBox
                                         // tests the same values as plain integers (3 and 5 for
                                         // text spanning two points), so they must not be
                                         // renumbered.
                                         kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
    enum VerticalMode : std::int16_t { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2,
                                       kTextTop = 3 };

    ZcDbText() = default;
    // Null text gives an empty string. The alignment point, normal, style and modes keep their
    // defaults, so the text starts left-aligned on its base line.
    ZcDbText(const ZcGePoint3d& position, const char* text, double height = 1.0,
             double rotation = 0.0);

    const ZcGePoint3d& position() const { return position_; }
    Zcad::ErrorStatus setPosition(const ZcGePoint3d& p);
    // Used when the text is not left-aligned on its base line.
    const ZcGePoint3d& alignmentPoint() const { return alignment_; }
    Zcad::ErrorStatus setAlignmentPoint(const ZcGePoint3d& p);
    double height() const { return height_; }
    Zcad::ErrorStatus setHeight(double h);
    const std::string& textString() const { return text_; }
    Zcad::ErrorStatus setTextString(const char* text);
    double rotation() const { return rotation_; }
    Zcad::ErrorStatus setRotation(double angle);
    double widthFactor() const { return widthFactor_; }
    Zcad::ErrorStatus setWidthFactor(double factor);
    double oblique() const { return oblique_; }
    Zcad::ErrorStatus setOblique(double angle);
    const InternedName& textStyleName() const { return style_; }
    Zcad::ErrorStatus setTextStyle(const char* styleName);
    HorizontalMode horizontalMode() const { return static_cast<HorizontalMode>(hmode_); }
    Zcad::ErrorStatus setHorizontalMode(HorizontalMode mode);
    VerticalMode verticalMode() const { return static_cast<VerticalMode>(vmode_); }
    Zcad::ErrorStatus setVerticalMode(VerticalMode mode);
    const ZcGeVector3d& normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& n);
    double thickness() const { return thickness_; }
    Zcad::ErrorStatus setThickness(double t);

    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) override;

protected:
    // Protected, so that outside code cannot copy a text by value and slice off a derived part;
    // derived classes can still use it.
    ZcDbText(const ZcDbText&) = default;
    // Takes over the other text's geometry, text and style (not its entity properties).
    Zcad::ErrorStatus setTextFrom(const ZcDbText& other);

private:
    // Reaches the fields directly, so values written this way do not pass the setters' checks.
    friend struct DxfAccess;
    ZcGePoint3d position_, alignment_;
    // Along +Z by default, which lays the text in the XY plane.
    ZcGeVector3d normal_{0, 0, 1};
    std::string text_;
    InternedName style_{"Standard"};
    double height_ = 1.0;
    double rotation_ = 0.0;
    double widthFactor_ = 1.0;
    double oblique_ = 0.0;
    double thickness_ = 0.0;
    std::int16_t hmode_ = 0;
    std::int16_t vmode_ = 0;
    // Has no accessor in this class; setTextFrom carries it over along with the other fields.
    std::int16_t generation_ = 0;
};
