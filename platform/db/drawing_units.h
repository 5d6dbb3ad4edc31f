#pragma once

#include <optional>

class ZcDbDatabase;

// How many drawing units make a metre, from the drawing's units ($INSUNITS); nullopt when the
// drawing gives none (unitless) or a code no table holds.
std::optional<double> UnitsPerMetre(const ZcDbDatabase& db);
