#pragma once

#include "platform/render/affine2d.h"
#include "platform/render/drawing_styles.h"
#include "platform/render/graphics_sink.h"

class ZcDbEntity;

// What the entities of a block take from the reference that shows them: where the block lands,
// the layer that stands in for layer "0", and the ByBlock colour, linetype and lineweight.
struct BlockContext {
    Affine2d toWorld;
    const LayerLook* layerZero = nullptr;
    ZcCmRgb byBlockColor;
    const LinetypeLook* byBlockLinetype = nullptr;
    int byBlockWeight = -3;
    int depth = 0;
};

// An entity's properties with ByLayer and ByBlock resolved.
struct EntityLook {
    const LayerLook* layer = nullptr;
    bool shown = true;  // its layer is on and thawed, and the entity is visible
    ZcCmRgb color;
    const LinetypeLook* linetype = nullptr;
    int lineWeight = 25;  // hundredths of a millimetre
    double linetypeScale = 1.0;

    Pen pen() const;
};

EntityLook LookOf(const ZcDbEntity& entity, const BlockContext& context, DrawingStyles& styles);

// The context of a block shown by a reference with the given look.
BlockContext InnerContext(const BlockContext& outer, const EntityLook& reference,
                          const Affine2d& blockToOuter);
