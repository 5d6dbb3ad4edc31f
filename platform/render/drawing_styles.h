#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/color.h"
#include "platform/db/interned_name.h"
#include "platform/db/object_id.h"
#include "platform/db/palette.h"

class ZcDbDatabase;
class ZcDbEntity;

// A linetype's dash pattern (empty for a solid line), in drawing units.
struct LinetypeLook {
    std::vector<double> dashes;
};

struct LayerLook {
    ZcDbObjectId id;  // null for a name the layer table lacks
    bool shown = true;  // neither off nor frozen
    bool frozen = false;
    ZcCmColor color = ZcCmColor::fromIndex(7);
    const LinetypeLook* linetype = nullptr;
    int lineWeight = -3;
};

struct TextStyleLook {
    std::string fontName;
    double widthFactor = 1.0;
    double oblique = 0.0;
};

// The symbol tables and header values a picture needs, looked up once per name.
class DrawingStyles {
public:
    DrawingStyles(const ZcDbDatabase& db, ZcCmRgb foreground);

    const LayerLook& layer(const InternedName& name);
    const LinetypeLook& linetype(const InternedName& name);
    const TextStyleLook& textStyle(const InternedName& name);

    // Colour index 7 (and ByBlock at the top level) takes the background's opposite.
    ZcCmRgb foreground() const { return foreground_; }
    ZcCmRgb rgbOf(const ZcCmColor& color) const;
    double globalLinetypeScale() const { return ltscale_; }
    int defaultLineWeight() const { return lwdefault_; }
    double arrowSize() const { return dimasz_; }

private:
    const ZcDbDatabase& db_;
    ZcCmRgb foreground_;
    double ltscale_, dimasz_;
    int lwdefault_;
    const LinetypeLook solid_;
    std::unordered_map<const std::string*, LayerLook> layers_;
    std::unordered_map<const std::string*, LinetypeLook> linetypes_;
    std::unordered_map<const std::string*, TextStyleLook> textStyles_;
};

// A header variable's number ($LTSCALE …), or the fallback when the drawing lacks it.
double HeaderNumber(const ZcDbDatabase& db, const std::string& name, double fallback);
