#include "platform/db/drawing_units.h"

#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/db/database.h"

namespace {

// Metres in one unit, by $INSUNITS code (0 is unitless).
constexpr double kMetresPerUnit[] = {
    0.0,          // unitless
    0.0254,       // inches
    0.3048,       // feet
    1609.344,     // miles
    0.001,        // millimetres
    0.01,         // centimetres
    1.0,          // metres
    1000.0,       // kilometres
    2.54e-8,      // microinches
    2.54e-5,      // mils
    0.9144,       // yards
    1e-10,        // angstroms
    1e-9,         // nanometres
    1e-6,         // microns
    0.1,          // decimetres
    10.0,         // decametres
    100.0,        // hectometres
    1e9,          // gigametres
    1.495978707e11,  // astronomical units
    9.4607304725808e15,  // light years
    3.0856775814914e16,  // parsecs
};

}  // namespace

std::optional<double> UnitsPerMetre(const ZcDbDatabase& db)
{
    const ZcDbTags& header = db.headerTags();
    for (std::size_t i = 0; i + 1 < header.size(); ++i) {
        if (header[i].code != 9 || header[i].value != "$INSUNITS")
            continue;
        const long code = std::strtol(header[i + 1].value.c_str(), nullptr, 10);
        if (code <= 0 || code >= static_cast<long>(std::size(kMetresPerUnit)))
            return std::nullopt;
        return 1.0 / kMetresPerUnit[code];
    }
    return std::nullopt;
}
