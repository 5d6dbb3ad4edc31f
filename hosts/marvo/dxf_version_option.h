#pragma once

#include <string>

#include "hosts/marvo/options.h"

class ZcDbDatabase;

// The option that picks the version a drawing is saved in ("--dxf-version R2013").
inline const std::string kDxfVersionOption = "--dxf-version";

// Saves the drawing in the version the option names, else in its own. A drawing its version
// cannot hold is refused with the option that saves it.
Error SaveDrawingInVersion(ZcDbDatabase& database, const Arguments& parsed, const std::string& path);
