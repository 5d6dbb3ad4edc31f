/*
 * Gathers the build's strings, dialogs and images into one shared table.
 */
#include "marvo/resources/marvo_resources.h"

#include "marvo/resources/catalogue_icons.h"
#include "marvo/resources/dialog_templates.h"
#include "marvo/resources/island_pictures.h"
#include "marvo/resources/language.h"
#include "marvo/resources/string_table.h"

const ResourceTable& MarvoResources()
{
    // Built on the first call only; later calls return a reference to the same table.
    static const ResourceTable table{
        .strings = BuildStringTable(),
        .dialogs = BuildDialogTemplates(),
        .icons = BuildCatalogueIcons(),
        .bitmaps = BuildIslandPictures(),
        .language = InBuildLanguage("en", "pl"),
    };
    return table;
}
