/*
 * Plays the INSERT command from scripts and checks the block references, attributes, messages and
 * undo steps it leaves. One table holds insertions that go through or are cancelled, with the
 * position, scale and rotation expected, and a second holds names the command must refuse. Scripts
 * and messages carry "{data}" or "{temp}" for a folder, which is filled in just before the run.
 * The last test looks at the symbol tables to see what inserting a file brings into the drawing
 * and what it leaves alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/layer_table.h"
#include "platform/db/object_pointer.h"
#include "platform/script/script_runner.h"
#include "tests/commands/block_references.h"
#include "tests/commands/command_case.h"
#include "tests/commands/user_plane_case.h"

namespace {

// The tables give rotations in radians while the scripts type degrees: 30 typed in TURNUCS, whose
// x axis stands at 90 in the world, is expected as 120, that is 2 * kPi / 3.
constexpr double kPi = std::numbers::pi;

// The positions expected follow from the user system. TURNUCS has its origin at (100, 50) and its
// x axis along the world's y, so 2,3 lands at (100 - 3, 50 + 2) = (97, 52). ZNAK's attribute sits
// at (0, -1) from the base point; scaled by 2 and turned by 120 degrees that is (1.732, 1), which
// gives (98.732, 53).
struct InsertCase {
    const char* name;
    const char* plugin;   // the build whose words the host speaks; none: English
    const char* drawing;  // a test drawing; none: a new one
    std::string script;   // "{data}" stands for the test drawings' folder
    // Empty when the command is to add nothing. An attribute is scaled about the block's base
    // point and then turned: SYMBOL at (2, 1) with the base (1, 0) is (1, 1) away, (2, 2) after
    // the scale 2, (0, 2.828) after 45 degrees, and so (3, 6.828) from the point 3,4. A scale of
    // -1 turns the text by half a circle and leaves its height positive, so 90 degrees is expected
    // as -kPi / 2.
    std::vector<ShownReference> inserted;
    const char* shown = "";  // a part of the command window
};

// opis_tablicy.dxf's attributes (base (1, 0)) at (2, 1), (2, 2) and (2, -1): SYMBOL, UWAGI and the
// preset STAN; AUTOR is constant.
const InsertCase kCases[] = {
    {"a block of the drawing named in small letters in a turned user system", nullptr, "mixed_entities.dxf",
     "TURNUCS\nINSERT\nznak\n2,3\n2\n30\nŻółw Łódź\n",
     {{"ZNAK", {97, 52, 0}, 2 * kPi / 3, 2, {{"OPIS", "Żółw Łódź", {98.7320508075688772, 53, 0}, 1, 2 * kPi / 3}}}},
     "Enter block name or [?]: znak\nSpecify insertion point or [Scale/Rotate]: 2,3\nEnter X scale factor <1>: 2\n"
     "Specify rotation angle <0>: 30\nEnter attribute values\nOpis znaku: Żółw Łódź\nCommand: "},
    {"a drawing file in a turned user system", nullptr, "mixed_entities.dxf",
     "TURNUCS\nINSERT\n{data}opis_tablicy\n0,0\n0.5\nenter\nenter\nbrak uwag\n",
     {{"opis_tablicy", {100, 50, 0}, kPi / 2, 0.5,
       {{"SYMBOL", "A-7", {99.5, 50.5, 0}, 0.25, kPi / 2},
        {"UWAGI", "brak uwag", {99, 50.5, 0}, 0.25, kPi / 2},
        {"STAN", "Nowy", {100.5, 50.5, 0}, 0.25, kPi / 2}}}},
     "Enter attribute values\nSymbol znaku <A-7>: \nUwagi: brak uwag\nCommand: "},
    // The reference keeps its point in the object system of the normal (0, 0, -1): world (x, y, z)
    // is (-x, y, -z) there, and the user system's x axis points along its -x.
    {"a block of the drawing in a user system upside down", nullptr, "mixed_entities.dxf",
     "FLIPUCS\nINSERT\nZNAK\n2,3\n2\n30\nŁ\n",
     {{"ZNAK", {-12, -3, -2}, 7 * kPi / 6, 2, {{"OPIS", "Ł", {13, -1.2679491924311228, 2}, 1, -kPi / 6}}, kDown}},
     "Opis znaku: Ł\n"},
    {"Scale and Rotate answered before the point", nullptr, nullptr,
     "INSERT\n{data}opis_tablicy.dxf\nr\n45\ns\n2\n3,4\nenter\nenter\n",
     {{"opis_tablicy", {3, 4, 0}, kPi / 4, 2,
       {{"SYMBOL", "A-7", {3, 6.8284271247461903, 0}, 1, kPi / 4},
        {"UWAGI", "", {1.5857864376269049, 8.2426406871192848, 0}, 1, kPi / 4},
        {"STAN", "Nowy", {5.8284271247461903, 4, 0}, 1, kPi / 4}}}},
     "Specify insertion point or [Scale/Rotate]: r\nSpecify rotation angle <0>: 45\n"
     "Specify insertion point or [Scale/Rotate]: s\nSpecify scale factor for XYZ axes <1>: 2\n"
     "Specify insertion point or [Scale/Rotate]: 3,4\nEnter attribute values\n"},
    {"the Polish build, turned first, scaled by -1", MARVO_PLUGIN_PL, "mixed_entities.dxf",
     "INSERT\nZnak\no\n90\n0,0\n-1\nżółw\n",
     {{"ZNAK", {0, 0, 0}, kPi / 2, -1, {{"OPIS", "żółw", {-1, 0, 0}, 0.5, -kPi / 2}}}},
     "Podaj nazwę bloku lub [?]: Znak\nOkreśl punkt wstawienia lub [Skala/Obrót]: o\nOkreśl kąt obrotu <0>: 90\n"
     "Określ punkt wstawienia lub [Skala/Obrót]: 0,0\nPodaj współczynnik skali X <1>: -1\n"
     "Podaj wartości atrybutów\nOpis znaku: żółw"},
    {"a zero scale is refused and asked again", nullptr, "mixed_entities.dxf", "INSERT\nZNAK\n0,0\n0\n1\nenter\nenter\n",
     {{"ZNAK", {0, 0, 0}, 0, 1, {{"OPIS", "", {0, -1, 0}, 0.5, 0}}}},
     "Enter X scale factor <1>: 0\nThe scale factor must not be zero.\nEnter X scale factor <1>: 1\n"},
    {"a file named like a block of the drawing gives the drawing's block", nullptr, "mixed_entities.dxf",
     "INSERT\n{data}znak.dxf\n0,0\nenter\nenter\nenter\n",
     {{"ZNAK", {0, 0, 0}, 0, 1, {{"OPIS", "", {0, -1, 0}, 0.5, 0}}}},
     "The drawing already has the block \"znak\": that one is inserted, the file is not read.\n"
     "Specify insertion point"},
    {"? lists the blocks", nullptr, "mixed_entities.dxf", "INSERT\n?\nesc\n", {},
     "Enter block name or [?]: ?\nDefined blocks.\n  ZNAK\nEnter block name or [?]: "},
    {"Esc at an attribute leaves the drawing as it was", nullptr, "mixed_entities.dxf",
     "INSERT\n{data}opis_tablicy\n0,0\nenter\nenter\nesc\n", {}},
};

class InsertCommandTest : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertCommandTest, PlacesTheBlockAndItsAttributes)
{
    const InsertCase& c = GetParam();
    RegisterUserSystems();
    const auto drawing = TestDrawing(c.drawing);
    // A test drawing may hold references already, as mixed_entities.dxf does, so the new ones are
    // looked for behind this many.
    const std::size_t before = ReferencesOf(*drawing).size();
    // The string from WithDataFolder is a temporary that lives until the end of this statement, so
    // c_str() stays valid while the script runs.
    const ScriptRun run = RunCommandCase(*drawing, WithDataFolder(c.script).c_str(), c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const std::vector<ShownReference> references = ReferencesOf(*drawing);
    // Has to stop the test on a wrong count, since the loop reads references[before + i] for each
    // one expected.
    ASSERT_EQ(references.size(), before + c.inserted.size()) << run.transcript;
    for (std::size_t i = 0; i < c.inserted.size(); ++i)
        ExpectReference(references[before + i], c.inserted[i]);
    // One step must cover the whole insertion, attributes included. After Esc at an attribute no
    // step may remain, although the name and the point had already been given.
    ExpectShownAndOneStep(*drawing, run, c.shown, !c.inserted.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertCommandTest, testing::ValuesIn(kCases), CaseName<InsertCase>);

struct RefusedInsert {
    const char* name;
    std::string answer;   // to "Enter block name"; "{data}" stands for the test drawings' folder
    // Begins and ends with a line break, so the whole line has to match and not just a part of it.
    // Its placeholders are filled in the same way as the answer's.
    std::string message;  // the line that says why
};

// The rows fail at different stages: the file cannot be opened, it does not parse, it inserts a
// block of the name it would get itself, or that name holds a character no block name may have. A
// name typed without an extension gets ".dxf" added, as "nowhere" shows, and the block takes the
// file's name without it.
const RefusedInsert kRefused[] = {
    {"a missing file", "{data}nowhere",
     "\nNo block \"{data}nowhere\" in the drawing, nor a drawing file to read: {data}nowhere.dxf: cannot open the "
     "file for reading: No such file or directory\n"},
    {"a file that is no drawing", "{data}not_a_drawing.dxf",
     "\nNo block \"{data}not_a_drawing.dxf\" in the drawing, nor a drawing file to read: {data}not_a_drawing.dxf:1: "
     "expected a group code (an integer), found 'This is a list of parts, not a drawing.'\n"},
    {"a drawing that inserts a block of its own name", "{data}petla",
     "\n\"{data}petla.dxf\" cannot become the block \"petla\": it inserts a block of that name itself.\n"},
    {"a file name no block can have", "{temp}zły:opis.dxf",
     "\nThe file name \"zły:opis\" cannot name a block: it holds \":\".\n"},
};

// The text with "{temp}" as a folder holding a copy of opis_tablicy.dxf named "zły:opis.dxf".
std::string WithTempFolder(std::string text)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "insert_command_test";
    std::filesystem::create_directories(folder);
    // copy_file fails on an existing target unless told to overwrite, and a test calls this
    // function twice, once for the answer and once for the message. The copy is made even when the
    // text has no "{temp}".
    std::filesystem::copy_file(CommandData() + "opis_tablicy.dxf", folder / "zły:opis.dxf",
                               std::filesystem::copy_options::overwrite_existing);
    // Each search starts again from the front, so the folder's path must not contain "{temp}"
    // itself or the loop would not end. The 6 is the length of the placeholder.
    for (auto at = text.find("{temp}"); at != std::string::npos; at = text.find("{temp}"))
        text.replace(at, 6, folder.string() + "/");
    return text;
}

class RefusedInsertTest : public testing::TestWithParam<RefusedInsert> {};

TEST_P(RefusedInsertTest, SaysWhyAndChangesNothing)
{
    const RefusedInsert& c = GetParam();
    const auto drawing = TestDrawing("mixed_entities.dxf");
    const std::string answer = WithTempFolder(WithDataFolder(c.answer));
    const ScriptRun run = RunCommandCase(*drawing, ("INSERT\n" + answer + "\n").c_str(), nullptr);
    EXPECT_NE(run.transcript.find(WithTempFolder(WithDataFolder(c.message))), std::string::npos) << run.transcript;
    // The one reference is the drawing's own, there before the command ran.
    EXPECT_EQ(ReferencesOf(*drawing).size(), 1u);
    EXPECT_EQ(drawing->undoHistory().undoSteps(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedInsertTest, testing::ValuesIn(kRefused), CaseName<RefusedInsert>);

// What a symbol table record of the drawing is, opened for read.
template <class Record>
ZcDbObjectPointer<Record> RecordOf(ZcDbObjectId tableId, const char* name)
{
    // The table is closed again on return while the record stays open in the pointer handed back.
    // The status of getAt is not passed on, so a caller finds out about a missing name by testing
    // that pointer.
    const ZcDbObjectPointer<ZcDbSymbolTable> table(tableId, ZcDb::kForRead);
    ZcDbObjectId id;
    table->getAt(name, id);
    return ZcDbObjectPointer<Record>(id, ZcDb::kForRead);
}

TEST(InsertCommand, BringsTheFilesLayersStylesAndBlocksAndKeepsTheDrawingsOwn)
{
    const auto drawing = TestDrawing("mixed_entities.dxf");
    // The four Enters accept the scale, the rotation, and the values of SYMBOL and UWAGI. STAN is
    // preset and AUTOR constant, so neither is asked for.
    const ScriptRun run =
        RunCommandCase(*drawing, WithDataFolder("INSERT\n{data}opis_tablicy\n0,0\nenter\nenter\nenter\nenter\n").c_str(),
                       nullptr);
    ASSERT_TRUE(run.completed()) << run.error;
    const auto described = RecordOf<ZcDbLayerTableRecord>(drawing->layerTableId(), "Opisy");
    ASSERT_TRUE(described);
    EXPECT_EQ(described->color().colorIndex(), 4);
    EXPECT_EQ(described->linetypeName().str(), "KRESKI");
    // Here the base record class is enough, because only the presence of the linetype and the text
    // style is checked.
    EXPECT_TRUE(RecordOf<ZcDbSymbolTableRecord>(drawing->linetypeTableId(), "KRESKI"));
    EXPECT_TRUE(RecordOf<ZcDbSymbolTableRecord>(drawing->textStyleTableId(), "OpisStyl"));
    EXPECT_TRUE(RecordOf<ZcDbBlockTableRecord>(drawing->blockTableId(), "STRZAŁKA"));
    // The drawing's own layer and block of the names the file also has stay as they were.
    EXPECT_EQ(RecordOf<ZcDbLayerTableRecord>(drawing->layerTableId(), "KRAWĘDŹ")->color().colorIndex(), 1);
    const auto sign = RecordOf<ZcDbBlockTableRecord>(drawing->blockTableId(), "ZNAK");
    // The class of its first entity tells which ZNAK the drawing now holds, its own or the file's.
    const ZcDbObjectPointer<ZcDbEntity> first(sign->entityIds().front(), ZcDb::kForRead);
    EXPECT_STREQ(first->isA()->name(), "ZcDbPolyline");
}

}  // namespace
