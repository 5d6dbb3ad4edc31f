/*
 * Replays the drawings kept for the fuzzer as ordinary tests. Every file of the seed and corpus
 * folders becomes a test of its own that puts the bytes through the fuzzer's check. A second test
 * goes through a table of reproducers by name and pins down how each one ends: with which error it
 * fails to load, with which error it fails to draw, or that it does both without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/drawing_check.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/render/renderer.h"

namespace {

// The fuzzer's seeds and the reproducers of what it once found.
std::vector<std::filesystem::path> CorpusFiles()
{
    // Runs while gtest sets up the tests, before the first of them starts. A folder that is absent
    // makes directory_iterator throw, so it cannot pass unnoticed as a folder without files.
    std::vector<std::filesystem::path> files;
    for (const char* folder : {MARVO_FUZZ_SEEDS, MARVO_FUZZ_CORPUS})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting gives the tests the same order on each run.
    std::ranges::sort(files);
    return files;
}

// Reads in binary mode, since carriage returns, NUL bytes and cut-off lines are what some of these
// files are kept for and must reach the reader unaltered.
std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzCorpus : public testing::TestWithParam<std::filesystem::path> {};

// The fuzzer's own check: a one-line error, or a drawing that writes, reads back to the same
// text, and draws.
TEST_P(FuzzCorpus, GivesAnErrorOrASoundResult)
{
    // An empty text means the check found no failure; otherwise gtest prints the text, which names
    // what went wrong.
    EXPECT_EQ(DrawingCheckFailure(FileBytes(GetParam())).text(), "");
}

// The two errors are parts of the messages, so a row need not repeat a whole message. A row with a
// load error leaves the drawing error empty, because it never gets as far as drawing.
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
        {"line_end_point_twice", "LINE gives group 11 a second time", ""},
        {"insert_without_block_name", "INSERT names no block (group 2)", ""},
        {"carriage_return_inside_a_value", "a carriage return inside the line", ""},
        {"leader_without_vertices", "LEADER has 0 vertices, a leader needs at least two", ""},
        {"section_given_twice", "the section 'ENTITIES' is given a second time", ""},
        {"table_given_twice", "the table 'LAYER' is given a second time", ""},
        {"table_record_among_entities", "LTYPE is no entity, found among the entities", ""},
        {"entity_among_objects", "LWPOLYLINE does not belong among the objects", ""},
        {"header_value_before_any_variable", "expected a header variable (group 9), found group 8", ""},
        {"nul_byte_in_a_section_name", "a NUL byte inside the line", ""},
        {"block_record_name_behind_a_garbled_marker", "a record of table BLOCK_RECORD has no name (group 2)", ""},
        {"polyline_width_before_its_first_vertex", "LWPOLYLINE gives group 40 before its first vertex", ""},
        {"linetype_pattern_before_an_unknown_marker", "", ""},
        {"unknown_marker_before_leader_subclass", "", ""},
        {"entities_owned_by_a_block_without_definition", "", ""},
        {"r12_linetype_with_unknown_marker", "", ""},
        {"abort_render_lwpoly_bulge_1e308_r2013", "", ""},
        {"abort_render_bulge_1e200", "", ""},
    };
    for (const KnownOutcome& known : kOutcomes) {
        const auto loaded =
            readDxfFile(std::string(MARVO_FUZZ_CORPUS) + "/" + known.file + ".dxf");
        const std::string loadError = loaded.error().text();
        EXPECT_NE(loadError.find(known.loadError), std::string::npos) << known.file << ": " << loadError;
        // The search above finds an empty string in every message, so by itself it would let an
        // unexpected error through. This line demands that an error is there exactly when the row
        // names one.
        EXPECT_EQ(loadError.empty(), *known.loadError == '\0') << known.file << ": " << loadError;
        // Without a drawing there is nothing to render, and the load error has been checked
        // already.
        if (!loaded.ok())
            continue;
        RenderOptions options;
        // A small picture is enough, as only the error counts and the pixels are not looked at.
        options.width = options.height = 100;
        const std::string renderError = RenderImage(**loaded, options).error().text();
        EXPECT_NE(renderError.find(known.renderError), std::string::npos) << known.file << ": " << renderError;
        // The same two-way check as for loading: a row with an empty drawing error fails if the
        // renderer reports one.
        EXPECT_EQ(renderError.empty(), *known.renderError == '\0') << known.file << ": " << renderError;
    }
}

INSTANTIATE_TEST_SUITE_P(Reproducers, FuzzCorpus, testing::ValuesIn(CorpusFiles()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             // The folder's name goes in front because a seed and a reproducer may
                             // share a file name. Within one folder, two files that differ only in
                             // their extension would get the same test name, which gtest does not
                             // accept.
                             return info.param.parent_path().filename().string() + "_" +
                                    info.param.stem().string();
                         });

}  // namespace
