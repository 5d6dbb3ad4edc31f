#include "hosts/marvo/render_command.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/dxf/dxf_reader.h"
#include "platform/render/renderer.h"

namespace {

constexpr const char* kUsage =
    "usage: marvo render PLAN.dxf -o OUT.png|svg|pdf [--size WxH] [--window x0,y0,x1,y1]\n"
    "                    [--scale S] [--background white|black] [--layout NAME]\n"
    "  --size WxH      picture size in pixels (points for PDF); default 2000 on the long side\n"
    "                  (A3 for PDF)\n"
    "  --window ...    the part of the drawing to show, in drawing units; default its extents\n"
    "  --scale S       drawing units per millimetre on paper (PDF 72, PNG and SVG 96 per inch)\n"
    "  --background    white (default) or black; colour 7 is drawn in the opposite\n"
    "  --layout NAME   Model (default); paper space layouts are not drawn yet\n";

struct RenderRequest {
    std::string plan, output;
    RenderOptions options;
};

// Numbers separated by sep, exactly count of them; nullopt when the text is anything else.
std::optional<std::vector<double>> Numbers(const std::string& text, char sep, size_t count)
{
    std::vector<double> values;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p <= end && values.size() < count) {
        double v = 0.0;
        const auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc()) return std::nullopt;
        values.push_back(v);
        p = next;
        if (p == end) break;
        if (*p++ != sep) return std::nullopt;
    }
    if (values.size() != count || p != end) return std::nullopt;
    return values;
}

// Applies one option with its value; the error names the option and the value when wrong.
Error ApplyOption(const std::string& name, const std::string& value, RenderRequest& r)
{
    const std::string bad = name + " " + value + ": ";
    if (name == "-o") {
        if (!PictureFormatOf(value)) return Error(bad + "the picture must be a .png, .svg or .pdf file");
        r.output = value;
    } else if (name == "--size") {
        const auto v = Numbers(value, 'x', 2);
        const auto whole = [](double d) { return d >= 1 && d <= 1e6 && d == std::floor(d); };
        if (!v || !whole((*v)[0]) || !whole((*v)[1]))
            return Error(bad + "expected a width and height in whole pixels, like 1600x1200");
        r.options.width = static_cast<int>((*v)[0]);
        r.options.height = static_cast<int>((*v)[1]);
    } else if (name == "--window") {
        const auto v = Numbers(value, ',', 4);
        if (!v || (*v)[0] == (*v)[2] || (*v)[1] == (*v)[3])
            return Error(bad + "expected two opposite corners x0,y0,x1,y1 of a window with an area");
        r.options.window = Box2d{std::min((*v)[0], (*v)[2]), std::min((*v)[1], (*v)[3]),
                                 std::max((*v)[0], (*v)[2]), std::max((*v)[1], (*v)[3]), false};
    } else if (name == "--scale") {
        const auto v = Numbers(value, ',', 1);
        if (!v || !((*v)[0] > 0)) return Error(bad + "expected drawing units per millimetre, above 0");
        r.options.scale = (*v)[0];
    } else if (name == "--background") {
        if (value != "white" && value != "black") return Error(bad + "expected white or black");
        r.options.background = value == "black" ? Background::kBlack : Background::kWhite;
    } else if (name == "--layout") {
        r.options.layout = value;
    } else {
        return Error("unknown option " + name);
    }
    return {};
}

Error Parse(const std::vector<std::string>& args, RenderRequest& r)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() > 1 && arg[0] == '-') {
            if (i + 1 >= args.size()) return Error(arg + ": a value must follow");
            if (Error error = ApplyOption(arg, args[++i], r); error.failed()) return error;
        } else if (r.plan.empty()) {
            r.plan = arg;
        } else {
            return Error("one drawing only: " + arg);
        }
    }
    if (r.plan.empty()) return Error("which drawing? PLAN.dxf is missing");
    if (r.output.empty()) return Error("where to? -o OUT.png|svg|pdf is missing");
    return {};
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args)
{
    RenderRequest request;
    if (const Error error = Parse(args, request); error.failed()) {
        std::cerr << "marvo render: " << error << "\n" << kUsage;
        return 2;
    }
    const Expected<std::unique_ptr<ZcDbDatabase>> loaded = readDxfFile(request.plan);
    if (!loaded.ok()) {
        std::cerr << "marvo render: " << loaded.error() << "\n";
        return 1;
    }
    request.options.progress = &std::cerr;
    request.options.progressLabel = "Rendering " + request.plan;
    const Expected<RenderReport> report = RenderDrawing(**loaded, request.output, request.options);
    if (!report.ok()) {
        std::cerr << "marvo render: " << report.error() << "\n";
        return 1;
    }
    if (const std::string skipped = SkippedSummary(report->skipped); !skipped.empty())
        std::cerr << skipped << "\n";
    std::cout << "Wrote " << request.output << " (" << report->width << " x " << report->height
              << ")\n";
    return 0;
}
