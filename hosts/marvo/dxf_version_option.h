#pragma once

#include <string>

#include "platform/sys/error.h"

class ZcDbDatabase;

namespace CLI {
class App;
}

// --dxf-version VERSION: the version a drawing is saved in ("--dxf-version R2013").
void AddDxfVersionOption(CLI::App& subcommand, std::string& version);

// Saves the drawing in the version given (its own when empty) to a file or, for "-", to
// standard output. A drawing its version cannot hold is refused with the option that saves it.
Error SaveDrawingInVersion(ZcDbDatabase& database, const std::string& version, const std::string& path);
