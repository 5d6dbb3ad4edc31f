#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "commands/built_in_commands.h"
#include "hosts/studio/document/studio_document.h"
#include "platform/script/script_runner.h"
#include "platform/sys/plugin_module.h"
#include "tests/platform/dxf/dxf_test_support.h"

// A studio document on a copy of a drawing, with the English plug-in and the built-in commands
// loaded, in a folder of its own.
class StudioDocumentTest : public testing::Test {
protected:
    StudioDocumentTest()
        : folder_(std::filesystem::path(MARVO_BINARY_DIR) / "studio_document" /
                  testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        RegisterBuiltInCommands();
    }
    ~StudioDocumentTest() override
    {
        plugin_.reset();
        RemoveBuiltInCommands();
    }

    std::string File(const std::string& name) const { return (folder_ / name).string(); }

    // Opens a drawing of the source tree and loads the plug-in into it, as the studio does.
    void OpenWithPlugin(const std::string& sourceFile, const char* plugin = MARVO_PLUGIN_EN)
    {
        ASSERT_FALSE(document.Open(MARVO_SOURCE_DIR "/" + sourceFile).failed());
        plugin_.reset();  // one build at a time, as the studio runs them
        Expected<std::unique_ptr<PluginModule>> loaded = PluginModule::Load(plugin);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        plugin_ = std::move(*loaded);
    }

    // Runs script lines through the document's command host, as typed in the studio; its
    // command window.
    std::string Run(const std::string& script)
    {
        const ScriptRun run = RunScript(document.drawing(), script, {.commands = &document.Commands()});
        EXPECT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
        return run.transcript;
    }

    // The drawing as saved to a file of that name.
    std::string Saved(const std::string& name)
    {
        const Error error = document.SaveAs(File(name));
        EXPECT_FALSE(error.failed()) << error;
        return fileText(File(name));
    }

    StudioDocument document;

private:
    std::filesystem::path folder_;
    std::unique_ptr<PluginModule> plugin_;
};
