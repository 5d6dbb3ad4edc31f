/*
 * Checks that a save either replaces the whole target or keeps the old text, and that a save that
 * returns leaves no stray file. Save writes the text, commits, and returns the error text, which
 * is empty on success. Two tables drive the parametrised suites: a case arranges a folder and
 * returns the target to save to, then the suite compares contents and folder state. Devices, a
 * folder as target and a process killed halfway have tests of their own.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/sys/safe_save.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "the old plan\n";
const std::string kNew = "the new plan\n";

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path WriteOld(const fs::path& file)
{
    std::ofstream(file, std::ios::binary) << kOld;
    return file;
}

mode_t ModeOf(const fs::path& file)
{
    // The mask below keeps the nine permission bits and drops the file type.
    struct stat s {};
    EXPECT_EQ(::stat(file.c_str(), &s), 0) << file;
    return s.st_mode & 0777;
}

std::set<std::string> Listing(const fs::path& folder)
{
    std::set<std::string> names;
    // The walk goes into subfolders, so a temporary file left beside a link's real file shows up
    // too.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

std::string Save(const fs::path& target, const std::string& text)
{
    SafeSave file(target);
    file.write(text);
    return file.commit().text();
}

class SafeSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The name of a parametrised test holds a slash, as in
        // WriteTheNewTextAndLeaveNothingElse/NewFile, so this path can be two folders deep and
        // needs create_directories.
        folder = fs::temp_directory_path() /
                 ("safe_save_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // The small disk has to be unmounted before the folder can be removed. Where a test mounted
    // nothing, the call fails and its result is ignored.
    void TearDown() override
    {
        ::umount2(SmallDisk().c_str(), MNT_DETACH);
        fs::remove_all(folder);
    }
    fs::path SmallDisk() const { return folder / "disk"; }

    fs::path folder;
};

// A save that succeeds: how the folder is before it, and what the target must be after.
struct GoodSave {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    fs::path (*arrange)(const fs::path& folder);
    void (*check)(const fs::path& folder);
};

// The umask is fixed so that the mode to expect is known: 0666 without 022 gives 0644.
fs::path NewFile(const fs::path& folder)
{
    ::umask(022);
    return folder / "plan.dxf";
}

void HasUsualMode(const fs::path& folder)
{
    EXPECT_EQ(ModeOf(folder / "plan.dxf"), 0644u);
}

fs::path PrivateFile(const fs::path& folder)
{
    const fs::path file = WriteOld(folder / "plan.dxf");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    return file;
}

void StaysPrivate(const fs::path& folder)
{
    EXPECT_EQ(ModeOf(folder / "plan.dxf"), 0600u);
}

fs::path LinkToAFileElsewhere(const fs::path& folder)
{
    fs::create_directories(folder / "plans");
    WriteOld(folder / "plans" / "real.dxf");
    // The link's target is relative, so it resolves from the link's own folder, not the working
    // directory.
    fs::create_symlink("plans/real.dxf", folder / "plan.dxf");
    return folder / "plan.dxf";
}

void KeepsTheLinkAndUpdatesItsFile(const fs::path& folder)
{
    // A save that simply renamed its result over the link would turn it into a plain file and
    // leave the real one old.
    EXPECT_TRUE(fs::is_symlink(folder / "plan.dxf"));
    EXPECT_EQ(Contents(folder / "plans" / "real.dxf"), kNew);
    EXPECT_EQ(Listing(folder), (std::set<std::string>{"plan.dxf", "plans", "plans/real.dxf"}));
}

// Someone else's link under the name older saves wrote to first.
fs::path LinkAtTheOldTemporaryName(const fs::path& folder)
{
    WriteOld(folder / "victim.txt");
    fs::create_symlink(folder / "victim.txt", folder / "plan.dxf.saving");
    return WriteOld(folder / "plan.dxf");
}

void LeavesTheLinkedFileAlone(const fs::path& folder)
{
    // Writing through plan.dxf.saving would have put the new text into victim.txt.
    EXPECT_EQ(Contents(folder / "victim.txt"), kOld);
    EXPECT_TRUE(fs::is_symlink(folder / "plan.dxf.saving"));
}

// What a save killed by an older version left behind.
fs::path FolderAtTheOldTemporaryName(const fs::path& folder)
{
    fs::create_directory(folder / "plan.dxf.saving");
    return WriteOld(folder / "plan.dxf");
}

void IsSavedBesideIt(const fs::path& folder)
{
    // The listing is recursive, so it also shows that nothing was put into the leftover folder.
    EXPECT_EQ(Listing(folder), (std::set<std::string>{"plan.dxf", "plan.dxf.saving"}));
}

class GoodSaves : public SafeSaveTest, public testing::WithParamInterface<GoodSave> {};

TEST_P(GoodSaves, WriteTheNewTextAndLeaveNothingElse)
{
    const fs::path target = GetParam().arrange(folder);
    EXPECT_EQ(Save(target, kNew), "");
    EXPECT_EQ(Contents(target), kNew);
    GetParam().check(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoodSaves,
    testing::Values(GoodSave{"NewFile", NewFile, HasUsualMode},
                    GoodSave{"PrivateFile", PrivateFile, StaysPrivate},
                    GoodSave{"Link", LinkToAFileElsewhere, KeepsTheLinkAndUpdatesItsFile},
                    GoodSave{"PlantedLink", LinkAtTheOldTemporaryName, LeavesTheLinkedFileAlone},
                    GoodSave{"LeftoverFolder", FolderAtTheOldTemporaryName, IsSavedBesideIt}),
    [](const auto& info) { return info.param.name; });

// A save that fails: the target it is refused for (empty when the case cannot be arranged
// here), and the reason it must give.
struct FailedSave {
    const char* name;
    fs::path (*arrange)(const fs::path& folder, const fs::path& smallDisk);
    const char* reason;
};

fs::path ReadOnlyFile(const fs::path& folder, const fs::path&)
{
    // The folder stays writable, so replacing the directory entry would work; the refusal has to
    // come from the file's own mode, here 0440.
    const fs::path file = WriteOld(folder / "plan.dxf");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    return file;
}

fs::path LinkToAReadOnlyFile(const fs::path& folder, const fs::path& smallDisk)
{
    fs::create_symlink(ReadOnlyFile(folder, smallDisk), folder / "link.dxf");
    return folder / "link.dxf";
}

// A disk with room for the old file only; mounting it needs the administrator.
fs::path FullDisk(const fs::path&, const fs::path& smallDisk)
{
    fs::create_directory(smallDisk);
    // Mounting fails without the rights for it; the empty path then makes the test skip instead of
    // fail.
    if (::mount("tmpfs", smallDisk.c_str(), "tmpfs", 0, "size=64k") != 0)
        return {};
    return WriteOld(smallDisk / "plan.dxf");
}

class FailedSaves : public SafeSaveTest, public testing::WithParamInterface<FailedSave> {};

TEST_P(FailedSaves, ReportTheReasonKeepTheOldFileAndLeaveNoTemporaryFile)
{
    const fs::path target = GetParam().arrange(folder, SmallDisk());
    if (target.empty())
        GTEST_SKIP() << "cannot be arranged without the administrator's rights";
    const std::set<std::string> before = Listing(folder);
    // 1 << 20 is 1048576 bytes, far more than the 64 KiB disk holds, so the full-disk case cannot
    // succeed.
    const std::string problem = Save(target, std::string(1 << 20, 'x'));
    EXPECT_NE(problem.find(GetParam().reason), std::string::npos) << problem;
    EXPECT_EQ(Contents(target), kOld);
    EXPECT_EQ(Listing(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSaves,
    testing::Values(FailedSave{"ReadOnlyFile", ReadOnlyFile, "the file is read-only"},
                    FailedSave{"LinkToAReadOnlyFile", LinkToAReadOnlyFile, "the file is read-only"},
                    FailedSave{"FullDisk", FullDisk, "writing failed: No space left on device"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SafeSaveTest, ADeviceIsWrittenDirectlyAndItsErrorsReported)
{
    // /dev/null takes everything, and /dev/full answers writes with a full disk, so its error must
    // come back through commit.
    EXPECT_EQ(Save("/dev/null", kNew), "");
    EXPECT_EQ(Save("/dev/full", kNew), "writing failed: No space left on device");
    EXPECT_EQ(Save(folder, kNew), "Is a directory");
}

TEST_F(SafeSaveTest, ASaveKilledHalfwayLeavesTheOldFileAndStopsNoLaterSave)
{
    const fs::path target = WriteOld(folder / "plan.dxf");
    // The block runs in a child process. SIGKILL ends it without running the SafeSave destructor,
    // so no clean-up can happen there, and whatever it left must not stop the next save.
    EXPECT_EXIT(
        {
            SafeSave file(target);
            file.write(std::string(1 << 20, 'x'));
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Contents(target), kOld);
    EXPECT_EQ(Save(target, kNew), "");
    EXPECT_EQ(Contents(target), kNew);
}

}  // namespace
