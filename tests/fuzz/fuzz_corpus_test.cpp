#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/render/renderer.h"

namespace {

std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(MARVO_FUZZ_CORPUS))
        files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

bool OneLine(const std::string& message)
{
    return !message.empty() && message.find('\n') == std::string::npos;
}

class FuzzCorpus : public testing::TestWithParam<std::filesystem::path> {};

// A one-line error or a sound result at every step: read, write, read what was written, draw.
TEST_P(FuzzCorpus, GivesAnErrorOrASoundResult)
{
    const DxfLoadResult loaded = readDxfFile(GetParam().string());
    if (!loaded.ok()) {
        EXPECT_TRUE(OneLine(loaded.error.text())) << loaded.error.text();
        return;
    }
    std::string text;
    if (const auto error = writeDxfText(*loaded.database, text, "out.dxf")) {
        EXPECT_TRUE(OneLine(error->text())) << error->text();
    } else {
        const DxfLoadResult again = readDxfText(text, "out.dxf");
        EXPECT_TRUE(again.ok()) << again.error.text();
    }
    RenderOptions options;
    options.width = 200;
    options.height = 200;
    RenderReport report;
    const CairoSurface image = RenderImage(*loaded.database, options, report);
    EXPECT_TRUE(image || OneLine(report.error)) << report.error;
}

struct KnownOutcome {
    const char* file;
    const char* loadError;    // empty: loads
    const char* renderError;  // empty: draws
};

// What each reproducer now gives, by its file name.
TEST(FuzzCorpus, EachReproducerGivesItsOwnError)
{
    const KnownOutcome kOutcomes[] = {
        {"segv_block_record_unknown_type", "expected a record of table BLOCK_RECORD, found 'FOO'", ""},
        {"segv_layer_record_in_block_record_table",
         "expected a record of table BLOCK_RECORD, found 'LAYER'", ""},
        {"missing_endtab", "expected a record of table LAYER, found 'ENDSEC'", ""},
        {"ubsan_color_llong_min", "expected a 16-bit integer for group 62", ""},
        {"group_code_40000", "group code 40000 is out of range", ""},
        {"arc_angles_1e308", "expected an angle in degrees for group 50", ""},
        {"hang_self_insert_x2", "", "inserts itself"},
        {"hang_model_space_inserts_itself_x2", "", "block \"*Model_Space\" inserts itself"},
        {"hang_block_chain_10x8", "", "would draw more than 20000000 entities"},
        {"abort_render_lwpoly_bulge_1e308_r2013", "", ""},
        {"abort_render_bulge_1e200", "", ""},
    };
    for (const KnownOutcome& known : kOutcomes) {
        const DxfLoadResult loaded =
            readDxfFile(std::string(MARVO_FUZZ_CORPUS) + "/" + known.file + ".dxf");
        const std::string loadError = loaded.ok() ? "" : loaded.error.text();
        EXPECT_NE(loadError.find(known.loadError), std::string::npos) << known.file << ": " << loadError;
        EXPECT_EQ(loadError.empty(), *known.loadError == '\0') << known.file << ": " << loadError;
        if (!loaded.ok())
            continue;
        RenderOptions options;
        options.width = options.height = 100;
        RenderReport report;
        const CairoSurface image = RenderImage(*loaded.database, options, report);
        EXPECT_NE(report.error.find(known.renderError), std::string::npos) << known.file << ": " << report.error;
        EXPECT_EQ(report.error.empty(), *known.renderError == '\0') << known.file << ": " << report.error;
    }
}

INSTANTIATE_TEST_SUITE_P(Reproducers, FuzzCorpus, testing::ValuesIn(CorpusFiles()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             return info.param.stem().string();
                         });

}  // namespace
