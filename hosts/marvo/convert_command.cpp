/*
 * Registers the convert subcommand, which reads a drawing and hands it to SaveDrawingInVersion
 * with the chosen version and output path. Parsing fills a ConvertRequest; the callback then runs
 * the conversion and stores its outcome as the exit status.
 */
#include <memory>

#include <CLI/CLI.hpp>

#include "hosts/marvo/dxf_version_option.h"
#include "hosts/common/standard_streams.h"
#include "hosts/marvo/subcommands.h"
#include "platform/db/database.h"

namespace {

struct ConvertRequest {
    std::string input, output, version;
};

int Convert(const ConvertRequest& request)
{
    const Expected<std::unique_ptr<ZcDbDatabase>> drawing = ReadDrawing(request.input);
    if (!drawing.ok())
        return Fail(drawing.error());
    const Error error = SaveDrawingInVersion(**drawing, request.version, request.output);
    return error.failed() ? Fail(error) : 0;
}

}  // namespace

void AddConvertCommand(CLI::App& program, int& status)
{
    CLI::App* convert = program.add_subcommand("convert", "loads and saves a drawing (nothing is lost)");
    // Shared, because the option bindings and the callback are used after this function returns;
    // the lambda's copy keeps the strings alive.
    auto request = std::make_shared<ConvertRequest>();
    convert->add_option("IN.dxf", request->input, "the drawing, - for standard input")->required();
    convert->add_option("-o,--output", request->output, "the drawing saved, - for standard output")
        ->type_name("OUT.dxf")
        ->required();
    AddDxfVersionOption(*convert, request->version);
    convert->callback([&status, request] { status = Convert(*request); });
}
