#pragma once

#include <QImage>

#include "hosts/studio/view_transform.h"

class EntityIndex;
class ZcDbDatabase;

// A picture of the drawing as a view showed it, or why it could not be drawn.
struct CanvasPicture {
    QImage image;
    ViewTransform view;
    QString error;
};

// Draws the part of the drawing the view shows, the canvas's size, through the renderer; with the
// drawing's index only what lies in the view is walked.
CanvasPicture DrawPicture(const ZcDbDatabase& drawing, const ViewTransform& view, const EntityIndex* index);
