/*
 * Offers --dxf-version and saves a drawing in the version it names. The option's check and the
 * save both look names up in kChoices, so a name accepted in parsing is found again when saving.
 * SaveDrawingInVersion raises the version first, then asks whether the drawing can be saved in it,
 * and writes last.
 */
#include "hosts/marvo/dxf_version_option.h"

#include <CLI/CLI.hpp>

#include "hosts/common/standard_streams.h"
#include "platform/db/database.h"
#include "platform/dxf/dxf_writer.h"

namespace {

const std::string kDxfVersionOption = "--dxf-version";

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

// The match is exact, case included; the pointer leads into the static table and stays valid.
const VersionChoice* ChoiceNamed(const std::string& name)
{
    for (const VersionChoice& choice : kChoices)
        if (name == choice.name)
            return &choice;
    return nullptr;
}

// Sets the version the option names, or says why it is refused.
Error ApplyVersion(ZcDbDatabase& database, const VersionChoice& choice)
{
    // An older version would drop what the drawing holds beyond it (objects, classes).
    if (choice.version < database.version())
        return Error(kDxfVersionOption + " " + choice.name + ": the drawing is " +
                     dxfVersionName(database.version()) + ", a version can only be raised");
    // An equal version gets here too: R2010 for an R2010 drawing is accepted.
    database.setVersion(choice.version);
    return {};
}

}  // namespace

void AddDxfVersionOption(CLI::App& subcommand, std::string& version)
{
    // For a CLI11 validator an empty string means success; other text is the error shown.
    const auto known = [](const std::string& name) {
        return ChoiceNamed(name) ? std::string() : name + ": expected one of " + ChoiceNames();
    };
    subcommand.add_option(kDxfVersionOption, version,
                          "save in this version (" + ChoiceNames() + "), not older than the drawing's")
        ->type_name("VERSION")
        ->check(CLI::Validator(known, ""));
}

Error SaveDrawingInVersion(ZcDbDatabase& database, const std::string& version, const std::string& path)
{
    // An empty version matches no choice, so the drawing keeps its own.
    if (const VersionChoice* choice = ChoiceNamed(version))
        if (Error error = ApplyVersion(database, *choice); error.failed())
            return error;
    // Asked after the raise, so the version about to be written is the one judged; a refusal
    // leaves the raised version set in the database.
    if (const Error why = dxfVersionRefusal(database); why.failed())
        return Error(path, 0,
                     "cannot save: " + why.message() + "; " + kDxfVersionOption + " R2013 saves it as R2013");
    return WriteDrawing(database, path);
}
