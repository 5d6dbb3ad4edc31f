#include "hosts/marvo/dxf_version_option.h"
#include "hosts/marvo/options.h"
#include "hosts/marvo/subcommands.h"
#include "platform/db/database.h"
#include "platform/script/drawing_file.h"

int ConvertCommand(const std::vector<std::string>& args)
{
    const Arguments parsed = ParseArguments(args, {"-o", kDxfVersionOption});
    const std::optional<std::string> output = parsed.Option("-o");
    if (!parsed.error.empty() || parsed.positional.size() != 1 || !output)
        return Fail(parsed.error.empty() ? "usage: marvo convert IN.dxf -o OUT.dxf [--dxf-version VERSION]" : parsed.error);
    const LoadedDrawing drawing = LoadDrawingFile(parsed.positional[0]);
    if (!drawing.database)
        return Fail(drawing.error);
    const std::string error = SaveDrawingInVersion(*drawing.database, parsed, *output);
    return error.empty() ? 0 : Fail(error);
}
