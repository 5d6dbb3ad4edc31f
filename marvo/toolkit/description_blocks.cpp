/*
 * Finds the description block that the drawing settings name, bringing it in from a template on
 * first use. The two public functions differ only in the settings field they pass as a member
 * pointer.
 */
#include "marvo/toolkit/description_blocks.h"

#include "marvo/frame/registry_reader.h"
#include "marvo/settings/drawing_settings.h"
#include "marvo/toolkit/template_drawing.h"

namespace {

BlockDefinition DescriptionBlock(std::string DrawingSettings::* nameField)
{
    DrawingSettings settings = ReadDrawingSettings();
    // Copied out before the settings are freed.
    const std::string name = settings.*nameField;
    FreeDrawingSettings(settings);
    if (BlockDefinition found = FindBlockDefinition(name, ZcDb::kForRead))
        return found;
    const std::string folder = ReadInstallPath(kInstallKey, kInstallValue) + "/Templates/";
    if (InsertTemplateDrawing(name, folder) != Zcad::eOk)
        return {};
    // The insertion yields only a status, so the definition is looked up again by name.
    return FindBlockDefinition(name, ZcDb::kForRead);
}

}  // namespace

BlockDefinition DescriptionBlockH()
{
    return DescriptionBlock(&DrawingSettings::descHorizontal);
}

BlockDefinition DescriptionBlockV()
{
    return DescriptionBlock(&DrawingSettings::descVertical);
}
