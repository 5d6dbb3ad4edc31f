/*
 * Runs the inquiry commands on a drawing read from mixed_entities.dxf and checks both their text
 * and that they leave the drawing alone. Each case reads the file afresh, runs an empty script to
 * let the plug-in make its own changes, and only then takes the DXF text to compare with. The
 * case's script follows, and the drawing is written out again and must give the same text.
 * Expected text is matched literally, so spacing, rounding and line breaks in the table matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/script/script_runner.h"
#include "tests/commands/command_case.h"

namespace {

// DIST, ID, AREA and LIST on the drawing of one entity of each kind: what they show, exactly.
struct AskCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    // One answer per line; the word enter is an empty answer, which ends a selection or takes the
    // default in angle brackets.
    const char* script;
    const char* shown;  // a part of the command window
};

const AskCase kCases[] = {
    {"DIST", nullptr, "DIST\n0,0\n10,10\n",
     "Specify first point: 0,0\nSpecify second point: 10,10\n"
     "Distance = 14.1421, Angle in XY Plane = 45, Delta X = 10.0000, Delta Y = 10.0000, Delta Z = 0.0000\n"},
    {"DIST backwards and up", nullptr, "DIST\n4,3,0\n0,0,2\n",
     "Distance = 5.3852, Angle in XY Plane = 217, Delta X = -4.0000, Delta Y = -3.0000, Delta Z = 2.0000\n"},
    {"DIST in Polish", MARVO_PLUGIN_PL, "DIST\n0,0\n@3,4\n",
     "Określ pierwszy punkt: 0,0\nOkreśl drugi punkt: @3,4\n"
     "Odległość = 5.0000, Kąt w płaszczyźnie XY = 53, Delta X = 3.0000, Delta Y = 4.0000, Delta Z = 0.0000\n"},
    {"ID", nullptr, "ID\n3.5,-2,1.25\n", "Specify point: 3.5,-2,1.25\nX = 3.5000     Y = -2.0000     Z = 1.2500\n"},
    {"AREA of corners", nullptr, "AREA\n0,0\n10,0\n10,10\n0,10\nenter\n",
     "Specify first corner point or [Object] <Object>: 0,0\n"
     "Specify next point or press ENTER for total: 10,0\n"
     "Specify next point or press ENTER for total: 10,10\n"
     "Specify next point or press ENTER for total: 0,10\n"
     "Specify next point or press ENTER for total: \nArea = 100.0000, Perimeter = 40.0000\n"},
    {"AREA of two corners", nullptr, "AREA\n0,0\n3,4\nenter\n", "Area = 0.0000, Perimeter = 10.0000\n"},
    // Open: the semicircle below (30,0)-(40,0), then to (50,0) and (50,10), closed straight back.
    {"AREA of an open polyline with a bulge", nullptr, "AREA\no\npick 35,-5\n",
     "Select objects: pick 35,-5\nArea = 139.2699, Perimeter = 35.7080\n"},
    {"AREA of the mirrored arc", nullptr, "AREA\nenter\npick 60,4\n", "Area = 4.5664, Perimeter = 6.2832\n"},
    {"AREA of an arc", nullptr, "AREA\no\npick 20,5\n", "Area = 7.1350, Perimeter = 7.8540\n"},
    {"AREA of a circle", nullptr, "AREA\no\npick 83,0\n", "Area = 28.2743, Circumference = 18.8496\n"},
    {"AREA refuses what encloses nothing", nullptr, "AREA\no\npick 1,0\npick 121,0.5\nesc\n",
     "pick 1,0\nThe object picked (LINE) encloses no area.\nSelect objects: pick 121,0.5\n"
     "The object picked (TEXT) encloses no area.\n"},
    {"AREA in Polish", MARVO_PLUGIN_PL, "AREA\no\npick 83,0\n",
     "Określ pierwszy punkt narożnika lub [Obiekt] <Obiekt>: o\nWybierz obiekty: pick 83,0\n"
     "Pole = 28.2743, Obwód = 18.8496\n"},
    {"LIST", nullptr, "LIST\nselect all\nenter\n",
     "Select objects: select all\n8 found\n1 on a locked layer, not selected\nSelect objects: \n"
     "LINE  Layer: \"KRAWĘDŹ\"  Handle = 37\n"
     "    from point: X = 0.0000  Y = 0.0000  Z = 0.0000\n"
     "    to point: X = 10.0000  Y = 0.0000  Z = 0.0000\n"
     "    Length = 10.0000, Angle in XY Plane = 0\n"
     "ARC  Layer: \"Oś\"  Handle = 38\n"
     "    center point: X = 20.0000  Y = 0.0000  Z = 0.0000\n"
     "    radius = 5.0000\n"
     "    start angle = 0, end angle = 90\n"
     "    length = 7.8540\n"
     "LWPOLYLINE  Layer: \"Oś\"  Handle = 39\n"
     "    Open, area = 139.2699, length = 35.7080\n"
     "    at point: X = 30.0000  Y = 0.0000  Z = 0.0000\n"
     "      bulge = 1.0000, center X = 35.0000  Y = 0.0000, radius = 5.0000, start angle = 180, end angle = 0\n"
     "    at point: X = 40.0000  Y = 0.0000  Z = 0.0000\n"
     "    at point: X = 50.0000  Y = 0.0000  Z = 0.0000\n"
     "    at point: X = 50.0000  Y = 10.0000  Z = 0.0000\n"
     // Normal 0,0,-1, centre -60,0 and 0..90 degrees in its own coordinates: as the plan shows it.
     "ARC  Layer: \"0\"  Handle = 3A\n"
     "    center point: X = 60.0000  Y = 0.0000  Z = 0.0000\n"
     "    radius = 4.0000\n"
     "    start angle = 90, end angle = 180\n"
     "    length = 6.2832\n"
     "CIRCLE  Layer: \"0\"  Handle = 3B\n"
     "    center point: X = 80.0000  Y = 0.0000  Z = 0.0000\n"
     "    radius = 3.0000\n"
     "    circumference = 18.8496, area = 28.2743\n"
     "INSERT  Layer: \"0\"  Handle = 3C\n"
     "    block name: \"ZNAK\"\n"
     "    at point: X = 100.0000  Y = 0.0000  Z = 0.0000\n"
     "    X scale factor = 2.0000, Y scale factor = 2.0000, Z scale factor = 1.0000\n"
     "    rotation angle = 30\n"
     "    Attribute: tag \"OPIS\", value \"żółw\"\n"
     "TEXT  Layer: \"0\"  Handle = 3F\n"
     "    style = \"Standard\"\n"
     "    text = \"Kołobrzeg\"\n"
     "    at point: X = 120.0000  Y = 0.0000  Z = 0.0000\n"
     "    height = 2.5000\n"
     "    rotation angle = 0\n"
     "MTEXT  Layer: \"0\"  Handle = 40\n"
     "    style = \"Standard\"\n"
     "    text = \"ŁÓDŹ\"\n"
     "    at point: X = 140.0000  Y = 0.0000  Z = 0.0000\n"
     "    height = 2.5000\n"
     "    width = 0.0000\n"
     "    rotation angle = 0\nCommand: "},
    {"LIST in Polish", MARVO_PLUGIN_PL, "LIST\nselect window 95,-5 105,5\nenter\n",
     "INSERT  Warstwa: \"0\"  Uchwyt = 3C\n"
     "    nazwa bloku: \"ZNAK\"\n"
     "    w punkcie: X = 100.0000  Y = 0.0000  Z = 0.0000\n"
     "    skala X = 2.0000, skala Y = 2.0000, skala Z = 1.0000\n"
     "    kąt obrotu = 30\n"
     "    Atrybut: etykieta \"OPIS\", wartość \"żółw\"\n"},
    {"LIST of nothing", nullptr, "LIST\nesc\n", "Select objects: *Cancel*"},
};

// Writes the drawing as DXF text, always under the same name so that two results differ only
// through the drawing. A failed write is recorded as a test failure and gives an empty string; two
// empty strings would compare equal, but the test has failed by then.
std::string FileOf(const ZcDbDatabase& drawing)
{
    Expected<std::string> text = writeDxfText(drawing, "mixed_entities.dxf");
    // An ASSERT cannot be used here, because it returns without a value and this function has to
    // return a string.
    EXPECT_TRUE(text.ok()) << text.error();
    return text.ok() ? *text : std::string();
}

class AskingCommandTest : public testing::TestWithParam<AskCase> {};

// The order of steps carries the test: plug-in loading, clearing the undo history, the first
// snapshot, the script, the second snapshot. Taking the first snapshot earlier would blame the
// command for what loading the plug-in adds.
TEST_P(AskingCommandTest, ShowsAndChangesNothing)
{
    const AskCase& c = GetParam();
    Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfFile(MARVO_SOURCE_DIR "/tests/commands/data/mixed_entities.dxf");
    ASSERT_TRUE(read.ok()) << read.error();
    // The first star reaches the pointer inside the result and the second the drawing, which read
    // goes on owning, so read must stay alive to the end of the test.
    ZcDbDatabase& drawing = **read;
    // Loading a plug-in sets up its text style: the drawing from before is the one it loaded into.
    ASSERT_TRUE(RunCommandCase(drawing, "", c.plugin).completed());
    // Drops steps the loading run may have left, so that any step found afterwards comes from the
    // command under test.
    drawing.undoHistory().clear();
    const std::string before = FileOf(drawing);
    const ScriptRun run = RunCommandCase(drawing, c.script, c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    // False for every case here: an inquiry must leave no undo step, even when it is cancelled.
    ExpectShownAndOneStep(drawing, run, c.shown, false);
    // Compared as a plain condition, so a mismatch reports only that the texts differ and does not
    // print two whole files.
    EXPECT_TRUE(FileOf(drawing) == before);
}

INSTANTIATE_TEST_SUITE_P(Cases, AskingCommandTest, testing::ValuesIn(kCases), CaseName<AskCase>);

}  // namespace
