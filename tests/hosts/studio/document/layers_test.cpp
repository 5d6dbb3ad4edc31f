/*
 * Switches layers off and on through a studio document and checks that the state survives a save
 * and a reopen. The main test opens a drawing, turns its last layer off, saves it, opens the saved
 * file in the same document and compares layer states, then reads the DXF text itself. The other
 * test covers the error for a name the drawing lacks.
 */
#include "platform/db/database.h"
#include "platform/db/layer_operations.h"
#include "tests/hosts/studio/document/document_fixture.h"

namespace {

// The result points into the vector passed in, so that vector has to outlive it. Null when no
// layer has the name.
const LayerState* Find(const std::vector<LayerState>& layers, const std::string& name)
{
    for (const LayerState& layer : layers)
        if (layer.name == name)
            return &layer;
    return nullptr;
}

TEST_F(StudioDocumentTest, ALayerTurnedOffStaysOffThroughTheFileWithItsColour)
{
    for (const char* drawing : {"tests/platform/dxf/data/ezdxf_r12.dxf", "examples/sample_road.dxf"}) {
        ASSERT_FALSE(document.Open(MARVO_SOURCE_DIR "/" + std::string(drawing)).failed());
        const std::vector<LayerState> layers = LayerStates(document.drawing());
        ASSERT_FALSE(layers.empty()) << drawing;
        const LayerState chosen = layers.back();
        ASSERT_TRUE(chosen.on) << drawing;

        ASSERT_FALSE(document.SetLayerOn(chosen.name, false).failed());
        const std::string saved = Saved("off.dxf");
        ASSERT_FALSE(document.Open(File("off.dxf")).failed());
        const std::vector<LayerState> rereadLayers = LayerStates(document.drawing());
        const LayerState* reread = Find(rereadLayers, chosen.name);
        ASSERT_NE(reread, nullptr) << drawing;
        LayerState turnedOff = chosen;
        turnedOff.on = false;
        // The expected state is a copy of the first one with only the flag changed, so the two are
        // compared whole.
        EXPECT_EQ(*reread, turnedOff) << drawing;
        // DXF keeps "off" as the negative colour number.
        const std::string record = saved.substr(saved.find("\n" + chosen.name + "\n"));
        // The search begins at the layer's own name, so an earlier layer's colour is not matched.
        // Colour 3 would have to read "\n 62\n-3\n".
        const std::string offColour = "\n 62\n-" + std::to_string(chosen.color.colorIndex()) + "\n";
        EXPECT_EQ(record.substr(record.find("\n 62\n"), offColour.size()), offColour) << drawing;

        ASSERT_FALSE(document.SetLayerOn(chosen.name, true).failed());
        const std::vector<LayerState> turnedOn = LayerStates(document.drawing());
        ASSERT_NE(Find(turnedOn, chosen.name), nullptr) << drawing;
        EXPECT_TRUE(Find(turnedOn, chosen.name)->on);
    }
}

TEST_F(StudioDocumentTest, TurningOffALayerTheDrawingLacksNamesIt)
{
    const Error error = document.SetLayerOn("Brak", false);
    ASSERT_TRUE(error.failed());
    EXPECT_EQ(error.text(), "the drawing has no layer \"Brak\"");
}

}  // namespace
