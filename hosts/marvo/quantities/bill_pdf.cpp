/*
 * Draws a bill table as a PDF with cairo, as many landscape pages as the lines need. Measure runs
 * first and fixes one Layout, column widths and text size, for the whole document; DrawPageHead
 * and DrawLine then place everything by it. The drawing functions share the context's current font
 * and colour, so their order matters: the page head leaves the row font set, and each line leaves
 * the colour black. The bytes go to the caller's SafeSave, which the caller commits.
 */
#include "hosts/marvo/quantities/bill_pdf.h"

#include <cairo-pdf.h>

#include <algorithm>

#include "platform/render/cairo_handles.h"
#include "platform/render/cairo_output.h"
#include "platform/render/font_faces.h"
#include "platform/sys/safe_save.h"

namespace {

// A4 landscape, in points.
constexpr double kPageWidth = 842.0;
constexpr double kPageHeight = 595.0;
constexpr double kMargin = 36.0;
constexpr double kTitleSize = 16.0;
constexpr double kLargestTextSize = 9.0;
constexpr double kCellPadding = 4.0;
constexpr double kLineSpacing = 1.6;  // row height per text size

// The installation's font, which the plans' texts use too.
constexpr const char* kFontName = "Sevrata.ttf";

// Measuring and drawing both set their font here, so the widths measured belong to the face that
// is drawn. Without the installation's font, both fall back to cairo's sans.
void UseFont(cairo_t* cr, double size)
{
    const GlyphFont font = FontForStyle(kFontName);
    if (font.face)
        cairo_set_font_face(cr, font.face);
    else
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The advance, unlike the ink width, counts leading and trailing spaces.
    return extents.x_advance;
}

// Column widths at the largest text size, and the text size that fits them on the page.
struct Layout {
    std::array<double, kBillColumns> widths{};
    double textSize = kLargestTextSize;
    double rowHeight() const { return textSize * kLineSpacing; }
};

// Finds the widest text of each column, the column title included, at the largest size, then
// shrinks widths and text by one factor if the sum exceeds the 770 points between the margins.
// Columns adding up to 1100 give a factor of 0.7 and a text size of 6.3; a narrower table keeps
// size 9 and is not stretched.
Layout Measure(cairo_t* cr, const BillTable& table)
{
    Layout layout;
    UseFont(cr, kLargestTextSize);
    auto widen = [&](const BillCells& cells) {
        for (std::size_t i = 0; i < kBillColumns; ++i)
            layout.widths[i] = std::max(layout.widths[i], TextWidth(cr, cells[i]) + 2 * kCellPadding);
    };
    widen(table.columns);
    for (const BillLine& line : table.lines) widen(line.cells);
    double total = 0.0;
    for (const double w : layout.widths) total += w;
    // The padding makes each column at least 8 points wide, so the total is never zero, even when
    // the cells are empty.
    const double shrink = std::min(1.0, (kPageWidth - 2 * kMargin) / total);
    layout.textSize *= shrink;
    for (double& w : layout.widths) w *= shrink;
    return layout;
}

// Expects the font to be set to layout.textSize already, since the width that aligns a number to
// the right is measured with the current font.
void DrawCells(cairo_t* cr, const Layout& layout, const BillCells& cells, double y)
{
    double x = kMargin;
    for (std::size_t i = 0; i < kBillColumns; ++i) {
        const double width = TextWidth(cr, cells[i]);
        const double left = kBillColumnTable[i].number ? x + layout.widths[i] - kCellPadding - width
                                                       : x + kCellPadding;
        // cairo places text by its baseline, here 0.45 of the text size above the row's bottom
        // edge: 4.05 points in a row of 14.4.
        cairo_move_to(cr, left, y + layout.rowHeight() - layout.textSize * 0.45);
        cairo_show_text(cr, cells[i].c_str());
        x += layout.widths[i];
    }
}

void Rule(cairo_t* cr, const Layout& layout, double y)
{
    double right = kMargin;
    for (const double w : layout.widths) right += w;
    cairo_move_to(cr, kMargin, y);
    cairo_line_to(cr, right, y);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
}

// The title, the subtitle and the column titles; returns where the rows start.
double DrawPageHead(cairo_t* cr, const Layout& layout, const BillTable& table,
                    const std::string& subtitle)
{
    UseFont(cr, kTitleSize);
    cairo_move_to(cr, kMargin, kMargin + kTitleSize);
    cairo_show_text(cr, table.title.c_str());
    UseFont(cr, kLargestTextSize);
    cairo_move_to(cr, kMargin, kMargin + kTitleSize + 2 * kLargestTextSize);
    cairo_show_text(cr, subtitle.c_str());
    const double top = kMargin + kTitleSize + 3 * kLargestTextSize;
    // Set last, because the rows that follow are drawn in this font.
    UseFont(cr, layout.textSize);
    DrawCells(cr, layout, table.columns, top);
    Rule(cr, layout, top + layout.rowHeight());
    return top + layout.rowHeight();
}

void DrawLine(cairo_t* cr, const Layout& layout, const BillLine& line, double y)
{
    if (line.kind == LineKind::kTotal) {
        double width = 0.0;
        for (const double w : layout.widths) width += w;
        // The grey band goes down before the text, which it would otherwise cover.
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_rectangle(cr, kMargin, y, width, layout.rowHeight());
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, line.kind == LineKind::kFinding ? 0.6 : 0.0, 0.0, 0.0);
    DrawCells(cr, layout, line.cells, y);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
}

}  // namespace

Error WriteBillPdf(const BillTable& table, const std::string& subtitle, SafeSave& out)
{
    CairoSurface surface(cairo_pdf_surface_create_for_stream(WriteToSafeSave, &out, kPageWidth,
                                                             kPageHeight));
    CairoContext cr(cairo_create(surface.get()));
    const Layout layout = Measure(cr.get(), table);
    double y = DrawPageHead(cr.get(), layout, table, subtitle);
    for (const BillLine& line : table.lines) {
        // Tested before drawing, so no row runs into the bottom margin. At size 9 the rows start
        // at 93.4 and must end by 559, which leaves room for 32 of them.
        if (y + layout.rowHeight() > kPageHeight - kMargin) {
            cairo_show_page(cr.get());
            y = DrawPageHead(cr.get(), layout, table, subtitle);
        }
        DrawLine(cr.get(), layout, line, y);
        y += layout.rowHeight();
    }
    // Emits the last page; a table without lines still gives one page with its head.
    cairo_show_page(cr.get());
    cr.reset();
    // Finishing writes the remaining PDF data through WriteToSafeSave, so the status is read only
    // afterwards.
    cairo_surface_finish(surface.get());
    return CairoOutputProblem(out, cairo_surface_status(surface.get()));
}
