#pragma once

#include <string>

#include "platform/db/entity.h"

// Multiline text: contents with formatting codes, placed by its attachment point.
class ZcDbMText : public ZcDbEntity {
    ZCRX_DECLARE_MEMBERS(ZcDbMText)
public:
    enum AttachmentPoint : std::int16_t {
        kTopLeft = 1, kTopCenter, kTopRight, kMiddleLeft, kMiddleCenter, kMiddleRight,
        kBottomLeft, kBottomCenter, kBottomRight
    };

    ZcDbMText() = default;

    const std::string& contents() const { return contents_; }
    Zcad::ErrorStatus setContents(const char* text);
    const ZcGePoint3d& location() const { return location_; }
    Zcad::ErrorStatus setLocation(const ZcGePoint3d& p);
    double textHeight() const { return height_; }
    Zcad::ErrorStatus setTextHeight(double h);
    // Wrapping width; 0 for no wrapping.
    double width() const { return width_; }
    Zcad::ErrorStatus setWidth(double w);
    AttachmentPoint attachment() const { return static_cast<AttachmentPoint>(attachment_); }
    Zcad::ErrorStatus setAttachment(AttachmentPoint a);
    // Angle of the text's X direction in its plane.
    double rotation() const;
    Zcad::ErrorStatus setRotation(double angle);
    const ZcGeVector3d& direction() const { return direction_; }
    Zcad::ErrorStatus setDirection(const ZcGeVector3d& d);
    const ZcGeVector3d& normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& n);
    const InternedName& textStyleName() const { return style_; }
    Zcad::ErrorStatus setTextStyle(const char* styleName);
    // 1 left to right, 3 top to bottom, 5 by style.
    std::int16_t flowDirection() const { return flow_; }
    Zcad::ErrorStatus setFlowDirection(std::int16_t flow);
    double lineSpacingFactor() const { return spacingFactor_; }
    Zcad::ErrorStatus setLineSpacingFactor(double f);

    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) override;

protected:
    ZcDbMText(const ZcDbMText&) = default;

private:
    friend struct DxfAccess;
    std::string contents_;
    ZcGePoint3d location_;
    ZcGeVector3d direction_{1, 0, 0};
    // How the file gave the direction: as a vector (11), an angle (50) or both; a new text writes
    // the vector. The angle is kept in degrees as read, so that it is written back unchanged.
    enum class DirectionForm : std::uint8_t { kNew, kVector, kAngle, kBoth };
    DirectionForm directionForm_ = DirectionForm::kNew;
    double angleDegrees_ = 0.0;
    ZcGeVector3d normal_{0, 0, 1};
    InternedName style_{"Standard"};
    double height_ = 1.0;
    double width_ = 0.0;
    // Some writers leave the width out; a text read without one is written back without one.
    bool widthGiven_ = true;
    double spacingFactor_ = 1.0;
    std::int16_t attachment_ = kTopLeft;
    std::int16_t flow_ = 1;
    std::int16_t spacingStyle_ = 1;
};
