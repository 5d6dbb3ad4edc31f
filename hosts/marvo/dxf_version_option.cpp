#include "hosts/marvo/dxf_version_option.h"

#include "platform/db/database.h"
#include "platform/dxf/dxf_writer.h"

namespace {

struct VersionChoice {
    const char* name;
    ZcDbDwgVersion version;
};

constexpr VersionChoice kChoices[] = {
    {"R12", ZcDbDwgVersion::kR12},     {"R2000", ZcDbDwgVersion::kR2000},
    {"R2004", ZcDbDwgVersion::kR2004}, {"R2007", ZcDbDwgVersion::kR2007},
    {"R2010", ZcDbDwgVersion::kR2010}, {"R2013", ZcDbDwgVersion::kR2013},
    {"R2018", ZcDbDwgVersion::kR2018},
};

std::string ChoiceNames()
{
    std::string names;
    for (const VersionChoice& choice : kChoices)
        names += std::string(names.empty() ? "" : ", ") + choice.name;
    return names;
}

// Sets the version the option names, or says why it is refused.
Error ApplyVersion(ZcDbDatabase& database, const std::string& name)
{
    for (const VersionChoice& choice : kChoices) {
        if (name != choice.name)
            continue;
        // An older version would drop what the drawing holds beyond it (objects, classes).
        if (choice.version < database.version())
            return Error(kDxfVersionOption + " " + name + ": the drawing is " +
                         dxfVersionName(database.version()) + ", a version can only be raised");
        database.setVersion(choice.version);
        return {};
    }
    return Error(kDxfVersionOption + " " + name + ": expected one of " + ChoiceNames());
}

}  // namespace

Error SaveDrawingInVersion(ZcDbDatabase& database, const Arguments& parsed, const std::string& path)
{
    if (const auto name = parsed.Option(kDxfVersionOption))
        if (Error error = ApplyVersion(database, *name); error.failed())
            return error;
    if (const Error why = dxfVersionRefusal(database); why.failed())
        return Error(path, 0,
                     "cannot save: " + why.message() + "; " + kDxfVersionOption + " R2013 saves it as R2013");
    return writeDxfFile(database, path);
}
