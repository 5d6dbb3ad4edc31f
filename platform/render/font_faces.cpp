#include "platform/render/font_faces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>

#include "platform/db/font_finder.h"
#include "platform/db/text_measure.h"
#include "platform/render/cairo_handles.h"

namespace {

const cairo_user_data_key_t kFaceKey{};

class FaceCache {
public:
    FaceCache()
    {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;
    // The FreeType library stays open: cairo may still hold its faces at exit.

    GlyphFont get(const std::string& fontName)
    {
        const std::lock_guard lock(mutex_);
        const auto [it, added] = fonts_.try_emplace(fontName);
        if (added) it->second = open(fontName);
        return {it->second.face.get(), it->second.emPerHeight};
    }

private:
    struct Entry {
        CairoFontFace face;
        double emPerHeight = 1.0;
    };

    Entry open(const std::string& fontName)
    {
        const auto file = ResolveFontFile(fontName);
        FT_Face ft = nullptr;
        if (file.empty() || !library_ || FT_New_Face(library_, file.c_str(), 0, &ft) != 0) return {};
        Entry entry;
        entry.emPerHeight = EmPerHeight(fontName, ft);
        entry.face.reset(cairo_ft_font_face_create_for_ft_face(ft, 0));
        // The FreeType face lives as long as cairo's face.
        cairo_font_face_set_user_data(entry.face.get(), &kFaceKey, ft,
                                      [](void* face) { FT_Done_Face(static_cast<FT_Face>(face)); });
        return entry;
    }

    // The measured advance of "H" at height 1 against its advance in font units gives the
    // drawing units per font unit that text measurement uses.
    static double EmPerHeight(const std::string& fontName, FT_Face ft)
    {
        const double measured = MeasureLine(fontName, U"H", 1.0).width;
        if (FT_Load_Char(ft, 'H', FT_LOAD_NO_SCALE) != 0) return 1.0;
        const double advance = static_cast<double>(ft->glyph->metrics.horiAdvance);
        if (advance <= 0 || measured <= 0) return 1.0;
        return measured / advance * ft->units_per_EM;
    }

    FT_Library library_ = nullptr;
    std::mutex mutex_;
    std::map<std::string, Entry> fonts_;
};

}  // namespace

GlyphFont FontForStyle(const std::string& fontName)
{
    static FaceCache* cache = new FaceCache;  // never destroyed: cairo's caches outlive statics
    return cache->get(fontName);
}
