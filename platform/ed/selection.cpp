/*
 * Turns a selection request into a stored set of entity ids. zcedSSGet either asks the user
 * through Gathered or maps a mode to a SelectionAnswer; both ways then use Resolve to find the ids
 * and Filtered to apply the caller's filter. The result is kept in the editor state under a
 * number, by which the length, name and free calls find it again. Entities leave the set as names,
 * which convert to and from object ids.
 */
#include "platform/ed/selection.h"

#include <algorithm>
#include <optional>
#include <cstdint>
#include <string>
#include <strings.h>

#include "platform/db/entity.h"
#include "platform/db/layer_table.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/ask.h"
#include "platform/ed/editor_state.h"
#include "platform/ed/model_space_query.h"
#include "platform/ed/selection_filter.h"
#include "platform/ed/host_texts.h"
#include "platform/ed/output.h"

namespace {

using Ids = std::vector<ZcDbObjectId>;

// p must point to three doubles, since z is read too.
ZcGePoint3d PointOf(const void* p)
{
    const auto* xyz = static_cast<const double*>(p);
    return {xyz[X], xyz[Y], xyz[Z]};
}

Ids InWindow(const SelectionWindow& window, bool crossing)
{
    Ids ids;
    for (const ZcDbObjectId id : ModelSpaceEntities())
        if (crossing ? CrossesWindow(id, window) : InsideWindow(id, window))
            ids.push_back(id);
    return ids;
}

Ids LastEntity()
{
    const Ids all = ModelSpaceEntities();
    return all.empty() ? Ids{} : Ids{all.back()};
}

// Picks that hit nothing are skipped, and two picks on the same entity yield it once, in the order
// first picked.
Ids AtPoints(const std::vector<ZcGePoint3d>& userPoints)
{
    Ids ids;
    for (const ZcGePoint3d& p : userPoints) {
        const ZcDbObjectId id = NearestEntity(Editor().userToWorld * p);
        if (!id.isNull() && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

Ids Resolve(const SelectionAnswer& selection)
{
    const ZcGeMatrix3d& userToWorld = Editor().userToWorld;
    switch (selection.mode) {
    case SelectionAnswer::Mode::Window:
    case SelectionAnswer::Mode::Crossing:
        // A window needs exactly two corners; any other number of points selects nothing instead
        // of reading past them.
        if (selection.points.size() != 2)
            return {};
        return InWindow({selection.points[0], selection.points[1], userToWorld},
                        selection.mode == SelectionAnswer::Mode::Crossing);
    case SelectionAnswer::Mode::All: return ModelSpaceEntities();
    case SelectionAnswer::Mode::Last: return LastEntity();
    case SelectionAnswer::Mode::Points: return AtPoints(selection.points);
    }
    return {};
}

// The selection a mode names without asking; none for an interactive or unknown mode.
std::optional<SelectionAnswer> SelectionOfMode(const std::string& mode, const void* pt1, const void* pt2)
{
    using Mode = SelectionAnswer::Mode;
    const auto is = [&](const char* name) { return strcasecmp(mode.c_str(), name) == 0; };
    // Without both points, W and C fall through to the end and give no selection, which zcedSSGet
    // turns into RTREJ.
    if ((is("W") || is("C")) && pt1 && pt2)
        return SelectionAnswer{is("W") ? Mode::Window : Mode::Crossing, {PointOf(pt1), PointOf(pt2)}};
    if (is("X"))
        return SelectionAnswer{Mode::All, {}};
    if (is("L"))
        return SelectionAnswer{Mode::Last, {}};
    if (is(":E") && pt1)
        return SelectionAnswer{Mode::Points, {PointOf(pt1)}};
    return std::nullopt;
}

Ids Filtered(const Ids& ids, const resbuf* filter)
{
    Ids kept;
    for (const ZcDbObjectId id : ids) {
        ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        // An entity that cannot be opened is dropped, even when filter is null.
        if (entity && MatchesFilter(*entity.object(), filter))
            kept.push_back(id);
    }
    return kept;
}

// What the user selects pick by pick and window by window until Enter, as the common CAD
// programs gather it; entities on locked layers are left out, since whoever asks means to
// edit them. None when the user cancelled.
std::optional<Ids> Gathered(const char* prompt, const resbuf* filter)
{
    Ids gathered;
    while (true) {
        const InputAnswer answer = AskSelection(prompt, gathered);
        if (answer.kind == InputAnswer::Kind::Cancel)
            return std::nullopt;
        // Enter ends the gathering, as does any other answer that is not a selection; the result
        // may be empty.
        if (answer.kind != InputAnswer::Kind::Selection)
            return gathered;
        Ids found = Filtered(Resolve(answer.selection), filter);
        // Filtering came first, so the locked count covers just the entities the caller would have
        // accepted. The count has to be taken before the erase, which invalidates the range.
        const auto locked = std::ranges::remove_if(found, OnLockedLayer);
        const int lockedCount = static_cast<int>(locked.size());
        found.erase(locked.begin(), locked.end());
        const bool first = gathered.empty();
        for (const ZcDbObjectId id : found)
            if (std::ranges::find(gathered, id) == gathered.end())
                gathered.push_back(id);
        // count includes entities gathered earlier: with A and B gathered, a window that finds B
        // and C reports 2 found and 3 in total.
        const int count = static_cast<int>(found.size()), total = static_cast<int>(gathered.size());
        if (first)
            zcutPrintf(HostTextOf(HostText::kFound), count);
        else
            zcutPrintf(HostTextOf(HostText::kFoundOfTotal), count, total);
        if (lockedCount > 0)
            zcutPrintf(HostTextOf(HostText::kOnLockedLayer), lockedCount);
    }
}

// Looks at ss[0] alone; the pointer returned holds until that set is freed.
EditorState::SelectionSet* FindSet(const ads_name ss)
{
    auto& sets = Editor().selectionSets;
    const auto it = sets.find(ss[0]);
    return it == sets.end() ? nullptr : &it->second;
}

}  // namespace

// An entity or a layer that cannot be opened counts as not locked.
bool OnLockedLayer(ZcDbObjectId id)
{
    const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    if (!entity)
        return false;
    const ZcDbObjectPointer<ZcDbLayerTableRecord> layer(entity->layerId(), ZcDb::kForRead);
    return layer && layer->isLocked();
}

int zcedSSGet(const char* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss)
{
    const std::string modeText = mode ? mode : "";
    // ":$" asks with the caller's prompt, the first of the prompts pt1 points to.
    const bool ownPrompt = modeText == ":$" && pt1;
    Ids ids;
    if (modeText.empty() || ownPrompt) {
        const char* prompt = ownPrompt ? static_cast<const char* const*>(pt1)[0] : HostTextOf(HostText::kSelectObjects);
        const std::optional<Ids> gathered = Gathered(prompt, filter);
        if (!gathered)
            return RTCAN;
        ids = *gathered;
    } else {
        const std::optional<SelectionAnswer> selection = SelectionOfMode(modeText, pt1, pt2);
        if (!selection)
            return RTREJ;
        ids = Filtered(Resolve(*selection), filter);
    }
    // On an empty result, as on a cancel or a rejected mode, ss is left as it was and no set
    // number is used up.
    if (ids.empty())
        return RTERROR;
    EditorState& editor = Editor();
    const long long name = editor.nextSelectionSet++;
    editor.selectionSets.emplace(name, std::move(ids));
    ss[0] = name;
    ss[1] = 0;
    return RTNORM;
}

int zcedSSLength(const ads_name ss, long* length)
{
    const auto* set = FindSet(ss);
    if (!set || !length)
        return RTERROR;
    *length = static_cast<long>(set->size());
    return RTNORM;
}

int zcedSSName(const ads_name ss, long i, ads_name entity)
{
    const auto* set = FindSet(ss);
    // A set of 3 answers to the indexes 0, 1 and 2.
    if (!set || i < 0 || static_cast<std::size_t>(i) >= set->size())
        return RTERROR;
    zcdbGetAdsName(entity, (*set)[i]);
    return RTNORM;
}

// erase returns how many sets it removed, so freeing the same name twice gives RTERROR the second
// time.
int zcedSSFree(const ads_name ss) { return Editor().selectionSets.erase(ss[0]) ? RTNORM : RTERROR; }

Zcad::ErrorStatus zcdbGetObjectId(ZcDbObjectId& id, const ads_name entity)
{
    // An entity name is the address of the object's slot as an integer, so it means nothing
    // outside this process. A set name is a counter of the same type and must not be passed here.
    id = ZcDbObjectId(reinterpret_cast<ZcDbObjectSlot*>(static_cast<std::intptr_t>(entity[0])));
    return id.isNull() ? Zcad::eNullObjectId : Zcad::eOk;
}

Zcad::ErrorStatus zcdbGetAdsName(ads_name entity, ZcDbObjectId id)
{
    entity[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(id.slot()));
    entity[1] = 0;
    return id.isNull() ? Zcad::eNullObjectId : Zcad::eOk;
}
