/*
 * Works out how an entity is drawn once ByLayer and ByBlock are replaced by real values. LookOf
 * settles the layer first, because colour, linetype, lineweight and visibility can all depend on
 * it. For a block reference, InnerContext turns the finished look into the context its contents
 * are resolved against, so inherited values pass down level by level. Looks, contexts and pens
 * point to layers, linetypes and dashes they do not own, which must outlive them.
 */
#include "platform/render/entity_look.h"

#include <strings.h>

#include "platform/db/entity.h"

namespace {

const LayerLook& EffectiveLayer(const ZcDbEntity& entity, const BlockContext& context,
                                DrawingStyles& styles)
{
    static const InternedName kLayerZero("0");
    // In a default context layerZero is null, so layer "0" is then looked up by name.
    if (context.layerZero && entity.layerName() == kLayerZero) return *context.layerZero;
    return styles.layer(entity.layerName());
}

ZcCmRgb ColorOf(const ZcDbEntity& entity, const LayerLook& layer, const BlockContext& context,
                const DrawingStyles& styles)
{
    const ZcCmColor& color = entity.color();
    if (color.isByLayer()) return styles.rgbOf(layer.color);
    if (color.isByBlock()) return context.depth > 0 ? context.byBlockColor : styles.foreground();
    return styles.rgbOf(color);
}

const LinetypeLook* LinetypeOf(const ZcDbEntity& entity, const LayerLook& layer,
                               const BlockContext& context, DrawingStyles& styles)
{
    const InternedName& name = entity.linetypeName();
    // An empty name counts as ByLayer. A null result leaves the pen without dashes, which is a
    // solid line.
    if (name.empty() || strcasecmp(name.c_str(), "ByLayer") == 0) return layer.linetype;
    if (strcasecmp(name.c_str(), "ByBlock") == 0) return context.byBlockLinetype;
    return &styles.linetype(name);
}

int WeightOf(const ZcDbEntity& entity, const LayerLook& layer, const BlockContext& context,
             const DrawingStyles& styles)
{
    int weight = entity.lineWeight();
    // The order matters: a layer weight of -2 still goes on to the block's. Whatever is negative
    // after both steps, such as the default context's -3, becomes the drawing's default.
    if (weight == -1) weight = layer.lineWeight;
    if (weight == -2) weight = context.byBlockWeight;
    return weight < 0 ? styles.defaultLineWeight() : weight;
}

}  // namespace

Pen EntityLook::pen() const
{
    Pen pen;
    pen.color = color;
    pen.weightMm = lineWeight / 100.0;
    if (linetype) pen.dashes = linetype->dashes;
    pen.dashScale = linetypeScale;
    return pen;
}

EntityLook LookOf(const ZcDbEntity& entity, const BlockContext& context, DrawingStyles& styles)
{
    const LayerLook& layer = EffectiveLayer(entity, context, styles);
    EntityLook look;
    look.layer = &layer;
    look.shown = layer.shown && entity.isVisible();
    look.color = ColorOf(entity, layer, context, styles);
    look.linetype = LinetypeOf(entity, layer, context, styles);
    look.lineWeight = WeightOf(entity, layer, context, styles);
    const double own = entity.linetypeScale() > 0 ? entity.linetypeScale() : 1.0;
    look.linetypeScale = own * styles.globalLinetypeScale();
    return look;
}

BlockContext InnerContext(const BlockContext& outer, const EntityLook& reference,
                          const Affine2d& blockToOuter)
{
    BlockContext inner;
    inner.toWorld = outer.toWorld * blockToOuter;
    inner.layerZero = reference.layer;
    inner.byBlockColor = reference.color;
    inner.byBlockLinetype = reference.linetype;
    inner.byBlockWeight = reference.lineWeight;
    inner.depth = outer.depth + 1;
    return inner;
}
