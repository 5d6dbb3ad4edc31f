#include "marvo/deletion/deletion_marking.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "marvo/deletion/deletion_cross.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/settings/drawing_settings.h"
#include "marvo/toolkit/attribute_tags.h"
#include "marvo/toolkit/block_definitions.h"
#include "platform/db/block_reference.h"
#include "platform/db/object_pointer.h"
#include "platform/sys/resources.h"

namespace {

using SettingsText = std::string DrawingSettings::*;

// A description block and the tags its destination may stand under.
struct DescriptionBlock {
    SettingsText name;
    std::array<SettingsText, 2> destinationTags;
};

// The line and arrow commands write their destination under the sign's tag, so a horizontal
// description is marked under both; the other two have one tag, given twice.
constexpr std::array kDescriptionBlocks = std::to_array<DescriptionBlock>({
    {&DrawingSettings::descHorizontal,
     {&DrawingSettings::tagLineDestination, &DrawingSettings::tagSignDestination}},
    {&DrawingSettings::descVertical,
     {&DrawingSettings::tagSignDestination, &DrawingSettings::tagSignDestination}},
    {&DrawingSettings::descSignal,
     {&DrawingSettings::tagSignalDestination, &DrawingSettings::tagSignalDestination}},
});

// The description block the name is, without regard to case; nullptr for any other block.
const DescriptionBlock* DescriptionNamed(const std::string& name, const DrawingSettings& settings)
{
    const auto found = std::ranges::find_if(kDescriptionBlocks, [&](const DescriptionBlock& block) {
        return SameTag(name, settings.*block.name);
    });
    return found == kDescriptionBlocks.end() ? nullptr : &*found;
}

// Tags are matched without regard to case, as the commands that filled them matched them.
void MarkDescription(const ZcDbBlockReference& description, const DescriptionBlock& block,
                     const DrawingSettings& settings, const std::string& deletedText)
{
    const std::array<TaggedText, 2> values{{
        {settings.*block.destinationTags[0], deletedText},
        {settings.*block.destinationTags[1], deletedText},
    }};
    FillAttributesByTag(description, values);
}

}  // namespace

void MarkAsDeleted(const std::vector<ZcDbObjectId>& references)
{
    DrawingSettings settings = ReadDrawingSettings();
    const std::string deletedText = LoadResourceString(ResId::kStrDeleted);
    for (const ZcDbObjectId id : references) {
        const ZcDbObjectPointer<ZcDbBlockReference> reference(id, ZcDb::kForWrite);
        if (!reference)
            continue;
        reference->setLayer(settings.layerDeleted.c_str());
        if (const DescriptionBlock* block = DescriptionNamed(GetBlockName(*reference.object()),
                                                             settings))
            MarkDescription(*reference.object(), *block, settings, deletedText);
        else
            CrossOut(*reference.object());
    }
    FreeDrawingSettings(settings);
}
