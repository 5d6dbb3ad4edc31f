#pragma once

#include <string>

#include "hosts/marvo/quantities/bill_table.h"
#include "platform/sys/error.h"

class SafeSave;

// The table drawn on A4 pages, landscape, with the title and the plan's name and date on each.
// Why cairo could not write it, when it could not.
Error WriteBillPdf(const BillTable& table, const std::string& subtitle, SafeSave& out);
