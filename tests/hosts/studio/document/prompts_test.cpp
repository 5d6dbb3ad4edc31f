/*
 * Runs one MOVE script against the English and the Polish plug-in build and looks for each build's
 * prompts, with the answers echoed, as one unbroken piece of the transcript.
 */
#include "tests/hosts/studio/document/document_fixture.h"

namespace {

struct PromptCase {
    const char* plugin;
    const char* prompts;  // as the command window shows them
};

TEST_F(StudioDocumentTest, MoveAsksInTheLanguageOfTheLoadedBuild)
{
    const PromptCase kBuilds[] = {
        {MARVO_PLUGIN_EN, "Select objects: select all\n3 found\nSelect objects: \nSpecify base point: 0,0\nSpecify second point: 1,0"},
        {MARVO_PLUGIN_PL, "Wybierz obiekty: select all\nZnaleziono: 3\nWybierz obiekty: \nWskaż punkt bazowy: 0,0\nWskaż drugi punkt: 1,0"},
    };
    for (const PromptCase& build : kBuilds) {
        OpenWithPlugin("examples/sample_road.dxf", build.plugin);
        // The "enter" line ends the selection, so the second selection prompt shows no answer.
        const std::string transcript = Run("MOVE\nselect all\nenter\n0,0\n1,0\n");
        EXPECT_NE(transcript.find(build.prompts), std::string::npos) << transcript;
    }
}

}  // namespace
