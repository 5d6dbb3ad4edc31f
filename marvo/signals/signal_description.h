#pragma once

#include <string>
#include <vector>

#include "marvo/settings/drawing_settings.h"
#include "platform/db/object_id.h"

// Lets the user draw the description line of the head `code` and inserts the signal description
// block (settings' descSignal, from the installation folder's templates) at its end, turned by
// `rotation`, with the code under the settings' signal name tag; appends the ids of what it
// added. Nothing is added when the description template cannot be loaded or the user refuses the
// first point of the line.
void DescribeSignalHead(const std::string& code, const DrawingSettings& settings,
                        const std::string& installFolder, double rotation,
                        std::vector<ZcDbObjectId>& ids);
