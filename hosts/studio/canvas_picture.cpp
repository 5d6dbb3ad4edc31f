/*
 * Renders the part of a drawing that a view shows and hands it over as a QImage. The picture
 * carries the view it was drawn for; on failure the image stays null and the error text is set.
 */
#include "hosts/studio/canvas_picture.h"

#include "platform/render/renderer.h"

CanvasPicture DrawPicture(const ZcDbDatabase& drawing, const ViewTransform& view, const EntityIndex* index)
{
    RenderOptions options;
    options.window = view.Window();
    options.width = view.width;
    options.height = view.height;
    options.index = index;
    CanvasPicture picture{{}, view, {}};
    const Expected<RenderedImage> rendered = RenderImage(drawing, options);
    if (!rendered.ok()) {
        picture.error = QString::fromStdString(rendered.error().text());
        return picture;
    }
    cairo_surface_t* surface = rendered->image.get();
    cairo_surface_flush(surface);
    // This QImage only refers to cairo's pixels, using cairo's own row stride; the flush above
    // completes pending drawing before they are read.
    const QImage borrowed(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                          cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
                          QImage::Format_RGB32);
    picture.image = borrowed.copy();  // the surface goes with the rendered image
    return picture;
}
