/*
 * Turns a finished BillTable into CSV, Markdown or PDF and saves it under a path whose extension
 * picks the format. WriteBillFile ties the parts together: it asks BillFormatOf, opens a SafeSave,
 * lets one writer fill it and commits only when no problem was reported. The CSV and Markdown
 * writers need just a stream, while the PDF writer takes the SafeSave itself. Escaping is done
 * cell by cell as a line is written.
 */
#include "hosts/marvo/quantities/bill_files.h"

#include <strings.h>

#include "hosts/marvo/quantities/bill_pdf.h"
#include "platform/sys/safe_save.h"

namespace {

// Quotes only a field holding a comma, a quote or a line break, and doubles the quotes inside it:
// 5" pipe, old becomes "5"" pipe, old".
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void CsvLine(const BillCells& cells, std::ostream& out)
{
    for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << CsvField(cells[i]);
    out << "\r\n";
}

std::string MarkdownCell(const std::string& text)
{
    std::string cell;
    for (const char c : text) {
        // A bare pipe would end the cell early and shift the columns after it.
        if (c == '|') cell += '\\';
        cell += c == '\n' || c == '\r' ? ' ' : c;
    }
    return cell;
}

void MarkdownLine(const BillCells& cells, bool strong, std::ostream& out)
{
    out << "|";
    for (const std::string& cell : cells) {
        const std::string text = MarkdownCell(cell);
        // An empty cell gets no bold marks, which would otherwise show as four asterisks.
        out << " " << (strong && !text.empty() ? "**" + text + "**" : text) << " |";
    }
    out << "\n";
}

}  // namespace

std::optional<BillFormat> BillFormatOf(const std::filesystem::path& file)
{
    constexpr std::pair<const char*, BillFormat> kExtensions[] = {
        {".csv", BillFormat::kCsv}, {".md", BillFormat::kMarkdown}, {".pdf", BillFormat::kPdf}};
    // extension() keeps its dot, so the names above have one too; a path without an extension
    // matches none of them.
    const std::string extension = file.extension().string();
    for (const auto& [name, format] : kExtensions)
        if (strcasecmp(extension.c_str(), name) == 0) return format;
    return std::nullopt;
}

void WriteBillCsv(const BillTable& table, std::ostream& out)
{
    out << "\xEF\xBB\xBF";
    CsvLine(table.columns, out);
    for (const BillLine& line : table.lines)
        if (line.kind != LineKind::kTotal) CsvLine(line.cells, out);
}

void WriteBillMarkdown(const BillTable& table, const std::string& subtitle, std::ostream& out)
{
    out << "# " << table.title << "\n\n" << MarkdownCell(subtitle) << "\n\n";
    MarkdownLine(table.columns, false, out);
    out << "|";
    for (const BillColumn& column : kBillColumnTable) out << (column.number ? " ---: |" : " --- |");
    out << "\n";
    for (const BillLine& line : table.lines) MarkdownLine(line.cells, line.kind == LineKind::kTotal, out);
}

Error WriteBillFile(const BillTable& table, const std::string& subtitle, const std::filesystem::path& file)
{
    const auto cannotWrite = [&file](const std::string& why) {
        return Error("cannot write \"" + file.string() + "\": " + why);
    };
    const std::optional<BillFormat> format = BillFormatOf(file);
    // Checked before SafeSave is created, so a wrong extension never touches the file.
    if (!format) return cannotWrite("the file must be a .csv, .md or .pdf file");
    SafeSave out(file);
    Error problem;
    if (*format == BillFormat::kCsv) WriteBillCsv(table, out.stream());
    if (*format == BillFormat::kMarkdown) WriteBillMarkdown(table, subtitle, out.stream());
    if (*format == BillFormat::kPdf) problem = WriteBillPdf(table, subtitle, out);
    // Text still buffered in the stream has to leave it before commit().
    out.stream().flush();
    if (!problem.failed()) problem = out.commit();
    return problem.failed() ? cannotWrite(problem.message()) : problem;
}
