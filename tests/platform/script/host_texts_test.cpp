/*
 * Runs one asking command from a script with no plug-in table, then with an English and a Polish
 * one loaded, and compares the whole transcript each time. The command regenerates, takes a point
 * and starts a selection, so the host has to write its command prompt, regeneration message,
 * selection prompt and cancel mark; the script's save line adds the saved message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <unistd.h>

#include "platform/db/database.h"
#include "platform/db/resbuf.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/host_command.h"
#include "platform/ed/input.h"
#include "platform/ed/selection.h"
#include "platform/script/script_runner.h"
#include "platform/sys/resources.h"

namespace {

// Regenerates, then asks for a point and a selection.
void AskingCommand()
{
    zcedCommand(RTSTR, "REGEN", RTNONE);
    ads_point point;
    ads_name selection;
    // The selection is asked for only after a point was given; the script's esc then ends it as
    // *Cancel* or *Anuluj*.
    if (zcedGetPoint(nullptr, "\nPoint", point) == RTNORM)
        zcedSSGet(nullptr, nullptr, nullptr, nullptr, selection);
}

// The host writes its own texts in the language of the loaded plug-in build; with none loaded,
// in English.
TEST(HostTextsTest, TheHostSpeaksTheLanguageOfThePluginBuildLoaded)
{
    const std::string file =
        (std::filesystem::temp_directory_path() / ("host-texts-" + std::to_string(getpid()) + ".dxf")).string();
    struct Case {
        const char* language;  // nullptr: no plug-in loaded
        std::string transcript;
    };
    const Case cases[] = {
        {nullptr, "\nCommand: ASKING\nRegenerating model.\nPoint: 1,1\nSelect objects: *Cancel*\nCommand: save " + file +
                      "\nSaved " + file + "\nCommand: \n"},
        {"en", "\nCommand: ASKING\nRegenerating model.\nPoint: 1,1\nSelect objects: *Cancel*\nCommand: save " + file +
                   "\nSaved " + file + "\nCommand: \n"},
        {"pl", "\nPolecenie: ASKING\nRegenerowanie modelu.\nPoint: 1,1\nWybierz obiekty: *Anuluj*\nPolecenie: save " +
                   file + "\nZapisano " + file + "\nPolecenie: \n"},
    };
    zcedRegCmds()->addCommand("HOSTTEXTS", "ASKING", "ASKING", 1, AskingCommand);
    for (const Case& c : cases) {
        // The table is declared before the module that uses it, so it is destroyed after it. Both
        // go at the end of each round, leaving no language behind for the next.
        ResourceTable plugin;
        plugin.language = c.language ? c.language : "";
        std::optional<ZcResourceModule> loaded;
        if (c.language)
            loaded.emplace(plugin);
        ZcDbDatabase db;
        const ScriptRun run = RunScript(db, "ASKING\n1,1\nesc\nsave " + file + "\n");
        EXPECT_EQ(run.transcript, c.transcript) << (c.language ? c.language : "none");
    }
    zcedRegCmds()->removeGroup("HOSTTEXTS");
    std::filesystem::remove(file);
}

}  // namespace
