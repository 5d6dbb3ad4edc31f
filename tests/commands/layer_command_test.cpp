/*
 * Runs the LAYER command from scripts against the drawing returned by MixedEntities and checks the
 * resulting state of the complete layer list, not just of the layers named. Each case lists only
 * the layers that end up different; Expected lays them over kRead to give the full list to compare
 * with. One parameterized test takes each case through the same path: check the starting layers,
 * run the script, compare the states, then check the command window text and the undo step. Cases
 * share no drawing, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/layer_operations.h"
#include "platform/script/script_runner.h"
#include "tests/commands/command_case.h"

namespace {

// The bare numbers in the cases are colour indexes: Aci(1) is what the command window shows as
// "color 1 (red)".
ZcCmColor Aci(int index) { return ZcCmColor::fromIndex(index); }

// The layers of mixed_entities.dxf as read.
const std::vector<LayerState> kRead = {
    {"0", Aci(7), true, false, false, true},
    {"Defpoints", Aci(7), true, false, false, false},
    {"KRAWĘDŹ", Aci(1), true, false, false, false},
    {"Oś", Aci(3), true, false, false, false},
    {"Zablokowana", Aci(5), true, false, true, false},
};

// The layers read with the ones a case lists put in place of those of their names, and added
// at the end when new.
std::vector<LayerState> Expected(const std::vector<LayerState>& changed)
{
    // Works on a copy, since kRead is the shared starting point of all the cases and must stay as
    // read.
    std::vector<LayerState> layers = kRead;
    for (const LayerState& layer : changed) {
        // Names are compared exactly, letter case included, although the command accepts "oś" for
        // "Oś". A case must spell the name as the drawing holds it; otherwise its entry is
        // appended as a new layer and the comparison fails.
        auto same = std::find_if(layers.begin(), layers.end(), [&](const LayerState& l) { return l.name == layer.name; });
        if (same == layers.end())
            layers.push_back(layer);
        else
            *same = layer;
    }
    // Order counts in the later vector comparison: replaced layers keep their place and new ones
    // follow in the order the case lists them, as with "Jezdnia" before "Chodnik".
    return layers;
}

// An entry in changed gives the full state after the script, not a difference: name, colour, on,
// frozen, locked, current. Expected does not clear the current flag of other layers, so a case
// that moves it lists two entries, the old layer with false and the new one with true.
struct LayerCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    const char* script;
    std::vector<LayerState> changed;  // the layers whose state changed, and the new ones
    const char* shown = "";           // a part of the command window
};

// Only the end state is listed. "OFF and ON with patterns" turns off KRAWĘDŹ and Oś through
// "kraw*,oś", then turns KRAWĘDŹ on again, so Oś alone remains. In the freeze case "*" matches all
// five layers, but the current layer "0" is refused and the other four are frozen, Zablokowana
// staying locked. In the script "enter" is an empty answer: it takes the default or ends the
// command. An empty list means that the layers must equal kRead, which is how refusals and plain
// listings are checked.
const LayerCase kCases[] = {
    {"? lists the layers with their state", nullptr, "LAYER\n?\nenter\nenter\n", {},
     "Enter layer name(s) to list <*>: \n"
     "Layer \"0\": on, thawed, unlocked, color 7 (white), current\n"
     "Layer \"Defpoints\": on, thawed, unlocked, color 7 (white)\n"
     "Layer \"KRAWĘDŹ\": on, thawed, unlocked, color 1 (red)\n"
     "Layer \"Oś\": on, thawed, unlocked, color 3 (green)\n"
     "Layer \"Zablokowana\": on, thawed, locked, color 5 (blue)\n"
     "Enter an option [?/Make/Set/New/ON/OFF/Color/Freeze/Thaw/LOck/Unlock]: \n"},
    {"? with a pattern", nullptr, "LAYER\n?\nkraw*\nenter\n", {},
     "Enter layer name(s) to list <*>: kraw*\nLayer \"KRAWĘDŹ\": on, thawed, unlocked, color 1 (red)\nEnter an option"},
    {"Set in small letters", nullptr, "LAYER\nset\noś\nenter\n",
     {{"0", Aci(7), true, false, false, false}, {"Oś", Aci(3), true, false, false, true}},
     "Enter layer name to make current: oś\nEnter an option"},
    {"Make a new layer current", nullptr, "LAYER\nm\nJezdnia\nenter\n",
     {{"0", Aci(7), true, false, false, false}, {"Jezdnia", Aci(7), true, false, false, true}},
     "Enter name for new layer (becomes the current layer): Jezdnia"},
    {"Make on a layer there makes it current", nullptr, "LAYER\nm\nkrawędź\nenter\n",
     {{"0", Aci(7), true, false, false, false}, {"KRAWĘDŹ", Aci(1), true, false, false, true}}},
    {"New takes a comma list", nullptr, "LAYER\nn\nJezdnia, Chodnik ,\nenter\n",
     {{"Jezdnia", Aci(7), true, false, false, false}, {"Chodnik", Aci(7), true, false, false, false}},
     "Enter name(s) for new layer(s): Jezdnia, Chodnik ,\nEnter an option"},
    {"New with a name there", nullptr, "LAYER\nn\noś\nenter\n", {}, "Layer \"Oś\" already exists."},
    {"New with a forbidden character", nullptr, "LAYER\nn\nOś:2\nenter\n", {},
     "Invalid layer name \"Oś:2\": a name cannot contain < > / \\ \" : ; ? * | = ` or control characters."},
    {"Make with a name too long", nullptr,
     "LAYER\nm\nAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
     "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
     "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA256\nenter\n",
     {}, "AAAA256\": a name has at most 255 characters."},
    {"OFF and ON with patterns", nullptr, "LAYER\noff\nkraw*,oś\non\nKRAWĘDŹ\nenter\n",
     {{"Oś", Aci(3), false, false, false, false}}},
    {"OFF of the current layer: done, with a warning", nullptr, "LAYER\noff\n0\nenter\n",
     {{"0", Aci(7), false, false, false, true}},
     "Enter name of layer(s) to turn off: 0\n"
     "Layer \"0\" is the current layer and is off: new objects on it will not show.\n"},
    {"Freeze of the current layer refused", nullptr, "LAYER\nf\n*\nenter\n",
     {{"Defpoints", Aci(7), true, true, false, false},
      {"KRAWĘDŹ", Aci(1), true, true, false, false},
      {"Oś", Aci(3), true, true, false, false},
      {"Zablokowana", Aci(5), true, true, true, false}},
     "Enter name of layer(s) to freeze: *\nCannot freeze layer \"0\": it is the current layer.\nEnter an option"},
    {"Thaw", nullptr, "LAYER\nf\nOś,krawędź\nt\no*\nenter\n", {{"KRAWĘDŹ", Aci(1), true, true, false, false}},
     "Enter name of layer(s) to thaw: o*"},
    {"Set refuses a frozen layer", nullptr, "LAYER\nf\nOś\ns\noś\nenter\n",
     {{"Oś", Aci(3), true, true, false, false}}, "Cannot make layer \"Oś\" current: it is frozen."},
    {"Color by name on the current layer by Enter", nullptr, "LAYER\nc\nRED\nenter\nenter\n",
     {{"0", Aci(1), true, false, false, true}},
     "Enter color name or number (1-255): RED\nEnter name of layer(s) for color 1 <0>: \n"},
    {"Color by number asked again after a wrong one", nullptr, "LAYER\nc\n256\nróż\n200\nzabl*,oś\nenter\n",
     {{"Oś", Aci(200), true, false, false, false}, {"Zablokowana", Aci(200), true, false, true, false}},
     "Enter color name or number (1-255): 256\n"
     "Invalid color \"256\": enter a number from 1 to 255 or a color name.\n"
     "Enter color name or number (1-255): róż\n"
     "Invalid color \"róż\": enter a number from 1 to 255 or a color name.\n"},
    {"LOck and Unlock", nullptr, "LAYER\nlo\nkrawędź\nu\nZABLOKOWANA\nenter\n",
     {{"KRAWĘDŹ", Aci(1), true, false, true, false}, {"Zablokowana", Aci(5), true, false, false, false}}},
    {"a layer not there and a pattern that matches none", nullptr, "LAYER\non\nBrak, x*\nenter\n", {},
     "Enter name of layer(s) to turn on: Brak, x*\nLayer \"Brak\" not found.\nNo layer matches \"x*\".\n"},
    {"Esc keeps what the options did before it", nullptr, "LAYER\nn\nJezdnia\nesc\n",
     {{"Jezdnia", Aci(7), true, false, false, false}}},
    {"the Polish build's words", MARVO_PLUGIN_PL, "LAYER\nzam\noś\nwy\n0\nk\nŻÓŁTY\nkraw*\nenter\n",
     {{"0", Aci(7), false, false, false, true},
      {"KRAWĘDŹ", Aci(2), true, false, false, false},
      {"Oś", Aci(3), true, true, false, false}},
     "Podaj opcję [?/Utwórz/Ustal/Nowa/Włącz/Wyłącz/Kolor/Zamroź/Rozmroź/Blokuj/Odblokuj]: zam\n"
     "Podaj nazwy warstw do zamrożenia: oś\n"
     "Podaj opcję [?/Utwórz/Ustal/Nowa/Włącz/Wyłącz/Kolor/Zamroź/Rozmroź/Blokuj/Odblokuj]: wy\n"
     "Podaj nazwy warstw do wyłączenia: 0\n"
     "Warstwa \"0\" jest bieżąca i wyłączona: nowe obiekty na niej nie będą widoczne.\n"},
};

// Carries no state of its own; the fixture exists to bind LayerCase as the parameter type.
class LayerCommandTest : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerCommandTest, LeavesTheLayersInTheStatesAsked)
{
    const LayerCase& c = GetParam();
    const std::unique_ptr<ZcDbDatabase> drawing = MixedEntities();
    // Guards the premise of Expected: if the drawing's layers no longer match kRead, the test
    // stops here instead of reporting a misleading difference after the command.
    ASSERT_EQ(LayerStates(*drawing), kRead);
    const ScriptRun run = RunCommandCase(*drawing, c.script, c.plugin);
    // A script that did not run to its end leaves states not worth comparing, so the test stops
    // and prints the error with the transcript.
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    // Compares the whole list, so a layer changed, added or lost without being listed in the case
    // fails too.
    EXPECT_EQ(LayerStates(*drawing), Expected(c.changed)) << run.transcript;
    // Whether an undo step is expected follows from the case's list: any changed layer calls for
    // one step, however many options the script used, and an empty list for none.
    ExpectShownAndOneStep(*drawing, run, c.shown, !c.changed.empty());
}

// GoogleTest needs distinct names within a suite, so no two cases may give the same result from
// CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, LayerCommandTest, testing::ValuesIn(kCases), CaseName<LayerCase>);

}  // namespace
