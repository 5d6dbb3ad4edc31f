#pragma once

#include <string>
#include <string_view>

#include "platform/db/error_status.h"

// A block name that can safely become a file name below the installation folder: not empty, no
// path separator, no "..", and none of the characters a block name cannot hold.
bool IsTemplateName(std::string_view name);

// Makes sure the working drawing defines the block `name`, reading it from the template drawing
// folder + name + ".dxf" when it does not (folder ends in '/'). An existing definition is never
// replaced and its file never opened. Problems are printed on the command line. Returns eOk when
// the block is defined afterwards.
Zcad::ErrorStatus InsertTemplateDrawing(const std::string& name, const std::string& folder);
