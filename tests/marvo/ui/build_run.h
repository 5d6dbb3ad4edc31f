#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/script/script_runner.h"
#include "tests/marvo/settings/registry_file.h"

// What a script did on a new drawing in a built plug-in, with the source tree's installation.
struct BuildRun {
    std::string transcript;
    std::size_t drawn = 0;  // entities in model space afterwards
};

inline BuildRun RunInBuild(const char* plugin, const std::string& script)
{
    const TestRegistry registry = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
    ZcDbDatabase drawing;
    const ScriptRun run = RunScript(drawing, script, {.plugins = {plugin}});
    EXPECT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                             ZcDb::kForRead);
    return {run.transcript, modelSpace->entityIds().size()};
}
