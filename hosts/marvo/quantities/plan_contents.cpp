/*
 * Reads a drawing into plain lists of descriptions and elements that can be used without opening
 * its objects again. CollectModelSpace first sorts the block references of model space into the
 * two lists and notes the place of descriptions and named elements by handle. TieGroups then goes
 * through the groups and uses those handles to link each element to its descriptions and to give
 * the descriptions the lengths of their marking lines. The second step finds nothing unless the
 * first has run. Objects that cannot be opened are passed over without an error.
 */
#include "hosts/marvo/quantities/plan_contents.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/curve.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/hatch.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/ge/extents.h"

namespace {

// How the commands name the blocks of the elements they insert.
struct ElementPattern {
    ElementKind kind;
    std::string_view name;
    bool prefix;  // the name starts with it; otherwise it is the whole name
};
// Compared with regard to case. No two patterns can match the same name, so their order is free; a
// longer prefix added beside a shorter one would have to come first.
constexpr ElementPattern kElementPatterns[] = {
    {ElementKind::kPost, "Slupek1", false},      {ElementKind::kBoard, "E-4_", true},
    {ElementKind::kBoard, "E-5_", true},         {ElementKind::kBoard, "E-17a_", true},
    {ElementKind::kBoard, "E-18a_", true},       {ElementKind::kBoard, "E-21_", true},
    {ElementKind::kArrow, "P-", true},           {ElementKind::kSignalHead, "s_", true},
};

// Gives attribute tags and linetype names one spelling for comparison. The unsigned char matters:
// toupper is undefined for negative values, which a plain char can hold for letters beyond ASCII.
std::string Capitals(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::optional<ElementKind> ElementKindOf(std::string_view blockName)
{
    for (const ElementPattern& pattern : kElementPatterns)
        if (pattern.prefix ? blockName.starts_with(pattern.name) : blockName == pattern.name)
            return pattern.kind;
    return std::nullopt;
}

// Should two settings name the same block, the first in this list wins: horizontal, then vertical,
// then signal.
std::optional<DescriptionKind> DescriptionKindOf(const std::string& blockName,
                                                 const DrawingSettings& settings)
{
    const std::pair<const std::string*, DescriptionKind> names[] = {
        {&settings.descHorizontal, DescriptionKind::kHorizontal},
        {&settings.descVertical, DescriptionKind::kVertical},
        {&settings.descSignal, DescriptionKind::kSignal},
    };
    for (const auto& [name, kind] : names)
        if (strcasecmp(name->c_str(), blockName.c_str()) == 0) return kind;
    return std::nullopt;
}

// An information table's block is anonymous and holds its text, in the tables' own style, on a
// rounded board: closed outlines and their fills, nothing else.
bool IsInfoTableBlock(const ZcDbBlockTableRecord& block)
{
    // Cheapest test first: a block with a name of its own is ruled out before its entities are
    // opened.
    if (!block.isAnonymous()) return false;
    int texts = 0, outlines = 0;
    for (const ZcDbObjectId id : block.entityIds()) {
        if (ZcDbObjectPointer<ZcDbMText> text(id, ZcDb::kForRead); text) {
            if (strcasecmp(text->textStyleName().c_str(), "Sevrat") != 0) return false;
            ++texts;
        } else if (ZcDbObjectPointer<ZcDbPolyline> outline(id, ZcDb::kForRead); outline) {
            if (!outline->isClosed()) return false;
            ++outlines;
        } else if (ZcDbObjectPointer<ZcDbHatch> fill(id, ZcDb::kForRead); !fill) {
            return false;
        }
    }
    // Exactly one text is required, so a second one disqualifies the block as surely as an open
    // outline does.
    return texts == 1 && outlines > 0;
}

// The board's width and height as the reference shows it.
std::pair<double, double> BoardSize(const ZcDbBlockTableRecord& block,
                                    const ZcDbBlockReference& reference)
{
    ZcDbExtents extents;
    for (const ZcDbObjectId id : block.entityIds()) {
        ZcDbObjectPointer<ZcDbPolyline> outline(id, ZcDb::kForRead);
        ZcDbExtents own;
        if (outline && outline->getGeomExtents(own) == Zcad::eOk) extents.addExt(own);
    }
    const ZcGeVector3d size = extents.maxPoint() - extents.minPoint();
    // A mirrored reference has a negative scale factor: an outline 2 wide at a scale of -1.5 is
    // still 3 wide.
    return {std::abs(size.x * reference.scaleFactors().sx),
            std::abs(size.y * reference.scaleFactors().sy)};
}

std::map<std::string, std::string> Attributes(const ZcDbBlockReference& reference)
{
    std::map<std::string, std::string> attributes;
    for (const ZcDbObjectId id : reference.attributeIds()) {
        ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
        // Keys are stored in capitals because AttributeValue looks them up that way. emplace keeps
        // the first value when a tag occurs twice.
        if (attribute) attributes.emplace(Capitals(attribute->tag()), attribute->textString());
    }
    return attributes;
}

// A marking line carries a marking linetype or the width of its line type; the description
// line and the cross-out lines carry neither.
std::optional<double> MarkingLineLength(ZcDbObjectId id)
{
    ZcDbObjectPointer<ZcDbPolyline> line(id, ZcDb::kForRead);
    if (!line) return std::nullopt;
    const std::string linetype = Capitals(line->linetype());
    // A linetype taken from the layer or the block says nothing about the line itself, so only a
    // constant width above zero then marks it. A linetype set on the line counts at any width.
    if (linetype == "BYLAYER" || linetype == "BYBLOCK") {
        if (line->constantWidth() <= 0.0) return std::nullopt;
    }
    double length = 0.0;
    if (line->getLength(length) != Zcad::eOk) return std::nullopt;
    return length;
}

// The maps hold positions in the vectors of contents, not pointers, because the vectors still grow
// and may move their items while the maps are filled.
struct Walk {
    PlanContents contents;
    std::unordered_map<std::string, std::size_t> descriptionByHandle, elementByHandle;
};

void CollectModelSpace(const ZcDbDatabase& db, const DrawingSettings& settings, Walk& walk)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> model(db.modelSpaceId(), ZcDb::kForRead);
    if (!model) return;
    for (const ZcDbObjectId id : model->entityIds()) {
        ZcDbObjectPointer<ZcDbBlockReference> reference(id, ZcDb::kForRead);
        if (!reference) continue;
        ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference->blockTableRecord(), ZcDb::kForRead);
        if (!block) continue;
        const std::string name = block->getName();
        const std::string handle = reference->handle().text();
        // The settings' names are asked first, so a block they name is a description even if it
        // also fits an element pattern.
        if (const auto kind = DescriptionKindOf(name, settings)) {
            // The size before push_back is the index the new description will get, so these two
            // statements must keep their order.
            walk.descriptionByHandle.emplace(handle, walk.contents.descriptions.size());
            walk.contents.descriptions.push_back(
                {*kind, handle, reference->layer(), Attributes(*reference.object()), false, {}});
        } else if (const auto element = ElementKindOf(name)) {
            walk.elementByHandle.emplace(handle, walk.contents.elements.size());
            walk.contents.elements.push_back({*element, handle, reference->layer(), name, {}});
        } else if (IsInfoTableBlock(*block.object())) {
            const auto [width, height] = BoardSize(*block.object(), *reference.object());
            walk.contents.elements.push_back(
                {ElementKind::kInfoTable, handle, reference->layer(), name, {}, width, height});
        }
    }
}

// Sorts the members first and ties them afterwards, because a line or an element may precede its
// description in the group. In a group of one description, a board and lines of 12.5 and 7.5, the
// description receives both lengths and the board receives the description's index. With several
// descriptions, each gets all the lengths and each element all the descriptions.
void TieGroup(const ZcDbGroup& group, Walk& walk)
{
    std::vector<std::size_t> descriptions, elements;
    std::vector<double> lengths;
    const std::vector<ZcDbObjectId> members = group.allEntityIds();
    for (const ZcDbObjectId id : members) {
        const std::string handle = id.handle().text();
        if (const auto d = walk.descriptionByHandle.find(handle); d != walk.descriptionByHandle.end())
            descriptions.push_back(d->second);
        else if (const auto e = walk.elementByHandle.find(handle); e != walk.elementByHandle.end())
            elements.push_back(e->second);
        else if (const auto length = MarkingLineLength(id))
            lengths.push_back(*length);
    }
    for (const std::size_t d : descriptions) {
        Description& description = walk.contents.descriptions[d];
        // Members include the description itself, so more than one means company of whatever kind.
        // The earlier value is kept, since another group may already have set it.
        description.hasElement = description.hasElement || members.size() > 1;
        // Appended, not assigned: a description in several groups gathers the lines of each.
        description.lineLengths.insert(description.lineLengths.end(), lengths.begin(), lengths.end());
    }
    for (const std::size_t e : elements) {
        std::vector<std::size_t>& tied = walk.contents.elements[e].descriptions;
        tied.insert(tied.end(), descriptions.begin(), descriptions.end());
    }
}

void TieGroups(const ZcDbDatabase& db, Walk& walk)
{
    ZcDbObjectPointer<ZcDbDictionary> groups(db.groupDictionaryId(), ZcDb::kForRead);
    if (!groups) return;
    for (const auto& entry : groups->entries()) {
        ZcDbObjectPointer<ZcDbGroup> group(entry.id, ZcDb::kForRead);
        if (group) TieGroup(*group.object(), walk);
    }
}

}  // namespace

PlanContents CollectPlanContents(const ZcDbDatabase& db, const DrawingSettings& settings)
{
    Walk walk;
    CollectModelSpace(db, settings, walk);
    TieGroups(db, walk);
    // A member of a local variable is not moved by a plain return, so without std::move the lists
    // would be copied.
    return std::move(walk.contents);
}

// The tag is put in capitals to match the stored keys. A missing attribute and one with empty text
// give the same result.
std::string AttributeValue(const Description& description, const std::string& tag)
{
    const auto found = description.attributes.find(Capitals(tag));
    return found == description.attributes.end() ? std::string() : found->second;
}
