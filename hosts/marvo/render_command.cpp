/*
 * Adds the render subcommand, which draws a DXF file as a PNG, SVG or PDF picture. The table
 * kOptions drives it: AddRenderCommand registers each entry and stores its raw text in
 * RenderRequest::given, and Check hands the texts to ApplyOption, which parses them into
 * RenderOptions. Render does this before loading the drawing, so wrong arguments cost no time. A
 * scale 1:N is the exception: it waits in ratio until the loaded drawing tells its units.
 */
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>

#include "hosts/marvo/subcommands.h"
#include "platform/db/drawing_units.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/render/progress_line.h"
#include "platform/render/renderer.h"

namespace {

// The options after the drawing: name, value shown in the help, what it does.
struct RenderOption {
    const char* name;
    const char* value;
    const char* help;
};

// ApplyOption compares these names as whole strings, short form included, so a name changed here
// must change there too; a name it does not know is accepted without effect.
constexpr RenderOption kOptions[] = {
    {"-o,--output", "OUT.png|svg|pdf", "the picture; its kind from the extension"},
    {"--paper", "SHEET",
     "A4, A3, A2, A1 or A0, landscape unless -portrait follows (A3-portrait): the page is the "
     "sheet, the drawing inside a 10 mm margin"},
    {"--scale", "1:N|S",
     "the drawing at 1:N on paper, from the drawing's units ($INSUNITS; metres when it gives "
     "none); or S, drawing units per millimetre on paper"},
    {"--window", "x0,y0,x1,y1", "the part of the drawing to show, in drawing units; default its extents"},
    {"--centre", "x,y", "with a sheet and a scale: the drawing point in the middle of the sheet"},
    {"--dpi", "N", "PNG pixels per inch (default 96)"},
    {"--size", "WxH", "picture size in pixels (points for PDF); default 2000 on the long side (A3 for PDF)"},
    {"--background", "white|black", "white (default) or black; colour 7 is drawn in the opposite"},
    {"--layout", "NAME",
     "Model (default), or a paper space layout (Layout1 …): its sheet with the model space "
     "through its viewports"},
};

struct RenderRequest {
    std::string plan, output;
    // Runs parallel to kOptions: given[i] belongs to kOptions[i].
    std::vector<std::string> given;  // the value of each option in kOptions, empty when absent
    RenderOptions options;
    double ratio = 0.0;  // N of a scale 1:N; 0 when none was given
};

struct Sheet {
    const char* name;
    PaperSize landscape;
};

// Width before height, in millimetres.
constexpr Sheet kSheets[] = {
    {"A4", {297, 210}}, {"A3", {420, 297}}, {"A2", {594, 420}}, {"A1", {841, 594}}, {"A0", {1189, 841}},
};

// "A3", "a3-landscape", "A1-portrait"; nullopt for anything else.
std::optional<PaperSize> SheetNamed(std::string name)
{
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool portrait = false;
    for (const auto& [suffix, isPortrait] : {std::pair{"-PORTRAIT", true}, std::pair{"-LANDSCAPE", false}}) {
        const std::string s = suffix;
        // Strictly longer, so a suffix alone is not cut down to an empty name.
        if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) {
            name.resize(name.size() - s.size());
            portrait = isPortrait;
        }
    }
    for (const Sheet& sheet : kSheets)
        if (name == sheet.name)
            return portrait ? PaperSize{sheet.landscape.heightMm, sheet.landscape.widthMm} : sheet.landscape;
    return std::nullopt;
}

// Numbers separated by sep, exactly count of them; nullopt when the text is anything else.
std::optional<std::vector<double>> Numbers(const std::string& text, char sep, size_t count)
{
    std::vector<double> values;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    // Equality lets the loop run once more after a final separator when a number is still due;
    // from_chars then fails on the empty rest, so "5," is refused where two numbers are expected.
    while (p <= end && values.size() < count) {
        double v = 0.0;
        const auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc()) return std::nullopt;
        values.push_back(v);
        p = next;
        if (p == end) break;
        if (*p++ != sep) return std::nullopt;
    }
    // Catches both too few numbers and text left over, such as "1,2,3" where two are expected.
    if (values.size() != count || p != end) return std::nullopt;
    return values;
}

// Applies one option with its value; the error names the option and the value when wrong.
Error ApplyOption(const std::string& name, const std::string& value, RenderRequest& r)
{
    // Only the first spelling is shown, "-o" for "-o,--output"; a name without a comma is kept
    // whole.
    const std::string shown = name.substr(0, name.find(','));
    const std::string bad = shown + " " + value + ": ";
    if (name == "-o,--output") {
        if (!PictureFormatOf(value)) return Error(bad + "the picture must be a .png, .svg or .pdf file");
        r.output = value;
    } else if (name == "--size") {
        const auto v = Numbers(value, 'x', 2);
        // The limits make the casts to int below exact, and a NaN fails the first comparison.
        const auto whole = [](double d) { return d >= 1 && d <= 1e6 && d == std::floor(d); };
        if (!v || !whole((*v)[0]) || !whole((*v)[1]))
            return Error(bad + "expected a width and height in whole pixels, like 1600x1200");
        r.options.width = static_cast<int>((*v)[0]);
        r.options.height = static_cast<int>((*v)[1]);
    } else if (name == "--window") {
        const auto v = Numbers(value, ',', 4);
        if (!v || (*v)[0] == (*v)[2] || (*v)[1] == (*v)[3])
            return Error(bad + "expected two opposite corners x0,y0,x1,y1 of a window with an area");
        // The corners may come in any order: 100,50,0,0 gives the window from 0,0 to 100,50.
        r.options.window = Box2d{std::min((*v)[0], (*v)[2]), std::min((*v)[1], (*v)[3]),
                                 std::max((*v)[0], (*v)[2]), std::max((*v)[1], (*v)[3]), false};
    } else if (name == "--scale" && value.rfind("1:", 0) == 0) {
        const auto v = Numbers(value.substr(2), ',', 1);
        // Written as not above zero, instead of zero or below, so that NaN is refused too;
        // infinity needs the second test.
        if (!v || !((*v)[0] > 0) || !std::isfinite((*v)[0])) return Error(bad + "expected a scale 1:N with N above 0, like 1:500");
        r.ratio = (*v)[0];
    } else if (name == "--scale") {
        const auto v = Numbers(value, ',', 1);
        if (!v || !((*v)[0] > 0) || !std::isfinite((*v)[0]))
            return Error(bad + "expected 1:N or drawing units per millimetre, above 0");
        r.options.scale = (*v)[0];
    } else if (name == "--paper") {
        r.options.paper = SheetNamed(value);
        if (!r.options.paper) return Error(bad + "expected A4, A3, A2, A1 or A0, with -portrait or -landscape");
    } else if (name == "--centre") {
        const auto v = Numbers(value, ',', 2);
        if (!v || !std::isfinite((*v)[0]) || !std::isfinite((*v)[1])) return Error(bad + "expected a point x,y");
        r.options.centre = ZcGePoint2d((*v)[0], (*v)[1]);
    } else if (name == "--dpi") {
        const auto v = Numbers(value, ',', 1);
        // Negating the whole range refuses NaN along with values outside it.
        if (!v || !((*v)[0] >= 10 && (*v)[0] <= 2400)) return Error(bad + "expected pixels per inch from 10 to 2400");
        r.options.dpi = (*v)[0];
    } else if (name == "--background") {
        if (value != "white" && value != "black") return Error(bad + "expected white or black");
        r.options.background = value == "black" ? Background::kBlack : Background::kWhite;
    } else if (name == "--layout") {
        r.options.layout = value;
    }
    return {};
}

// Applies the options given, then checks how they go together.
Error Check(RenderRequest& r)
{
    for (std::size_t i = 0; i < std::size(kOptions); ++i)
        if (!r.given[i].empty())
            if (Error error = ApplyOption(kOptions[i].name, r.given[i], r); error.failed())
                return error;
    // An accepted --size is at least 1 pixel wide, so a width above zero tells that it was given.
    if (r.options.paper && r.options.width > 0) return Error("--paper and --size: the sheet gives the size, choose one");
    if (r.options.centre && r.options.window) return Error("--centre and --window: choose one");
    // Either form of --scale will do: 1:N is still in ratio here, the plain form already in
    // options.scale.
    if (r.options.centre && !(r.options.paper && (r.ratio > 0 || r.options.scale > 0)))
        return Error("--centre needs a sheet (--paper) and a scale (--scale)");
    return {};
}

int Render(RenderRequest& request)
{
    if (const Error error = Check(request); error.failed())
        return UsageError("render", error.text());
    // The progress lines rewrite themselves: only a terminal shows that as one line.
    std::ostream* progress = isatty(STDERR_FILENO) ? &std::cerr : nullptr;
    // The lambda is called on the spot so that the loading line's object is gone before errors or
    // the rendering progress are written.
    const Expected<std::unique_ptr<ZcDbDatabase>> loaded = [&] {
        ProgressLine loading(progress, "Loading " + request.plan);
        return readDxfFile(request.plan, [&](std::size_t done, std::size_t total) {
            loading.update(done, total);
        });
    }();
    if (!loaded.ok()) {
        std::cerr << "marvo render: " << loaded.error() << "\n";
        return 1;
    }
    if (request.ratio > 0) {
        const std::optional<double> unitsPerMetre = UnitsPerMetre(**loaded);
        if (!unitsPerMetre)
            std::cerr << "marvo render: " << request.plan
                      << " gives no drawing units ($INSUNITS): 1:" << request.ratio << " taken in metres\n";
        // Converts 1:N to drawing units per millimetre of paper. At 1:500 a millimetre stands for
        // 0.5 m, so a drawing in metres gets 500 * 1 / 1000 = 0.5 and one in millimetres 500 *
        // 1000 / 1000 = 500.
        request.options.scale = request.ratio * unitsPerMetre.value_or(1.0) / 1000.0;
    }
    request.options.progress = progress;
    request.options.progressLabel = "Rendering " + request.plan;
    const Expected<RenderReport> report = RenderDrawing(**loaded, request.output, request.options);
    if (!report.ok()) {
        std::cerr << "marvo render: " << report.error() << "\n";
        return 1;
    }
    // Skipped content is only reported; the picture has been written and the status stays 0.
    if (const std::string skipped = SkippedSummary(report->skipped); !skipped.empty())
        std::cerr << skipped << "\n";
    std::cout << "Wrote " << request.output << " (" << report->width << " x " << report->height
              << ")\n";
    return 0;
}

}  // namespace

void AddRenderCommand(CLI::App& program, int& status)
{
    CLI::App* render = program.add_subcommand("render", "a picture of the drawing: PNG, SVG or PDF");
    render->footer("Exit status: 0 drawn; 1 the drawing or the picture failed; 2 wrong arguments.");
    // Shared with the callback, which runs after this function has returned; the options also
    // write into it until then.
    auto request = std::make_shared<RenderRequest>();
    // Must come before the loop below: the options keep references to the strings in given, and a
    // later resize could move them.
    request->given.resize(std::size(kOptions));
    render->add_option("PLAN.dxf", request->plan, "the drawing")->required();
    for (std::size_t i = 0; i < std::size(kOptions); ++i)
        render->add_option(kOptions[i].name, request->given[i], kOptions[i].help)->type_name(kOptions[i].value);
    // The table has no field for required options, so the output is marked here, after the loop
    // has added it.
    render->get_option("-o")->required();
    render->callback([&status, request] { status = Render(*request); });
}
