/*
 * Draws one layout of a drawing as a PNG, SVG or PDF picture. CheckRequest rejects unusable
 * options and finds the layout, then a Job plans the view and paints it through a cairo context.
 * When nothing gives the area, planning first walks the layout to measure it. PNG is painted into
 * memory and then encoded, while the vector formats stream into a SafeSave as cairo produces them.
 * In both cases the file is committed last, so an error before that is returned without a commit.
 */
#include "platform/render/renderer.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <strings.h>

#include <algorithm>
#include <sstream>

#include "platform/db/database.h"
#include "platform/db/object.h"
#include "platform/render/block_nesting.h"
#include "platform/render/cairo_output.h"
#include "platform/render/cairo_sink.h"
#include "platform/render/canvas_view.h"
#include "platform/render/drawing_styles.h"
#include "platform/render/entity_index.h"
#include "platform/render/paper_layouts.h"
#include "platform/render/png_writer.h"
#include "platform/render/progress_line.h"
#include "platform/sys/safe_save.h"

namespace {

// What differs between the formats. Sizes and line widths are in canvas units, which are pixels
// for PNG and SVG and points for PDF.
struct FormatTraits {
    PictureFormat format;
    const char* extension;
    double unitsPerMm;       // pixels at 96 per inch, or points
    double defaultLongSide;  // 2000 pixels, or the long side of A3
    double largestSide;
    double thinnestLine;
};

// About 3.78 pixels and 2.83 points to the millimetre.
constexpr double kPixelsPerMm = 96.0 / 25.4, kPointsPerMm = 72.0 / 25.4;
// Texts smaller than this (pixels) are unreadable blots on a screen picture.
constexpr double kSmallestLegiblePixels = 2.0;
// The long side for PDF comes to 420 * 72 / 25.4, about 1190.6 points, and its thinnest line to
// about 0.28 points.
constexpr FormatTraits kFormats[] = {
    {PictureFormat::kPng, ".png", kPixelsPerMm, 2000.0, 32000.0, 1.0},
    {PictureFormat::kSvg, ".svg", kPixelsPerMm, 2000.0, 32000.0, 1.0},
    {PictureFormat::kPdf, ".pdf", kPointsPerMm, 420.0 * kPointsPerMm, 14400.0, 0.1 * kPointsPerMm},
};

// Canvas units per millimetre on paper: PNG pixels at the asked resolution; a sheet in SVG is
// measured in points, as PDF is.
double UnitsPerMm(const FormatTraits& traits, const RenderOptions& options)
{
    // At 300 dpi this is about 11.81 pixels per millimetre; the table's value for PNG is not used
    // here.
    if (traits.format == PictureFormat::kPng) return options.dpi / 25.4;
    if (traits.format == PictureFormat::kSvg && options.paper) return kPointsPerMm;
    return traits.unitsPerMm;
}

const FormatTraits& TraitsOf(PictureFormat format)
{
    // The result of the search is dereferenced unchecked, so each PictureFormat needs a row in
    // kFormats.
    return *std::ranges::find(kFormats, format, &FormatTraits::format);
}

// Extents leave this much room around the drawing, as a share of its size.
constexpr double kMargin = 0.02;

Box2d WithMargin(Box2d box)
{
    // Padding an empty box would turn it into one that claims an area.
    if (box.empty) return box;
    // The longer side sets the padding for both directions: a box of 100 x 50 grows by 2 on each
    // side to 104 x 54.
    const double pad = std::max(box.width(), box.height()) * kMargin;
    return {box.minX - pad, box.minY - pad, box.maxX + pad, box.maxY + pad, false};
}

// Antialiasing paints up to this far (canvas units) beyond a shape's edge.
constexpr double kAntialiasPixels = 2.0;

// The drawing's box that a box of the canvas shows.
Box2d CanvasToWorld(const CanvasView& view, const Box2d& canvas)
{
    // Applies the inverse of worldToCanvas to all four corners, because a flip or rotation changes
    // which corner is the smallest. With xx = 2, yy = -2, y0 = 100 and the other terms 0, the
    // canvas point (10, 20) gives dy = -80 and det = -4, hence the drawing point (5, 40). The
    // matrix must be invertible.
    const Affine2d& m = view.worldToCanvas;
    const double det = m.determinant();
    Box2d world;
    for (const double x : {canvas.minX, canvas.maxX})
        for (const double y : {canvas.minY, canvas.maxY}) {
            const double dx = x - m.x0, dy = y - m.y0;
            world.add({(m.yy * dx - m.xy * dy) / det, (m.xx * dy - m.yx * dx) / det});
        }
    return world;
}

// Draws the layout once or twice (measuring first when neither a window nor the layout's sheet
// gives the area), with one progress line over both passes.
class Job {
public:
    // The initialiser of passes_ calls givenArea(), which reads options_ and layout_, so those
    // members must stay declared before it. The drawing and the options are held by reference and
    // must outlive the Job.
    Job(const ZcDbDatabase& db, const RenderOptions& options, const DrawnLayout& layout)
        : db_(db),
          options_(options),
          layout_(layout),
          styles_(db, options.background == Background::kBlack ? ZcCmRgb{255, 255, 255}
                                                               : ZcCmRgb{0, 0, 0}),
          progress_(options.progress, options.progressLabel),
          passes_(givenArea() ? 1 : 2)
    {
    }

    // Must run before paint(), which needs the view it returns. Without a given area it uses up
    // pass 0 for measuring.
    Expected<CanvasView> plan(const FormatTraits& traits)
    {
        ViewRequest request;
        const double unitsPerMm = UnitsPerMm(traits, options_);
        request.area = givenArea() ? *givenArea() : WithMargin(measure());
        request.width = options_.width;
        request.height = options_.height;
        request.scale = options_.scale;
        request.unitsPerMm = unitsPerMm;
        request.defaultLongSide = traits.defaultLongSide;
        request.largestSide = traits.largestSide;
        if (options_.paper) {
            // The page goes to FitView in canvas units: an A4 width of 210 mm is about 595.3
            // points in a PDF.
            request.pageWidth = options_.paper->widthMm * unitsPerMm;
            request.pageHeight = options_.paper->heightMm * unitsPerMm;
            request.margin = options_.marginMm * unitsPerMm;
        }
        return FitView(request);
    }

    SkippedKinds paint(cairo_t* cr, const CanvasView& view, const FormatTraits& traits)
    {
        const ZcCmRgb paper = options_.background == Background::kBlack ? ZcCmRgb{0, 0, 0}
                                                                          : ZcCmRgb{255, 255, 255};
        // The background is painted first, over the whole surface, since the entities go on top of
        // it.
        cairo_set_source_rgb(cr, paper.red / 255.0, paper.green / 255.0, paper.blue / 255.0);
        cairo_paint(cr);
        const bool raster = traits.format == PictureFormat::kPng;
        // Only the PNG has a legibility limit, as its pixels are fixed; a vector picture can be
        // enlarged.
        CairoSink sink(cr, {view.worldToCanvas, UnitsPerMm(traits, options_), traits.thinnestLine,
                            raster ? kSmallestLegiblePixels : 0.0});
        DrawingWalker walker(styles_, sink);
        // The last pass paints: index 0 when the area was given, 1 after a measuring pass.
        walk(walker, passes_ - 1, cullingArea(view, traits));
        return walker.skipped();
    }

private:
    // The window, the part of the drawing a sheet holds around the centre at the scale, or the
    // sheet of a paper space layout.
    std::optional<Box2d> givenArea() const
    {
        // A window comes before everything else. The sheet counts only with a centre and a
        // positive scale; otherwise the layout's limits decide, and they may be absent.
        if (options_.window) return options_.window;
        if (!options_.centre || !options_.paper || !(options_.scale > 0)) return layout_.limits;
        // Half the sheet without its margin, in drawing units: 210 mm with a margin of 10 at a
        // scale of 100 gives (105 - 10) * 100 = 9500 to each side of the centre.
        const double halfWidth = (options_.paper->widthMm / 2 - options_.marginMm) * options_.scale;
        const double halfHeight = (options_.paper->heightMm / 2 - options_.marginMm) * options_.scale;
        const ZcGePoint2d& c = *options_.centre;
        return Box2d{c.x - halfWidth, c.y - halfHeight, c.x + halfWidth, c.y + halfHeight, false};
    }

    // Uses the same walker and styles as painting, with a sink that gathers a box instead of
    // drawing. The whole layout is walked here, without culling.
    Box2d measure()
    {
        ExtentsSink sink;
        DrawingWalker walker(styles_, sink);
        walk(walker, 0);
        return sink.box();
    }

    // The part of the drawing the canvas shows, grown by what a stroke may paint beyond its path
    // (half the widest lineweight, the thinnest line and antialiasing); nullopt when the whole
    // layout is walked.
    std::optional<Box2d> cullingArea(const CanvasView& view, const FormatTraits& traits) const
    {
        // Culling needs both an index and a window, and is for the model space only.
        if (!options_.index || !options_.window || layout_.paperSpace) return std::nullopt;
        // The padding is in canvas units. For a PDF whose widest lineweight is 2 mm it is 2.83 +
        // 0.28 + 2, about 5.1 points.
        const double pad = options_.index->widestLineweightMm() * UnitsPerMm(traits, options_) / 2 +
                           traits.thinnestLine + kAntialiasPixels;
        return CanvasToWorld(view, {-pad, -pad, view.width + pad, view.height + pad, false});
    }

    void walk(DrawingWalker& walker, int pass, const std::optional<Box2d>& cull = std::nullopt)
    {
        // A culling area is only ever set when an index is present, so the pointer is not tested
        // again.
        if (cull)
            walker.drawEntities(options_.index->query(*cull), reporter(pass));
        else if (layout_.paperSpace)
            walker.drawPaperLayout(layout_.blockId, db_.modelSpaceId(), reporter(pass));
        else
            walker.drawLayout(layout_.blockId, reporter(pass));
    }

    // Folds the passes into one count: 50 of 100 in the second of two passes reports 150 of 200,
    // or 75 percent. The callback captures this Job and must not outlive it.
    std::function<void(std::size_t, std::size_t)> reporter(int pass)
    {
        return [this, pass](std::size_t done, std::size_t total) {
            progress_.update(done + total * pass, total * passes_);
        };
    }

    const ZcDbDatabase& db_;
    const RenderOptions& options_;
    DrawnLayout layout_;
    DrawingStyles styles_;
    ProgressLine progress_;
    int passes_;
};

// The layout to draw, or why the drawing cannot be drawn with the options.
Expected<DrawnLayout> CheckRequest(const ZcDbDatabase& db, const RenderOptions& options)
{
    // Written as a negated test so that a NaN size is refused as well.
    if (options.window && !(options.window->width() > 0 && options.window->height() > 0))
        return Error("the window has no area");
    // With the default margin of 10 mm, a sheet 20 mm wide is already refused.
    if (options.paper && (options.paper->widthMm <= 2 * options.marginMm || options.paper->heightMm <= 2 * options.marginMm))
        return Error("the sheet leaves no room inside its margin");
    // Comes before a Job exists, so a drawing with a nesting problem is never walked.
    if (Error error = BlockNestingProblem(db); error.failed()) return error;
    return FindLayout(db, options.layout);
}

Error WriteError(const std::filesystem::path& file, const Error& why)
{
    return Error("cannot write \"" + file.string() + "\": " + why.message());
}

// Looks at both the file's state and cairo's status, and adds the file name only when there is a
// problem.
Error SurfaceError(cairo_surface_t* surface, const SafeSave& out, const std::filesystem::path& file)
{
    const Error problem = CairoOutputProblem(out, cairo_surface_status(surface));
    return problem.failed() ? WriteError(file, problem) : problem;
}

// The surface keeps the address of out and writes to it until it is finished, so out must outlive
// the surface.
CairoSurface VectorSurface(PictureFormat format, SafeSave& out, const CanvasView& view)
{
    // A view without a sheet has no page size, and the canvas itself becomes the page.
    const double width = view.pageWidth > 0 ? view.pageWidth : view.width;
    const double height = view.pageHeight > 0 ? view.pageHeight : view.height;
    if (format == PictureFormat::kSvg)
        return CairoSurface(cairo_svg_surface_create_for_stream(WriteToSafeSave, &out, width, height));
    return CairoSurface(cairo_pdf_surface_create_for_stream(WriteToSafeSave, &out, width, height));
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& file)
{
    // The extension includes its dot, as the table's entries do, so "plan.PNG" matches ".png".
    const std::string extension = file.extension().string();
    for (const auto& traits : kFormats)
        if (strcasecmp(extension.c_str(), traits.extension) == 0) return traits.format;
    return std::nullopt;
}

Expected<RenderedImage> RenderImage(const ZcDbDatabase& db, const RenderOptions& options)
{
    const ZcDbViewReading reading;
    const Expected<DrawnLayout> layout = CheckRequest(db, options);
    if (!layout.ok()) return layout.error();
    const FormatTraits& traits = TraitsOf(PictureFormat::kPng);
    Job job(db, options, *layout);
    const Expected<CanvasView> view = job.plan(traits);
    if (!view.ok()) return view.error();
    RenderedImage rendered;
    rendered.report.width = view->width;
    rendered.report.height = view->height;
    // This format has no alpha channel, so WritePng writes the picture as three-channel RGB.
    rendered.image.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, view->width, view->height));
    // cairo reports a failed creation through the status of the surface, not through a null
    // pointer.
    if (cairo_surface_status(rendered.image.get()) != CAIRO_STATUS_SUCCESS)
        return Error("no memory for a picture of " + std::to_string(view->width) + " x " +
                     std::to_string(view->height) + " pixels");
    const CairoContext cr(cairo_create(rendered.image.get()));
    rendered.report.skipped = job.paint(cr.get(), *view, traits);
    return rendered;
}

Expected<RenderReport> RenderDrawing(const ZcDbDatabase& db, const std::filesystem::path& file,
                                     const RenderOptions& options)
{
    const ZcDbViewReading reading;
    const auto format = PictureFormatOf(file);
    if (!format)
        return Error("\"" + file.string() + "\": the picture must be a .png, .svg or .pdf file");
    // The PNG branch leaves the layout check and the planning to RenderImage, and the file to
    // WritePng.
    if (*format == PictureFormat::kPng) {
        const Expected<RenderedImage> rendered = RenderImage(db, options);
        if (!rendered.ok()) return rendered.error();
        if (Error error = WritePng(rendered->image.get(), file); error.failed()) return error;
        return rendered->report;
    }
    const Expected<DrawnLayout> layout = CheckRequest(db, options);
    if (!layout.ok()) return layout.error();
    const FormatTraits& traits = TraitsOf(*format);
    Job job(db, options, *layout);
    const Expected<CanvasView> view = job.plan(traits);
    if (!view.ok()) return view.error();
    RenderReport report;
    report.width = view->width;
    report.height = view->height;
    // Opened only once the layout and the view are settled. Being declared before the surface, it
    // is also destroyed after it.
    SafeSave out(file);
    const CairoSurface surface = VectorSurface(*format, out, *view);
    if (Error error = SurfaceError(surface.get(), out, file); error.failed()) return error;
    {
        // The context lives in its own block so that it is released before the surface is
        // finished.
        const CairoContext cr(cairo_create(surface.get()));
        report.skipped = job.paint(cr.get(), *view, traits);
    }
    // Finishing makes cairo write out what it still holds. It has to come before the second check
    // and the commit, or late write errors would be missed and the file would be incomplete.
    cairo_surface_finish(surface.get());
    if (Error error = SurfaceError(surface.get(), out, file); error.failed()) return error;
    if (const Error problem = out.commit(); problem.failed()) return WriteError(file, problem);
    return report;
}

std::string SkippedSummary(const SkippedKinds& skipped)
{
    std::size_t total = 0;
    std::ostringstream kinds;
    for (const auto& [kind, count] : skipped) {
        // The running total doubles as the flag for the separator: it is still 0 at the first
        // kind.
        kinds << (total ? ", " : "") << count << ' ' << kind;
        total += count;
    }
    if (total == 0) return {};
    return "Skipped " + std::to_string(total) + (total == 1 ? " entity" : " entities") +
           " without a picture: " + kinds.str();
}
