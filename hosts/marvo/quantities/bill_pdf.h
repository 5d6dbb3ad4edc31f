#pragma once

#include <string>

#include "hosts/marvo/quantities/bill_table.h"

class SafeSave;

// The table drawn on A4 pages, landscape, with the title and the plan's name and date on each.
// Empty, or why cairo could not write it.
std::string WriteBillPdf(const BillTable& table, const std::string& subtitle, SafeSave& out);
