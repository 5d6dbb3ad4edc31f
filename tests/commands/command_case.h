#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/script/script_runner.h"

// A command's script run on a new drawing in the build given (none: the host's English).
inline ScriptRun RunCommandCase(ZcDbDatabase& drawing, const char* script, const char* plugin)
{
    ScriptOptions options;
    if (plugin)
        options.plugins = {plugin};
    return RunScript(drawing, script, options);
}

// tests/commands/data/mixed_entities.dxf: one entity of each kind, layers "KRAWĘDŹ", "Oś" and the
// locked "Zablokowana" (its generator beside it says what lies where).
inline std::unique_ptr<ZcDbDatabase> MixedEntities()
{
    Expected<std::unique_ptr<ZcDbDatabase>> read =
        readDxfFile(MARVO_SOURCE_DIR "/tests/commands/data/mixed_entities.dxf");
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() ? std::move(*read) : std::make_unique<ZcDbDatabase>();
}

// What every drawing command owes: the part of the command window expected, and one step of undo
// when it drew something, none when it did not.
inline void ExpectShownAndOneStep(const ZcDbDatabase& drawing, const ScriptRun& run, const char* shown, bool drew)
{
    EXPECT_NE(run.transcript.find(shown), std::string::npos) << run.transcript;
    EXPECT_EQ(drawing.undoHistory().undoSteps(), drew ? 1u : 0u);
}

// A case's name for the test's: its words joined by "_".
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}
