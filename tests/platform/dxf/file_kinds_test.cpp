/*
 * Covers how the reader copes with paths that are not regular files, and how it reports progress.
 * A folder must give a clear error and a pipe must be read until its writer closes it, while a
 * long text must call the progress function with growing byte counts.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/dxf/dxf_reader.h"
#include "tests/platform/dxf/dxf_test_support.h"

namespace {

constexpr const char* kSmallDrawing =
    "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
    " 11\n1.0\n 21\n0.0\n 31\n0.0\n  0\nENDSEC\n  0\nEOF\n";

TEST(ReadDxfFile, AFolderIsAOneLineError)
{
    const std::string folder = tempPath("a_folder.dxf");
    std::filesystem::create_directories(folder);
    const auto result = readDxfFile(folder);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message(), "is a folder, not a drawing file");
    std::filesystem::remove_all(folder);
}

// A pipe has no size to read by: it is read to its end.
TEST(ReadDxfFile, APipeIsReadToItsEnd)
{
    const std::string pipe = tempPath("a_pipe.dxf");
    // mkfifo fails if the name exists, so a leftover of an earlier run is removed first.
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing waits until someone opens it for reading, so the writer needs its
    // own thread.
    std::thread writer([&pipe] { std::ofstream(pipe) << kSmallDrawing; });
    const auto result = readDxfFile(pipe);
    writer.join();
    std::filesystem::remove(pipe);
    ASSERT_TRUE(result.ok()) << result.error().text();
}

// A long reading tells how far it has come, in bytes of the whole, steadily forward.
TEST(ReadDxfText, TellsItsProgress)
{
    std::string text = "  0\nSECTION\n  2\nENTITIES\n";
    // Each point takes 40 bytes, so the loop adds 80,000 bytes, enough to expect at least two
    // reports.
    for (int i = 0; i < 2000; ++i)
        text += "  0\nPOINT\n  8\n0\n 10\n1.0\n 20\n2.0\n 30\n0.0\n";
    text += "  0\nENDSEC\n  0\nEOF\n";
    std::vector<std::pair<std::size_t, std::size_t>> told;
    const auto result = readDxfText(text, "points.dxf", [&](std::size_t done, std::size_t total) {
        told.emplace_back(done, total);
    });
    ASSERT_TRUE(result.ok()) << result.error().text();
    ASSERT_GE(told.size(), 2u);
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].second, text.size());
        EXPECT_LE(told[i].first, text.size());
        if (i > 0) {
            // Strictly greater: reporting the same position twice is a failure too.
            EXPECT_GT(told[i].first, told[i - 1].first);
        }
    }
}

}  // namespace
