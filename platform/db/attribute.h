#pragma once

#include <string>

#include "platform/db/text.h"

class ZcDbAttributeDefinition;

// What attributes and their definitions share: tag, flags and field length.
class ZcDbAttributeBase : public ZcDbText {
    ZCRX_DECLARE_MEMBERS(ZcDbAttributeBase)
public:
    ZcDbAttributeBase() = default;

    const std::string& tag() const { return tag_; }
    Zcad::ErrorStatus setTag(const char* tag);
    bool isInvisible() const { return flags_ & kInvisible; }
    Zcad::ErrorStatus setInvisible(bool on);
    bool isConstant() const { return flags_ & kConstant; }
    Zcad::ErrorStatus setConstant(bool on);
    bool isVerifiable() const { return flags_ & kVerifiable; }
    Zcad::ErrorStatus setVerifiable(bool on);
    bool isPreset() const { return flags_ & kPreset; }
    Zcad::ErrorStatus setPreset(bool on);
    int fieldLength() const { return fieldLength_; }
    Zcad::ErrorStatus setFieldLength(int length);

protected:
    ZcDbAttributeBase(const ZcDbAttributeBase&) = default;
    // Takes over the other's text, tag, flags and field length.
    Zcad::ErrorStatus setAttributeBaseFrom(const ZcDbAttributeBase& other);
    Zcad::ErrorStatus setFlag(std::int16_t bit, bool on);

private:
    friend struct DxfAccess;
    static constexpr std::int16_t kInvisible = 1, kConstant = 2, kVerifiable = 4, kPreset = 8;
    std::string tag_;
    std::int16_t flags_ = 0;
    std::int16_t fieldLength_ = 0;
};

// An attribute of a block reference (owned by the reference).
class ZcDbAttribute : public ZcDbAttributeBase {
    ZCRX_DECLARE_MEMBERS(ZcDbAttribute)
public:
    ZcDbAttribute() = default;

    // Becomes the attribute the definition gives a reference placed by blockTransform (block
    // coordinates to world): the definition's properties, text, tag and flags, its default text
    // as the value, moved, turned and scaled with the reference. eNotApplicable, as transformBy
    // says, when the transform is no similarity in the plane.
    Zcad::ErrorStatus setAttributeFromBlock(const ZcDbAttributeDefinition& definition,
                                            const ZcGeMatrix3d& blockTransform);

protected:
    ZcDbAttribute(const ZcDbAttribute&) = default;
};

// An attribute definition of a block: the prompt and the default text (the text string).
class ZcDbAttributeDefinition : public ZcDbAttributeBase {
    ZCRX_DECLARE_MEMBERS(ZcDbAttributeDefinition)
public:
    ZcDbAttributeDefinition() = default;

    const std::string& prompt() const { return prompt_; }
    Zcad::ErrorStatus setPrompt(const char* prompt);

protected:
    ZcDbAttributeDefinition(const ZcDbAttributeDefinition&) = default;

private:
    friend struct DxfAccess;
    std::string prompt_;
};
