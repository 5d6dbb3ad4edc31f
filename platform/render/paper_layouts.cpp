/*
 * Finds the block that holds a layout's entities, given the layout's name. FindLayout answers for
 * the model space directly, then searches the layout dictionary, and falls back on the database's
 * single paper space when the dictionary is missing or empty. ReadLayoutObject takes the block and
 * the limits from the LAYOUT object's tags. Failures come back as an Error, and an unknown name is
 * answered with the names that exist.
 */
#include "platform/render/paper_layouts.h"

#include <strings.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/db/carried_object.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/handle.h"
#include "platform/db/object_pointer.h"

namespace {

constexpr const char* kModel = "Model";
constexpr const char* kR12PaperSpace = "Layout1";

// Layout names are compared without regard to case, for ASCII letters at least.
bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

DrawnLayout Space(ZcDbObjectId blockId, bool paperSpace)
{
    DrawnLayout drawn;
    drawn.blockId = blockId;
    drawn.paperSpace = paperSpace;
    return drawn;
}

// The entries of the drawing's layout dictionary: name and LAYOUT object.
std::vector<ZcDbDictionary::Entry> LayoutEntries(const ZcDbDatabase& db)
{
    ZcDbObjectPointer<ZcDbDictionary> named(db.namedObjectsDictionaryId(), ZcDb::kForRead);
    ZcDbObjectId layoutsId;
    // A drawing without the dictionary is not an error here: the empty result sends FindLayout to
    // its fallback.
    if (!named || named->getAt("ACAD_LAYOUT", layoutsId) != Zcad::eOk) return {};
    ZcDbObjectPointer<ZcDbDictionary> layouts(layoutsId, ZcDb::kForRead);
    if (!layouts) return {};
    return layouts->entries();
}

// The paper space a LAYOUT object names (group 330 of its layout part) and its limits (10, 11).
DrawnLayout ReadLayoutObject(const ZcDbDatabase& db, ZcDbObjectId layoutId)
{
    DrawnLayout drawn = Space({}, true);
    ZcDbObjectPointer<ZcDbCarriedObject> layout(layoutId, ZcDb::kForRead);
    if (!layout) return drawn;
    bool layoutPart = false;
    double x0 = NAN, y0 = NAN, x1 = NAN, y1 = NAN;
    for (const auto& t : layout->carriedTags()) {
        const char* value = t.tag.value.data();
        // The same group codes mean other things in other parts of the object; a 330 before the
        // first part, for one, names the owner. Each 100 therefore switches reading on or off.
        if (t.tag.code == 100) layoutPart = t.tag.value == "AcDbLayout";
        if (!layoutPart) continue;
        switch (t.tag.code) {
        case 10: x0 = std::strtod(value, nullptr); break;
        case 20: y0 = std::strtod(value, nullptr); break;
        case 11: x1 = std::strtod(value, nullptr); break;
        case 21: y1 = std::strtod(value, nullptr); break;
        case 330:
            if (const auto handle = ZcDbHandle::fromText(t.tag.value)) db.getObjectId(drawn.blockId, *handle);
            break;
        default: break;
        }
    }
    // NaN and infinities fail these too.
    if (x1 - x0 > 0 && y1 - y0 > 0 && std::isfinite(x1 - x0) && std::isfinite(y1 - y0))
        drawn.limits = Box2d{x0, y0, x1, y1, false};
    return drawn;
}

Error NoSuchLayout(const std::string& name, const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    return Error("layout \"" + name + "\" is not in the drawing; it has " + list);
}

}  // namespace

Expected<DrawnLayout> FindLayout(const ZcDbDatabase& db, const std::string& name)
{
    // Handled before the dictionary is read, so the model space is found even in a drawing without
    // layouts.
    if (SameName(name, kModel)) return Space(db.modelSpaceId(), false);
    const std::vector<ZcDbDictionary::Entry> entries = LayoutEntries(db);
    if (entries.empty()) {
        const bool paperSpace = !db.paperSpaceId().isNull();
        // Without layout entries the paper space has no name of its own, so it answers to this
        // fixed one, which the error message also offers.
        if (paperSpace && SameName(name, kR12PaperSpace)) return Space(db.paperSpaceId(), true);
        return NoSuchLayout(name, paperSpace ? std::vector<std::string>{kModel, kR12PaperSpace}
                                             : std::vector<std::string>{kModel});
    }
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        // The names passed over are kept for the message: if the loop ends without a match, they
        // are the whole dictionary.
        if (!SameName(entry.key, name)) {
            names.push_back(entry.key);
            continue;
        }
        DrawnLayout drawn = ReadLayoutObject(db, entry.id);
        // The block stays null when the object could not be opened or gave no block. The model
        // space is refused too, since the result is marked as paper space.
        if (drawn.blockId.isNull() || drawn.blockId == db.modelSpaceId())
            return Error("layout \"" + entry.key + "\" names no paper space block");
        return drawn;
    }
    return NoSuchLayout(name, names);
}
