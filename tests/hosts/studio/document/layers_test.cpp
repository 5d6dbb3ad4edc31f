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
        const LayerRow* reread = Find(DrawingLayers(document.drawing()), chosen.name);
        ASSERT_NE(reread, nullptr) << drawing;
        EXPECT_EQ(*reread, (LayerRow{chosen.name, chosen.color, false, chosen.frozen})) << drawing;
        // DXF keeps "off" as the negative colour number.
        const std::string record = saved.substr(saved.find("\n" + chosen.name + "\n"));
        const std::string offColour = "\n 62\n-" + std::to_string(chosen.color.colorIndex()) + "\n";
        EXPECT_EQ(record.substr(record.find("\n 62\n"), offColour.size()), offColour) << drawing;

        ASSERT_FALSE(SetLayerOn(document.drawing(), chosen.name, true).failed());
        EXPECT_TRUE(Find(DrawingLayers(document.drawing()), chosen.name)->on);
    }
}

TEST_F(StudioDocumentTest, TurningOffALayerTheDrawingLacksNamesIt)
{
    const Error error = SetLayerOn(document.drawing(), "Brak", false);
    ASSERT_TRUE(error.failed());
    EXPECT_EQ(error.text(), "the drawing has no layer \"Brak\"");
}

}  // namespace
