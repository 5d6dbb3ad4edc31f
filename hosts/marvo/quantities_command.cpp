#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <iostream>

#include "hosts/marvo/options.h"
#include "hosts/marvo/plugin_host.h"
#include "hosts/marvo/quantities/bill_files.h"
#include "hosts/marvo/quantities/plan_contents.h"
#include "hosts/marvo/subcommands.h"
#include "marvo/settings/drawing_settings.h"
#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/sys/plugin_module.h"

namespace {

constexpr const char* kUsage =
    "usage: marvo quantities PLAN.dxf [-o OUT.csv|OUT.md|OUT.pdf] [--lang en|pl]\n"
    "  The bill of quantities of a plan from its description blocks and its signs, arrows,\n"
    "  signal heads and posts, by destination; Markdown on standard output without -o.\n"
    "  --lang     the language of the column titles and the drawing's default block names\n"
    "exit status: 0 done, 1 the plan or the output failed, 2 wrong arguments,\n"
    "  3 written, but an attribute is not a number (listed as unreadable)\n";

constexpr int kUsageStatus = 2;
constexpr int kUnreadableStatus = 3;

int UsageError(const std::string& message)
{
    std::cerr << "marvo quantities: " << message << "\n" << kUsage;
    return kUsageStatus;
}

// The plan's name and the day it was last saved.
std::string Subtitle(const std::filesystem::path& plan)
{
    struct stat status {};
    std::tm local{};
    char day[16] = "";
    if (stat(plan.c_str(), &status) != 0 || !localtime_r(&status.st_mtime, &local) ||
        std::strftime(day, sizeof day, "%Y-%m-%d", &local) == 0)
        return plan.filename().string();
    return plan.filename().string() + ", " + day;
}

void ReportFindings(const BillTable& table, const std::string& plan)
{
    for (const BillLine& line : table.lines)
        if (line.kind == LineKind::kFinding)
            std::cerr << plan << ": " << line.cells[kDestinationColumn] << ": "
                      << line.cells[kHandleColumn] << " " << line.cells[kCodeColumn] << " "
                      << line.cells[kNoteColumn] << "\n";
}

}  // namespace

int QuantitiesCommand(const std::vector<std::string>& args)
{
    for (const std::string& arg : args)
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
    const Expected<Arguments> parsed = ParseArguments(args, {"-o", "--lang"});
    if (!parsed.ok()) return UsageError(parsed.error().text());
    if (parsed->positional.size() != 1) return UsageError("one plan, please: PLAN.dxf");
    const std::string plan = parsed->positional[0];
    const std::optional<std::string> output = parsed->Option("-o");
    if (output && *output != "-" && !BillFormatOf(*output))
        return UsageError("-o " + *output + ": the bill must be a .csv, .md or .pdf file");

    const Expected<std::unique_ptr<ZcDbDatabase>> drawing = readDxfFile(plan);
    if (!drawing.ok()) return Fail(drawing.error());
    // The plug-in build of the language supplies the texts and the default block names.
    ZcDbDatabase scratch;
    const auto plugin = LoadPlugin(parsed->Option("--lang").value_or("en"), scratch);
    if (!plugin.ok()) return Fail(plugin.error());
    zcdbSetWorkingDatabase(drawing->get());
    const DrawingSettings settings = ReadDrawingSettings();

    const Bill bill = MakeBill(CollectPlanContents(**drawing, settings), settings,
                               BuildDestinationTexts());
    const BillTable table = MakeBillTable(bill);
    ReportFindings(table, plan);
    if (!output || *output == "-") {
        WriteBillMarkdown(table, Subtitle(plan), std::cout);
    } else if (const Error error = WriteBillFile(table, Subtitle(plan), *output); error.failed()) {
        return Fail(error);
    } else {
        std::cout << "Wrote " << *output << "\n";
    }
    return bill.hasUnreadable() ? kUnreadableStatus : 0;
}
