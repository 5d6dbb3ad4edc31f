#pragma once

#include <optional>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/db/path2d.h"
#include "platform/render/affine2d.h"

class ZcDbEntity;

// What a paper space viewport shows of the model space: the model point at the centre of its
// rectangle on paper, the model height its height spans, the twist of the view, and the layers
// frozen in it.
struct ViewportView {
    ZcGePoint2d centre;         // on paper
    double width = 0.0, height = 0.0;
    ZcGePoint2d viewCentre;     // in the model
    double viewHeight = 0.0;    // model units
    double twist = 0.0;         // radians, counterclockwise
    std::vector<ZcDbObjectId> frozenLayers;

    // Model coordinates to paper coordinates.
    Affine2d modelToPaper() const;
    // The rectangle on paper.
    Path2d frame() const;
};

bool IsViewport(const ZcDbEntity& entity);

// The view a VIEWPORT opens onto the model space, from its groups or, in R12 files, from its
// MVIEW extended data. Nothing for the paper space's own viewport (id 1 or below), a viewport
// turned off, and one whose size, view height or scale is not a usable number.
std::optional<ViewportView> ReadViewport(const ZcDbEntity& entity);
