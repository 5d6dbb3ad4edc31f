/*
 * Checks the layer commands against one small plan drawing: what each request returns, how the
 * layer list looks afterwards and whether an undo step remains. A table pairs a request with its
 * outcome and the full expected list, written as a change to a shared baseline. The parameterized
 * test builds the plan, runs the request inside an undo step and compares. The last test covers
 * what needs two requests in a row, such as freezing a layer and then trying to make it current.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/layer_operations.h"

namespace {

using enum LayerOutcome;

ZcCmColor Aci(int index) { return ZcCmColor::fromIndex(index); }

// Layers "0", "KRAWĘDŹ" (red), "Oś" (green, current) and "Zablokowana" (blue, locked).
void AddPlanLayers(ZcDbDatabase& drawing)
{
    // Layer "0" is not added here, as a new drawing is expected to bring it. The order of the
    // names fixes the indices 1 to 3 that With and CurrentIs take. A failing ASSERT returns from
    // this helper alone, and the calling test goes on.
    for (const char* name : {"KRAWĘDŹ", "Oś", "Zablokowana"})
        ASSERT_EQ(NewLayer(drawing, name), kDone) << name;
    ASSERT_EQ(SetLayerColor(drawing, "KRAWĘDŹ", 1), kDone);
    ASSERT_EQ(SetLayerColor(drawing, "Oś", 3), kDone);
    ASSERT_EQ(SetLayerColor(drawing, "Zablokowana", 5), kDone);
    ASSERT_EQ(SetLayerLocked(drawing, "Zablokowana", true), kDone);
    ASSERT_EQ(SetCurrentLayer(drawing, "Oś"), kDone);
}

// The flags after the colour are on, frozen, locked and current, in that order. The list has to
// stand above kCases, whose initializers copy it: objects like these are initialized in the order
// they are defined within a source file.
const std::vector<LayerState> kPlanLayers = {
    {"0", Aci(7), true, false, false, false},
    {"KRAWĘDŹ", Aci(1), true, false, false, false},
    {"Oś", Aci(3), true, false, false, true},
    {"Zablokowana", Aci(5), true, false, true, false},
};

// The plan's layers with one changed.
std::vector<LayerState> With(std::size_t index, const std::function<void(LayerState&)>& change)
{
    // Working on a copy keeps the baseline intact for the other cases. The index is not checked
    // and has to be below 4.
    std::vector<LayerState> layers = kPlanLayers;
    change(layers[index]);
    return layers;
}

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The plan's layers with another one current.
std::vector<LayerState> CurrentIs(std::size_t index)
{
    std::vector<LayerState> layers = kPlanLayers;
    // Writing the flag on every layer also clears it on "Oś", so exactly one layer ends up
    // current; an index past the end would leave none.
    for (std::size_t i = 0; i < layers.size(); ++i)
        layers[i].current = i == index;
    return layers;
}

// The layers field is the whole list, not just the layer touched, so a side effect on another
// layer fails the case too.
struct LayerCase {
    const char* name;
    std::function<LayerOutcome(ZcDbDatabase&)> request;
    LayerOutcome outcome;
    std::vector<LayerState> layers;  // afterwards
};

const LayerCase kCases[] = {
    {"a new layer", [](ZcDbDatabase& d) { return NewLayer(d, "Jezdnia"); }, kDone,
     [] {
         // A new layer is expected last in the list, in colour 7, on, thawed, unlocked and not
         // current.
         auto layers = kPlanLayers;
         layers.push_back({"Jezdnia", Aci(7), true, false, false, false});
         return layers;
     }()},
    {"a new layer named as one there in other letters", [](ZcDbDatabase& d) { return NewLayer(d, "krawędź"); },
     kNameTaken, kPlanLayers},
    {"an empty name", [](ZcDbDatabase& d) { return NewLayer(d, ""); }, kNameEmpty, kPlanLayers},
    {"a name with a colon", [](ZcDbDatabase& d) { return NewLayer(d, "Oś:2"); }, kNameForbiddenCharacter,
     kPlanLayers},
    {"a name with a back quote", [](ZcDbDatabase& d) { return NewLayer(d, "a`b"); }, kNameForbiddenCharacter,
     kPlanLayers},
    {"a name with a tab", [](ZcDbDatabase& d) { return NewLayer(d, "a\tb"); }, kNameForbiddenCharacter,
     kPlanLayers},
    {"255 Polish letters", [](ZcDbDatabase& d) { return NewLayer(d, Repeated("ź", 255)); }, kDone,
     [] {
         // The length limit counts letters, not bytes: 255 times "ź" takes 510 bytes in UTF-8 and
         // still passes, while 256 times "a" is one letter too many.
         auto layers = kPlanLayers;
         layers.push_back({Repeated("ź", 255), Aci(7), true, false, false, false});
         return layers;
     }()},
    {"256 letters", [](ZcDbDatabase& d) { return NewLayer(d, Repeated("a", 256)); }, kNameTooLong, kPlanLayers},
    {"make a layer there: only current", [](ZcDbDatabase& d) { return MakeLayer(d, "krawędź"); }, kDone,
     CurrentIs(1)},
    {"set current in small letters", [](ZcDbDatabase& d) { return SetCurrentLayer(d, "zablokowana"); }, kDone,
     CurrentIs(3)},
    {"set current a layer not there", [](ZcDbDatabase& d) { return SetCurrentLayer(d, "Brak"); }, kNoSuchLayer,
     kPlanLayers},
    {"colour 255", [](ZcDbDatabase& d) { return SetLayerColor(d, "OŚ", 255); }, kDone,
     With(2, [](LayerState& l) { l.color = Aci(255); })},
    {"colour 0", [](ZcDbDatabase& d) { return SetLayerColor(d, "Oś", 0); }, kColorOutOfRange, kPlanLayers},
    {"colour 256", [](ZcDbDatabase& d) { return SetLayerColor(d, "Oś", 256); }, kColorOutOfRange, kPlanLayers},
    {"off", [](ZcDbDatabase& d) { return SetLayerOn(d, "KRAWĘDŹ", false); }, kDone,
     With(1, [](LayerState& l) { l.on = false; })},
    {"the current layer off: done, with a warning", [](ZcDbDatabase& d) { return SetLayerOn(d, "oś", false); },
     kCurrentLayerOff, With(2, [](LayerState& l) { l.on = false; })},
    {"freeze", [](ZcDbDatabase& d) { return SetLayerFrozen(d, "Krawędź", true); }, kDone,
     With(1, [](LayerState& l) { l.frozen = true; })},
    {"freeze the current layer", [](ZcDbDatabase& d) { return SetLayerFrozen(d, "OŚ", true); },
     kFreezingCurrentLayer, kPlanLayers},
    {"freeze a layer not there", [](ZcDbDatabase& d) { return SetLayerFrozen(d, "Brak", true); }, kNoSuchLayer,
     kPlanLayers},
    {"thaw the current layer: nothing to do", [](ZcDbDatabase& d) { return SetLayerFrozen(d, "Oś", false); }, kDone,
     kPlanLayers},
    {"unlock", [](ZcDbDatabase& d) { return SetLayerLocked(d, "ZABLOKOWANA", false); }, kDone,
     With(3, [](LayerState& l) { l.locked = false; })},
    {"lock the current layer", [](ZcDbDatabase& d) { return SetLayerLocked(d, "Oś", true); }, kDone,
     With(2, [](LayerState& l) { l.locked = true; })},
};

class LayerOperations : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerOperations, ChangeOnlyWhatTheyAreAskedAndLeaveAStepOnlyWhenTheyChangedSomething)
{
    const LayerCase& c = GetParam();
    ZcDbDatabase drawing;
    AddPlanLayers(drawing);
    // The step opens after the plan is built, so the setup does not count as a change made by the
    // request.
    drawing.undoHistory().beginStep();
    EXPECT_EQ(c.request(drawing), c.outcome);
    const bool stepKept = drawing.undoHistory().endStep();
    EXPECT_EQ(LayerStates(drawing), c.layers);
    // The outcome cannot tell whether a step is due. Thawing the current layer, which is not
    // frozen, returns kDone and changes nothing, while turning it off returns kCurrentLayerOff and
    // does change the drawing. So the expected layers decide.
    EXPECT_EQ(stepKept, c.layers != kPlanLayers);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerOperations, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LayerCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest takes letters, digits and underscores in a case name and
                             // wants each name unique: "colour 0" becomes "colour_0". The cast
                             // matters because isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(LayerOperations, AFrozenLayerCannotBecomeCurrentAndAnOffOneBecomesCurrentWithAWarning)
{
    ZcDbDatabase drawing;
    AddPlanLayers(drawing);
    ASSERT_EQ(SetLayerFrozen(drawing, "KRAWĘDŹ", true), kDone);
    // Both ways of making a layer current refuse a frozen one, and "Oś" has to stay current after
    // the two refusals.
    EXPECT_EQ(SetCurrentLayer(drawing, "KRAWĘDŹ"), kCurrentLayerFrozen);
    EXPECT_EQ(MakeLayer(drawing, "krawędź"), kCurrentLayerFrozen);
    EXPECT_EQ(drawing.clayer().str(), "Oś");
    // This layer is locked as well, which does not keep it from becoming current.
    ASSERT_EQ(SetLayerOn(drawing, "Zablokowana", false), kDone);
    EXPECT_EQ(SetCurrentLayer(drawing, "zablokowana"), kCurrentLayerOff);
    EXPECT_EQ(drawing.clayer().str(), "Zablokowana");  // as the table spells it
}

}  // namespace
