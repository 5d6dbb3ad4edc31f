#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/render/cairo_handles.h"
#include "platform/render/drawing_walker.h"
#include "platform/render/extents_sink.h"
#include "platform/sys/error.h"

class EntityIndex;
class ZcDbDatabase;

enum class PictureFormat { kPng, kSvg, kPdf };
// By the file's extension (.png, .svg, .pdf, any case); nullopt for others.
std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& file);

enum class Background { kWhite, kBlack };

// A sheet of paper in millimetres.
struct PaperSize {
    double widthMm = 0.0, heightMm = 0.0;
};

struct RenderOptions {
    std::optional<Box2d> window;  // drawing units; the drawing's extents when absent
    // With a sheet and a scale and no window: the drawing point in the middle of the sheet.
    std::optional<ZcGePoint2d> centre;
    // The page is this sheet; the drawing goes inside its margin. PDF and SVG in points.
    std::optional<PaperSize> paper;
    double marginMm = 10.0;
    double dpi = 96.0;            // PNG pixels per inch
    int width = 0, height = 0;    // pixels (points for PDF); 0: from the scale or the default
    double scale = 0.0;           // drawing units per millimetre on paper; 0: fit the size
    Background background = Background::kWhite;
    // "Model", or a paper space layout by name (any case): its sheet, its viewports showing the
    // model space. Its limits are the area when no window is given.
    std::string layout = "Model";
    std::ostream* progress = nullptr;  // where a progress line goes on long drawings
    std::string progressLabel = "Rendering";
    // With a window on the model space, only the entities the index finds in view are walked;
    // the picture is the same as without it. It must be built from the drawing as it is now.
    const EntityIndex* index = nullptr;
};

// What a picture drawn shows.
struct RenderReport {
    int width = 0, height = 0;
    SkippedKinds skipped;
};

// Draws the drawing's layout into a picture file of the format its extension names.
Expected<RenderReport> RenderDrawing(const ZcDbDatabase& db, const std::filesystem::path& file,
                                     const RenderOptions& options);

struct RenderedImage {
    CairoSurface image;
    RenderReport report;
};
// The same into an image in memory (for previews and tests).
Expected<RenderedImage> RenderImage(const ZcDbDatabase& db, const RenderOptions& options);

// "Skipped 3 entities without a picture: 2 DIMENSION, 1 VIEWPORT"; empty when none were.
std::string SkippedSummary(const SkippedKinds& skipped);
