/*
 * Adds the quantities subcommand, which turns a DXF plan into a bill and prints or saves it.
 * Quantities runs the whole chain: check the output name, read the plan, load the plug-in for
 * texts and settings, collect the contents, make the bill and its table, report the findings,
 * write. Each failing step ends the run with its own status before the next one starts. Findings
 * go to standard error, so they do not mix with Markdown on standard output.
 */
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "hosts/marvo/common_options.h"
#include "hosts/common/plugin_host.h"
#include "hosts/marvo/quantities/bill_files.h"
#include "hosts/marvo/quantities/plan_contents.h"
#include "hosts/marvo/subcommands.h"
#include "marvo/settings/drawing_settings.h"
#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/sys/plugin_module.h"

namespace {

constexpr const char* kDescription =
    "the bill of quantities of a plan from its description blocks and its signs, arrows, signal "
    "heads and posts, by destination; Markdown on standard output without -o";
constexpr const char* kFooter =
    "Exit status: 0 done; 1 the plan or the output failed; 2 wrong arguments; 3 written, but an "
    "attribute is not a number (listed as unreadable).";

// The status promised in kFooter; the two must change together.
constexpr int kUnreadableStatus = 3;

struct QuantitiesRequest {
    std::string plan, output, language;
};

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

int Quantities(const QuantitiesRequest& request)
{
    const std::string& plan = request.plan;
    const std::string& output = request.output;
    // Checked before the plan is read, so a wrong extension is reported at once. The same
    // BillFormatOf later picks the writer.
    if (!output.empty() && output != "-" && !BillFormatOf(output))
        return UsageError("quantities", "-o " + output + ": the bill must be a .csv, .md or .pdf file");

    const Expected<std::unique_ptr<ZcDbDatabase>> drawing = readDxfFile(plan);
    if (!drawing.ok()) return Fail(drawing.error());
    // The plug-in build of the language supplies the texts and the default block names.
    ZcDbDatabase scratch;
    // Has to precede ReadDrawingSettings and everything that loads strings. The result stays in
    // scope to the end of the function, and being declared after scratch it is destroyed before
    // it.
    const auto plugin = LoadPlugin(request.language, scratch);
    if (!plugin.ok()) return Fail(plugin.error());
    // ReadDrawingSettings takes no database, so the plan is made the working one before the call.
    zcdbSetWorkingDatabase(drawing->get());
    const DrawingSettings settings = ReadDrawingSettings();

    const Bill bill = MakeBill(CollectPlanContents(**drawing, settings), settings,
                               BuildDestinationTexts());
    const BillTable table = MakeBillTable(bill);
    ReportFindings(table, plan);
    if (output.empty() || output == "-") {
        WriteBillMarkdown(table, Subtitle(plan), std::cout);
    } else if (const Error error = WriteBillFile(table, Subtitle(plan), output); error.failed()) {
        return Fail(error);
    } else {
        std::cout << "Wrote " << output << "\n";
    }
    // Reached only once the bill is out. Other findings alone leave the status at 0.
    return bill.hasUnreadable() ? kUnreadableStatus : 0;
}

}  // namespace

void AddQuantitiesCommand(CLI::App& program, int& status)
{
    CLI::App* quantities = program.add_subcommand("quantities", kDescription);
    quantities->footer(kFooter);
    // The options write into this object while the arguments are parsed, after this function has
    // returned. The callback's copy of the pointer keeps it alive; status is held by reference and
    // must outlive the parsing.
    auto request = std::make_shared<QuantitiesRequest>();
    quantities->add_option("PLAN.dxf", request->plan, "the plan")->required();
    quantities->add_option("-o,--output", request->output, "the bill: .csv, .md or .pdf; - for Markdown on standard output")
        ->type_name("OUT");
    AddLanguageOption(*quantities, request->language);
    quantities->callback([&status, request] { status = Quantities(*request); });
}
