#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/commands/command_case.h"
#include "tests/commands/drawing_changes.h"
#include "tests/commands/user_plane_case.h"

// Selections of mixed_entities.dxf: everything but the line on the locked layer; the line of
// layer "KRAWĘDŹ" alone.
#define SELECT_EVERYTHING "select window -10,-10 150,15\nenter\n"
#define SELECT_THE_LINE "select window -1,-1 11,1\nenter\n"

// A placing command's case on a drawing of tests/commands/data: the entities it adds or changes
// in model space, described (see Described), and a part of the command window.
struct PlacingCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    const char* script;
    std::vector<std::string> changed;
    const char* shown = "";
    const char* drawing = "mixed_entities.dxf";
};

inline void PrintTo(const PlacingCase& c, std::ostream* out) { *out << c.name; }

// Runs the case, the user systems of user_plane_case.h at hand: exactly these changes, the part of the window, and one undo step when anything
// changed, none when nothing did.
inline void ExpectPlacing(const PlacingCase& c)
{
    RegisterUserSystems();
    const std::unique_ptr<ZcDbDatabase> drawing = TestDrawing(c.drawing);
    const DrawingChanges changes(*drawing);
    const ScriptRun run = RunCommandCase(*drawing, c.script, c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const std::vector<std::string> changed = changes.since(*drawing);
    ASSERT_EQ(changed.size(), c.changed.size()) << run.transcript;
    for (std::size_t i = 0; i < changed.size(); ++i)
        EXPECT_EQ(changed[i], c.changed[i]) << i;
    ExpectShownAndOneStep(*drawing, run, c.shown, !c.changed.empty());
}
