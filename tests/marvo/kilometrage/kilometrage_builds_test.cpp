/*
 * Runs the same kilometrage script against the English and the Polish plugin and checks that each
 * asks, refuses and accepts answers in its own language. For each build a fresh drawing gets an
 * axis and one post, the script plays the command, and then the transcript and the resulting label
 * are examined.
 */
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/ed/host_application_services.h"
#include "platform/script/script_runner.h"
#include "tests/marvo/kilometrage/kilometrage_session.h"

namespace {

struct BuildCase {
    const char* plugin;
    const char* answer;  // "No" in the build's words
    // Listed in the order they must appear in the transcript; the start prompt occurs twice
    // because the first answer is refused.
    std::vector<const char*> prompts;
};

TEST(KilometrageBuilds, EachBuildAsksInItsOwnWords)
{
    const BuildCase kBuilds[] = {
        {MARVO_PLUGIN_EN,
         "No",
         {"\nSelect road axis", "\nSelect object", "\nPlease write begining kilometrage:<0.000000>",
          "\nThe starting kilometrage 10000000000 is out of range",
          "\nPlease write begining kilometrage:<0.000000>", "\nIs line direction consistent with road axis[Yes/No]<Yes>"}},
        {MARVO_PLUGIN_PL,
         "Nie",
         {"\nWskaż oś drogi", "\n Wskaż objekt", "\nProszę podać kilometraż początkowy:<0.000000>",
          "\nKilometraż początkowy 10000000000 jest poza zakresem",
          "\nProszę podać kilometraż początkowy:<0.000000>", "\nCzy kierunek linii jest zgodny z osią drogi[Tak/Nie]<Tak>"}},
    };
    for (const BuildCase& build : kBuilds) {
        ZcDbDatabase drawing;
        // AddLine and AddPost are given no drawing, so this one is made the working database while
        // they run and is released before the script starts.
        zcdbHostApplicationServices()->setWorkingDatabase(&drawing);
        KilometrageSession::AddLine({0, 0, 0}, {500, 0, 0});
        KilometrageSession::AddPost({100, 3, 0});
        zcdbHostApplicationServices()->setWorkingDatabase(nullptr);

        // 1e10 is refused, so 1000 answers the repeated prompt. The last line is the build's own
        // word for "No".
        const std::string script =
            std::string("M_Kilometraz\npick 250,0\nselect all\nenter\n1e10\n1000\n") + build.answer + "\n";
        const ScriptRun run = RunScript(drawing, script, {.plugins = {build.plugin}});
        ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
        std::size_t at = 0;
        for (const char* prompt : build.prompts) {
            // Each search starts at the previous match, so a prompt that appears only earlier in
            // the transcript fails.
            const std::size_t found = run.transcript.find(prompt, at);
            ASSERT_NE(found, std::string::npos) << prompt << " in " << run.transcript;
            at = found;
        }

        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                                 ZcDb::kForRead);
        const std::vector<ZcDbObjectId> drawn = modelSpace->entityIds();
        // The axis, the post and one label, the label last because the command adds it.
        ASSERT_EQ(drawn.size(), 3u) << build.plugin;
        const ZcDbObjectPointer<ZcDbMText> label(drawn[2], ZcDb::kForRead);
        ASSERT_TRUE(label);
        // "No" counts from the far end of the 500 long axis: 1000 + (500 - 100) = 1400.
        EXPECT_EQ(label->contents(), "km 1+400.00") << build.plugin;
    }
}

}  // namespace
