/*
 * Measures a line of text from the outlines of its font. MeasureLine resolves the font name to a
 * file, gets the Face from the one shared FontLibrary, and sums scaled glyph advances while
 * tracking the ink's extent. Faces and glyphs are cached in unscaled font units, so one entry
 * serves any text height. When no face is available, Estimate supplies the measure instead.
 */
#include "platform/db/text_measure.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/db/font_finder.h"

namespace {

// A glyph's advance and vertical ink extent in font units.
struct GlyphBox {
    long advance = 0, yMin = 0, yMax = 0;
    bool hasInk = false;
};

// One open font file with the glyphs measured so far.
class Face {
public:
    // Takes ownership of the FreeType face and releases it in the destructor, which is why copying
    // is disabled: two owners would release it twice.
    explicit Face(FT_Face face) : face_(face), capHeight_(CapHeight(face)) {}
    ~Face() { FT_Done_Face(face_); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    double capHeight() const { return capHeight_; }
    // FreeType gives the descender as a negative number when it lies below the baseline; the sign
    // is turned to make it a depth.
    double descender() const { return -static_cast<double>(face_->descender); }

    const GlyphBox& glyph(char32_t c)
    {
        // Each character is loaded once, and a failed load is remembered as an empty box. The
        // returned reference stays valid as the map grows, because unordered_map does not move its
        // elements on rehashing.
        auto [it, added] = glyphs_.try_emplace(c);
        if (added) it->second = Load(face_, c);
        return it->second;
    }

private:
    static GlyphBox Load(FT_Face face, char32_t c)
    {
        // A tab is measured as a space.
        const char32_t shown = c == U'\t' ? U' ' : c;
        if (FT_Load_Char(face, shown, FT_LOAD_NO_SCALE) != 0) return {};
        const FT_Glyph_Metrics& m = face->glyph->metrics;
        // The lower edge follows from the upper one: a bearing of 1400 and a height of 1800 give
        // yMin -400.
        return {m.horiAdvance, m.horiBearingY - m.height, m.horiBearingY, m.height > 0};
    }

    static double CapHeight(FT_Face face)
    {
        // Index 0 means the font has no 'H'. Without this test the substitute glyph would be
        // loaded and its height taken as the cap height.
        if (FT_Get_Char_Index(face, 'H') != 0 && FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0)
            return static_cast<double>(face->glyph->metrics.horiBearingY);
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // The OS/2 table has sCapHeight only from version 2 on. Failing that, 0.7 of the em is
        // used: 700 for 1000 units.
        if (os2 && os2->version >= 2 && os2->sCapHeight > 0) return os2->sCapHeight;
        return 0.7 * face->units_per_EM;
    }

    FT_Face face_;
    double capHeight_;
    std::unordered_map<char32_t, GlyphBox> glyphs_;
};

// The FreeType library, started once, with every face opened so far.
class FontLibrary {
public:
    FontLibrary()
    {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    ~FontLibrary()
    {
        // The faces must be released first: FT_Done_FreeType destroys the library's remaining
        // faces, and the Face destructors would then release them again.
        faces_.clear();
        if (library_) FT_Done_FreeType(library_);
    }

    // The face of a font file; nullptr when it cannot be read (reported once).
    Face* face(const std::filesystem::path& file)
    {
        auto [it, added] = faces_.try_emplace(file.string());
        // A face that could not be opened stays in the map as null, so later calls neither try the
        // file again nor repeat the message.
        if (added) it->second = open(file);
        return it->second.get();
    }

private:
    std::unique_ptr<Face> open(const std::filesystem::path& file)
    {
        // An empty path yields no face and prints no message.
        if (file.empty()) return nullptr;
        FT_Face face = nullptr;
        if (!library_ || FT_New_Face(library_, file.c_str(), 0, &face) != 0) {
            std::cerr << "Font file \"" << file.string()
                      << "\" cannot be read; texts are measured with estimated glyph widths.\n";
            return nullptr;
        }
        return std::make_unique<Face>(face);
    }

    FT_Library library_ = nullptr;
    std::map<std::string, std::unique_ptr<Face>> faces_;
};

FontLibrary& Fonts()
{
    // Created on first use and kept until the program ends, so the caches outlast single calls.
    static FontLibrary library;
    return library;
}

LineMeasure Estimate(std::u32string_view text, double height, double widthFactor)
{
    // Only spaces count as blank here. Four letters at height 2.5 and factor 1 give a width of 8,
    // a top of 2.5 and a descent of 0.5.
    const bool shows = std::ranges::any_of(text, [](char32_t c) { return c != U' '; });
    return {0.8 * height * widthFactor * static_cast<double>(text.size()), 0.0,
            shows ? height : 0.0, 0.2 * height};
}

}  // namespace

LineMeasure MeasureLine(const std::string& fontName, std::u32string_view text, double height,
                        double widthFactor)
{
    Face* face = Fonts().face(ResolveFontFile(fontName));
    if (!face) return Estimate(text, height, widthFactor);
    // Turns font units into drawing units: height 2.8 with a cap height of 1400 gives 0.002, so an
    // advance of 1000 becomes 2. The width factor stretches advances only, not vertical extents.
    const double scale = height / face->capHeight();
    LineMeasure line;
    line.descent = face->descender() * scale;
    bool inked = false;
    for (const char32_t c : text) {
        const GlyphBox& g = face->glyph(c);
        line.width += static_cast<double>(g.advance) * scale * widthFactor;
        // Skipped after the advance is added, so spaces widen the line without touching its ink
        // extent.
        if (!g.hasInk) continue;
        const double bottom = static_cast<double>(g.yMin) * scale;
        const double top = static_cast<double>(g.yMax) * scale;
        // The first inked glyph sets both limits outright; merging with the initial 0 would pull
        // the bottom of a line of raised marks down to the baseline.
        line.bottom = inked ? std::min(line.bottom, bottom) : bottom;
        line.top = inked ? std::max(line.top, top) : top;
        inked = true;
    }
    return line;
}
