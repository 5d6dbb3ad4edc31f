#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "hosts/marvo/quantities/bill_table.h"
#include "platform/sys/error.h"

enum class BillFormat { kCsv, kMarkdown, kPdf };

// The format a file's extension names (.csv, .md, .pdf, any case); nullopt for another.
std::optional<BillFormat> BillFormatOf(const std::filesystem::path& file);

// CSV for spreadsheets: UTF-8 with its byte order mark, the rows and findings without the totals,
// since a spreadsheet adds up by itself.
void WriteBillCsv(const BillTable& table, std::ostream& out);

// Markdown: the title with the plan's name and date (subtitle), then the whole table.
void WriteBillMarkdown(const BillTable& table, const std::string& subtitle, std::ostream& out);

// Writes the file in its format, saved safely; the error names the file.
Error WriteBillFile(const BillTable& table, const std::string& subtitle,
                          const std::filesystem::path& file);
