#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <QApplication>

#include "hosts/common/plugin_host.h"
#include "hosts/studio/studio_window.h"
#include "platform/sys/plugin_module.h"

namespace {

constexpr int kFailureStatus = 1;

int Fail(const std::string& message)
{
    std::cerr << "marvo studio: " << message << "\n";
    return kFailureStatus;
}

// Qt ends the program when no window system answers; this says so before it tries.
bool WindowSystemGiven()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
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
    // The plan and the plug-in first: a file that cannot be read is said without a window.
    auto document = std::make_unique<StudioDocument>();
    if (!plan.empty())
        if (const Error error = document->Open(plan); error.failed())
            return Fail(error.text());
    // The plug-in goes into the drawing it starts with, as the other hosts load it.
    Expected<std::unique_ptr<PluginModule>> plugin = LoadPlugin(language, document->drawing());
    if (!plugin.ok())
        return Fail(plugin.error().text());
    if (!WindowSystemGiven())
        return Fail("no window system: DISPLAY and WAYLAND_DISPLAY are not set (QT_QPA_PLATFORM=offscreen runs "
                    "without one)");
    QApplication application(argc, argv);
    StudioWindow window(std::move(document));
    window.show();
    return application.exec();
}
