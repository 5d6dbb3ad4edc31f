#include <iostream>

#include <CLI/CLI.hpp>
#include <QApplication>

#include "hosts/common/plugin_host.h"
#include "hosts/studio/studio_window.h"
#include "platform/db/database.h"
#include "platform/sys/plugin_module.h"

namespace {

constexpr int kFailureStatus = 1;

int Fail(const std::string& message)
{
    std::cerr << "marvo studio: " << message << "\n";
    return kFailureStatus;
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App program("marvo studio: the desktop host, where a plan is drawn with the mouse.", "marvo studio");
    std::string plan;
    std::string language = "en";
    program.add_option("PLAN", plan, "the DXF drawing to open; a new drawing without it");
    program.add_option("--lang", language, "the plug-in build: en or pl")->check(CLI::IsMember({"en", "pl"}));
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    }
    QApplication application(argc, argv);
    Expected<DrawingAtWork> opened = OpenDrawingAtWork(plan, language);
    if (!opened.ok())
        return Fail(opened.error().text());
    int status = 0;
    {
        StudioWindow window(std::move(opened->drawing), plan);
        window.show();
        status = application.exec();
    }
    return status;
}
