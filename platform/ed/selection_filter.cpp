/*
 * Tests one entity against a result-buffer chain. MatchesFilter walks the chain through
 * EvaluateGroup, which calls itself for nested groups, collects one result per item or inner group
 * and lets Combine judge them by the kind of group. The position in the chain is shared by
 * reference, so an outer group resumes where the inner one stopped.
 */
#include "platform/ed/selection_filter.h"

#include <string>
#include <strings.h>
#include <vector>

#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/resbuf.h"
#include "platform/ed/result_codes.h"
#include "platform/ed/entity_type_name.h"
#include "platform/ed/wildcard.h"

namespace {

constexpr short kGroupMarker = -4;

std::string BlockName(const ZcDbEntity& entity)
{
    const auto* reference = ZcDbBlockReference::cast(&entity);
    if (!reference)
        return {};
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference->blockTableRecord(), ZcDb::kForRead);
    return block ? block->getName() : std::string();
}

// An item without a string matches nothing.
bool TextMatches(const std::string& value, const resbuf& item)
{
    return item.resval.rstring && WildcardMatch(value, item.resval.rstring);
}

bool ItemMatches(const ZcDbEntity& entity, const resbuf& item)
{
    switch (item.restype) {
    case 0:
    case RTDXF0: return TextMatches(EntityTypeName(entity), item);
    case 2: return TextMatches(BlockName(entity), item);
    case 8: return TextMatches(entity.layer(), item);
    case 6: return TextMatches(entity.linetype(), item);
    case 62: return entity.colorIndex() == item.resval.rint;
    default: return false;  // a property the host does not filter on matches nothing
    }
}

enum class Group { And, Or, Not, Xor };

Group GroupOf(const char* marker)
{
    if (strcasecmp(marker, "<or") == 0)
        return Group::Or;
    if (strcasecmp(marker, "<not") == 0)
        return Group::Not;
    if (strcasecmp(marker, "<xor") == 0)
        return Group::Xor;
    return Group::And;
}

// Not passes when at least one member fails, so it negates the members taken together; Xor needs
// exactly one pass. With no members, And passes and the other three fail.
bool Combine(Group group, const std::vector<bool>& results)
{
    std::size_t passed = 0;
    for (const bool result : results)
        passed += result ? 1 : 0;
    switch (group) {
    case Group::And: return passed == results.size();
    case Group::Or: return passed > 0;
    case Group::Not: return passed != results.size();
    case Group::Xor: return passed == 1;
    }
    return false;
}

// A -4 item without text is no marker; it goes to ItemMatches and fails there.
bool IsMarker(const resbuf* item) { return item->restype == kGroupMarker && item->resval.rstring; }

// Evaluates the items from item up to the end of the group (its closing marker or the end of
// the chain) and leaves item after it.
bool EvaluateGroup(const ZcDbEntity& entity, const resbuf*& item, Group group)
{
    std::vector<bool> results;
    while (item) {
        const resbuf* current = item;
        item = item->rbnext;
        if (IsMarker(current) && current->resval.rstring[0] == '<') {
            // For "<or", layer A, layer B, "or>" and an entity on layer B, the inner call collects
            // false and true, returns true and leaves item after "or>". No result ends the walk
            // early, since item has to get past the closing marker.
            results.push_back(EvaluateGroup(entity, item, GroupOf(current->resval.rstring)));
            continue;
        }
        if (IsMarker(current))
            break;  // "or>", "and>" …
        results.push_back(ItemMatches(entity, *current));
    }
    return Combine(group, results);
}

}  // namespace

bool MatchesFilter(const ZcDbEntity& entity, const resbuf* filter)
{
    const resbuf* item = filter;
    // A closing marker with no opening one ends a pass early; the loop then takes the rest of the
    // chain as a further And group, which must hold as well.
    while (item)
        if (!EvaluateGroup(entity, item, Group::And))
            return false;
    return true;
}
