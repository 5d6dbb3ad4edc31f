#include "hosts/marvo/dxf_version_option.h"
#include "hosts/marvo/options.h"
#include "hosts/marvo/subcommands.h"
#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"

int ConvertCommand(const std::vector<std::string>& args)
{
    const Expected<Arguments> parsed = ParseArguments(args, {"-o", kDxfVersionOption});
    if (!parsed.ok())
        return Fail(parsed.error());
    const std::optional<std::string> output = parsed->Option("-o");
    if (parsed->positional.size() != 1 || !output)
        return Fail("usage: marvo convert IN.dxf -o OUT.dxf [--dxf-version VERSION]");
    const Expected<std::unique_ptr<ZcDbDatabase>> drawing = readDxfFile(parsed->positional[0]);
    if (!drawing.ok())
        return Fail(drawing.error());
    const Error error = SaveDrawingInVersion(**drawing, *parsed, *output);
    return error.failed() ? Fail(error) : 0;
}
