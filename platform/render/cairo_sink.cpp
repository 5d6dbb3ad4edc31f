/*
 * Paints strokes, fills, clips, texts and points on a cairo context it borrows. A path is built
 * under the piece's own matrix and painted under the identity matrix: cairo transforms points as
 * they are added, but line widths and dashes only when it strokes, so those are worked out in
 * canvas units beforehand. Text differs, as its matrix stays set while the glyphs are drawn. Each
 * pushClip needs its popClip, since the two save and restore the cairo state.
 */
#include "platform/render/cairo_sink.h"

#include <algorithm>
#include <cmath>

#include "platform/db/segment2d.h"
#include "platform/render/font_faces.h"
#include "platform/render/linetype_dashes.h"
#include "platform/sys/utf8.h"

namespace {

// Dash patterns shorter than this (canvas units) look like a solid line and draw as one.
constexpr double kShortestVisiblePattern = 3.0;

// cairo_matrix_t has its fields in this same order, the first column before the second.
cairo_matrix_t ToCairo(const Affine2d& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

std::string Utf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) appendUtf8(out, c);
    return out;
}

void SetMatrix(cairo_t* cr, const Affine2d& m)
{
    const cairo_matrix_t matrix = ToCairo(m);
    cairo_set_matrix(cr, &matrix);
}

}  // namespace

CairoSink::CairoSink(cairo_t* cr, const CanvasScale& scale) : cr_(cr), scale_(scale)
{
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted metrics keep advances proportional, as text measurement has them.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    // The context keeps a copy of the options, so they can go at once.
    cairo_font_options_destroy(options);
}

void CairoSink::setColor(ZcCmRgb color, double alpha)
{
    cairo_set_source_rgba(cr_, color.red / 255.0, color.green / 255.0, color.blue / 255.0, alpha);
}

namespace {

// Cairo cuts a huge circle into more pieces than it can handle; at that size an arc on the
// canvas is its chord.
bool DrawableArc(cairo_t* cr, double radius)
{
    constexpr double kLargestRadius = 1e7;  // device units
    // The radius is measured through the current matrix, so the piece's matrix must be set when
    // this is called.
    double dx = radius, dy = 0.0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::hypot(dx, dy) < kLargestRadius;
}

}  // namespace

void CairoSink::appendPath(const Path2d& path, bool segmentBySegment)
{
    const int count = SegmentCount(path);
    if (count == 0) return;
    cairo_move_to(cr_, path.vertices[0].point.x, path.vertices[0].point.y);
    for (int i = 0; i < count; ++i) {
        const PathSegment s = SegmentAt(path, i);
        // A subpath for each segment makes cairo start the dash pattern anew at every vertex.
        if (segmentBySegment) cairo_move_to(cr_, s.start.x, s.start.y);
        if (const auto arc = ArcOf(s); arc && DrawableArc(cr_, arc->radius)) {
            // cairo_arc runs towards larger angles and cairo_arc_negative towards smaller ones;
            // the wrong one would draw the rest of the circle instead.
            const double end = arc->startAngle + arc->sweep;
            (arc->sweep > 0 ? cairo_arc : cairo_arc_negative)(cr_, arc->centre.x, arc->centre.y,
                                                               arc->radius, arc->startAngle, end);
        } else {
            cairo_line_to(cr_, s.end.x, s.end.y);
        }
    }
    // With a subpath for each segment, closing would only lead back to the start of the last one.
    if (path.closed && !segmentBySegment) cairo_close_path(cr_);
}

void CairoSink::setDashes(const Pen& pen, double lengthScale, double lineWidth)
{
    const StrokeDashes dashes = ToStrokeDashes(pen.dashes, pen.dashScale * lengthScale,
                                               lineWidth, kShortestVisiblePattern);
    // An empty list turns dashing off, which also clears the pattern of the stroke before.
    cairo_set_dash(cr_, dashes.lengths.data(), static_cast<int>(dashes.lengths.size()),
                   dashes.offset);
}

void CairoSink::stroke(const Path2d& path, const Affine2d& toWorld, const Pen& pen)
{
    const Affine2d toCanvas = scale_.worldToCanvas * toWorld;
    const double lengthScale = toCanvas.lengthScale();
    // A pen width grows with the zoom, a lineweight does not: 0.25 mm at 96 / 25.4 units per mm is
    // about 0.94 canvas units, which a thinnest line of 1.0 then raises to 1.0.
    const double width = pen.width > 0 ? pen.width * lengthScale : pen.weightMm * scale_.unitsPerMm;
    const double lineWidth = std::max(width, scale_.thinnestLine);
    setDashes(pen, lengthScale, lineWidth);
    SetMatrix(cr_, toCanvas);
    const bool dashed = !pen.dashes.empty();
    appendPath(path, dashed && !pen.patternOverVertices);
    cairo_identity_matrix(cr_);
    setColor(pen.color);
    cairo_set_line_width(cr_, lineWidth);
    // Wide polylines end square and meet mitred, as CAD fills them; thin lines are round.
    const bool band = pen.width > 0;
    cairo_set_line_cap(cr_, band ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, band ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
}

void CairoSink::appendLoops(std::span<const Path2d> loops, const Affine2d& toWorld, FillRule rule)
{
    SetMatrix(cr_, scale_.worldToCanvas * toWorld);
    for (const auto& loop : loops) {
        appendPath(loop, false);
        cairo_close_path(cr_);
    }
    cairo_identity_matrix(cr_);
    cairo_set_fill_rule(cr_, rule == FillRule::kEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                         : CAIRO_FILL_RULE_WINDING);
}

void CairoSink::fill(std::span<const Path2d> loops, const Affine2d& toWorld, ZcCmRgb color,
                     FillRule rule)
{
    appendLoops(loops, toWorld, rule);
    setColor(color);
    cairo_fill(cr_);
}

void CairoSink::pushClip(std::span<const Path2d> loops, const Affine2d& toWorld, FillRule rule)
{
    // cairo_clip can only narrow the clip in force, so this save is what lets popClip widen it
    // again.
    cairo_save(cr_);
    appendLoops(loops, toWorld, rule);
    cairo_clip(cr_);
}

void CairoSink::popClip() { cairo_restore(cr_); }

void CairoSink::text(const TextRun& run)
{
    const Affine2d toCanvas = scale_.worldToCanvas * run.toWorld;
    // Compares the height on the canvas: a text 2.5 high at 2 canvas units per drawing unit counts
    // as 5. With smallestText at 0, no text of positive height becomes a bar.
    if (run.height * toCanvas.lengthScale() < scale_.smallestText) {
        SetMatrix(cr_, toCanvas);
        cairo_rectangle(cr_, 0, 0, run.width, run.height);
        cairo_identity_matrix(cr_);
        setColor(run.color, 0.4);
        cairo_fill(cr_);
        return;
    }
    const GlyphFont font = FontForStyle(run.fontName);
    // Glyph space runs y down.
    SetMatrix(cr_, toCanvas * Affine2d::scaling(1.0, -1.0));
    if (font.face) {
        cairo_set_font_face(cr_, font.face);
        cairo_set_font_size(cr_, run.height * font.emPerHeight);
    } else {
        cairo_select_font_face(cr_, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        // The font size is larger than the text height: a height of 7.2 asks for size 10.
        cairo_set_font_size(cr_, run.height / 0.72);
    }
    setColor(run.color);
    cairo_move_to(cr_, 0, 0);
    cairo_show_text(cr_, Utf8(run.text).c_str());
    // cairo_show_text leaves a current point behind the last glyph; clearing it keeps it out of
    // the next piece's path.
    cairo_new_path(cr_);
    cairo_identity_matrix(cr_);
}

void CairoSink::point(const ZcGePoint2d& world, ZcCmRgb color)
{
    const ZcGePoint2d p = scale_.worldToCanvas.apply(world);
    // Set in canvas units, so a point keeps its size at any zoom: 2 units for a thinnest line of
    // 1.0.
    const double size = 2.0 * scale_.thinnestLine;
    cairo_rectangle(cr_, p.x - size / 2, p.y - size / 2, size, size);
    setColor(color);
    cairo_fill(cr_);
}
