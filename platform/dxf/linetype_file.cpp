/*
 * Reads linetype definitions from text and adds one of them, chosen by name, to a drawing's
 * linetype table. loadLineTypeFile reads the whole file, ParseLinetypeFile turns it into a list,
 * FindDefinition picks the entry and AddLinetype makes the table record. Parsing finishes before
 * the database is touched, so a malformed file changes nothing in it.
 */
#include "platform/dxf/linetype_file.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/db/database.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"

namespace {

// The result is a view into the argument and must not outlive it. Carriage returns count as blanks
// because the file is opened in binary mode and lines may end in CR LF.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<double> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up all the text: " -8 " gives -8, but "4x" stops before the x and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// "A,4,-8": the alignment letter, then the dashes.
bool ParsePattern(std::string_view text, std::vector<double>& dashes)
{
    if (text.size() < 2 || (text[0] != 'A' && text[0] != 'a') || text[1] != ',')
        return false;
    text.remove_prefix(2);
    // "A,4,-8" leaves "4,-8", which yields 4, then -8, and ends when no comma is left. On failure
    // the dashes read so far stay in the vector; the caller then gives up the whole list.
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::optional<double> dash = ParseNumber(text.substr(0, comma));
        if (!dash)
            return false;
        dashes.push_back(*dash);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return !dashes.empty();
}

LinetypeDefinition ParseHeader(std::string_view text)
{
    const auto comma = text.find(',');
    LinetypeDefinition definition;
    // The text must start with "*", which is skipped. In "*DASHED,Long, short" the comma is at 7,
    // so six characters from 1 make the name; later commas stay in the description.
    definition.name = Trimmed(text.substr(1, comma == std::string_view::npos ? comma : comma - 1));
    if (comma != std::string_view::npos)
        definition.description = Trimmed(text.substr(comma + 1));
    return definition;
}

const LinetypeDefinition* FindDefinition(const std::vector<LinetypeDefinition>& definitions,
                                         const std::string& name)
{
    for (const LinetypeDefinition& definition : definitions) {
        if (symbolKey(definition.name) == symbolKey(name))
            return &definition;
    }
    return nullptr;
}

Zcad::ErrorStatus AddLinetype(ZcDbDatabase& database, const LinetypeDefinition& definition)
{
    ZcDbObjectPointer<ZcDbLinetypeTable> table(database.linetypeTableId(), ZcDb::kForWrite);
    if (!table)
        return table.openStatus();
    if (table->has(definition.name))
        return Zcad::eDuplicateRecordName;
    auto record = std::make_unique<ZcDbLinetypeTableRecord>();
    record->setName(definition.name);
    record->setComments(definition.description);
    std::vector<ZcDbLinetypeTableRecord::Dash> dashes;
    double length = 0.0;
    for (const double dash : definition.dashes) {
        dashes.push_back({dash, {}});
        // Gaps are negative, so absolute values are summed: 4 and -8 give 12, and a dot adds
        // nothing.
        length += std::abs(dash);
    }
    record->setDashes(std::move(dashes));
    record->setPatternLength(length);
    // Until add succeeds the unique_ptr owns the record and deletes it on failure; after that it
    // must be released, as the table has it.
    if (const auto es = table->add(record.get()); es != Zcad::eOk)
        return es;
    return record.release()->close();
}

}  // namespace

std::optional<std::vector<LinetypeDefinition>> ParseLinetypeFile(std::string_view text, int& line)
{
    std::vector<LinetypeDefinition> definitions;
    line = 0;
    bool patternDue = false;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        ++line;
        const std::string_view content = Trimmed(raw);
        if (content.empty() || content.starts_with(";"))
            continue;
        if (content.starts_with("*") && !patternDue) {
            definitions.push_back(ParseHeader(content));
            patternDue = true;
            continue;
        }
        // Headers and patterns must alternate. A second "*" line while a pattern is due lands here
        // and fails as a pattern. patternDue also guarantees that back() has an entry.
        if (!patternDue || !ParsePattern(content, definitions.back().dashes))
            return std::nullopt;
        patternDue = false;
    }
    if (patternDue)
        return std::nullopt;
    return definitions;
}

Zcad::ErrorStatus ZcDbDatabase::loadLineTypeFile(const std::string& name, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Zcad::eFileNotFound;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return Zcad::eFileAccessErr;
    int line = 0;
    // One bad line fails the load, even when the linetype asked for stands before it.
    const auto definitions = ParseLinetypeFile(text, line);
    if (!definitions)
        return Zcad::eBadDxfFile;
    const LinetypeDefinition* definition = FindDefinition(*definitions, name);
    if (definition == nullptr)
        return Zcad::eKeyNotFound;
    return AddLinetype(*this, *definition);
}
