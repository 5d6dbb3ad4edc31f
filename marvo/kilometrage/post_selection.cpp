/*
 * Lets the user select posts, with a filter that admits only references of one block.
 */
#include "marvo/kilometrage/post_selection.h"

#include <optional>

#include "marvo/settings/xdata.h"
#include "marvo/toolkit/pick_input.h"
#include "platform/ed/result_codes.h"

namespace {

// The post block the sign boards insert.
constexpr const char* kPostBlockName = "Slupek1";
constexpr int kGroupMarker = -4;
constexpr int kBlockNameCode = 2;

}  // namespace

std::vector<ZcDbObjectId> SelectPosts()
{
    // The -4 entries bracket an "or" group, here with a single name; the closing 0 ends the
    // argument list.
    const ResbufChain filter(zcutBuildList(RTDXF0, "INSERT", kGroupMarker, "<or", kBlockNameCode,
                                           kPostBlockName, kGroupMarker, "or>", 0));
    std::vector<ZcDbObjectId> posts;
    SelectObjects(nullptr, std::nullopt, filter.get(), posts);
    return posts;
}
