#include "hosts/studio/document/drawing_layers.h"
#include "platform/db/database.h"
#include "tests/hosts/studio/document/document_fixture.h"

namespace {

const LayerRow* Find(const std::vector<LayerRow>& layers, const std::string& name)
{
    for (const LayerRow& layer : layers)
        if (layer.name == name)
            return &layer;
    return nullptr;
}

TEST_F(StudioDocumentTest, ALayerTurnedOffStaysOffThroughTheFileWithItsColour)
{
    for (const char* drawing : {"tests/platform/dxf/data/ezdxf_r12.dxf", "examples/sample_road.dxf"}) {
        ASSERT_FALSE(document.Open(MARVO_SOURCE_DIR "/" + std::string(drawing)).failed());
        const std::vector<LayerRow> layers = DrawingLayers(document.drawing());
        ASSERT_FALSE(layers.empty()) << drawing;
        const LayerRow chosen = layers.back();
        ASSERT_TRUE(chosen.on) << drawing;

        ASSERT_FALSE(SetLayerOn(document.drawing(), chosen.name, false).failed());
        const std::string saved = Saved("off.dxf");
        ASSERT_FALSE(document.Open(File("off.dxf")).failed());
        const std::vector<LayerRow> rereadLayers = DrawingLayers(document.drawing());
        const LayerRow* reread = Find(rereadLayers, chosen.name);
        ASSERT_NE(reread, nullptr) << drawing;
        EXPECT_EQ(*reread, (LayerRow{chosen.name, chosen.color, false, chosen.frozen})) << drawing;
        // DXF keeps "off" as the negative colour number.
        const std::string record = saved.substr(saved.find("\n" + chosen.name + "\n"));
        const std::string offColour = "\n 62\n-" + std::to_string(chosen.color.colorIndex()) + "\n";
        EXPECT_EQ(record.substr(record.find("\n 62\n"), offColour.size()), offColour) << drawing;

        ASSERT_FALSE(SetLayerOn(document.drawing(), chosen.name, true).failed());
        const std::vector<LayerRow> turnedOn = DrawingLayers(document.drawing());
        ASSERT_NE(Find(turnedOn, chosen.name), nullptr) << drawing;
        EXPECT_TRUE(Find(turnedOn, chosen.name)->on);
    }
}

TEST_F(StudioDocumentTest, TurningOffALayerTheDrawingLacksNamesIt)
{
    const Error error = SetLayerOn(document.drawing(), "Brak", false);
    ASSERT_TRUE(error.failed());
    EXPECT_EQ(error.text(), "the drawing has no layer \"Brak\"");
}

}  // namespace
