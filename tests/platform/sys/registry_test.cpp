/*
 * Checks a registry kept in text files behind the Windows calls for opening, querying and closing
 * keys. Reads go through ReadValue, which returns the status of both the open and the query;
 * writes go through WriteRegistryString, whose error text is empty on success. Which file is used
 * depends on process-wide state: MARVO_REGISTRY first, otherwise the user's file over the default
 * one, with an override above both. The fixtures point that state at a temporary folder, which
 * they delete afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/sys/registry.h"
#include "platform/sys/user_config_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "SOFTWARE\\VESKOR\\Marvo";

struct Read {
    LSTATUS open;
    LSTATUS query;
    std::string text;
};

// What the plug-in's registry reader does: open, query into a 1024-byte buffer, close.
Read ReadValue(const std::string& key, const std::string& name)
{
    // The handle stays null when the open fails, and the query is still made with it; that is how
    // the tests see ERROR_INVALID_HANDLE after a failed open.
    HKEY handle = nullptr;
    Read read{RegOpenKeyEx(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &handle), ERROR_SUCCESS, {}};
    BYTE buffer[1024] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    read.query = RegQueryValueEx(handle, name, nullptr, &type, buffer, &size);
    if (read.query == ERROR_SUCCESS) {
        EXPECT_EQ(type, REG_SZ);
        read.text = reinterpret_cast<const char*>(buffer);
    }
    if (handle) {
        EXPECT_EQ(RegCloseKey(handle), ERROR_SUCCESS);
    }
    return read;
}

std::optional<std::string> Environment(const char* name)
{
    // The value is copied because a later setenv may make getenv's pointer invalid. No value means
    // unset, which differs from empty.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Sets an environment variable, or unsets it when there is no value.
void SetEnvironment(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

class RegistryTest : public ::testing::Test {
protected:
    // The file itself is not created here, so a test that writes nothing starts without a
    // registry.
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("marvo_registry_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = (folder / "registry.txt").string();
        setenv("MARVO_REGISTRY", file.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("MARVO_REGISTRY");
        // A test may have made a file in this folder the default, so the name is reset before the
        // folder goes.
        SetDefaultRegistryFile("registry.txt");
        fs::remove_all(folder);
    }

    // The stream is a temporary, so the file is replaced, flushed and closed by the end of the
    // statement.
    void Write(const std::string& text) const { std::ofstream(file) << text; }
    std::string Contents() const
    {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    fs::path folder;
    std::string file;
};

TEST_F(RegistryTest, ReadsAStringValue)
{
    Write("# written by the installer\n[SOFTWARE\\VESKOR\\Marvo]\n\"Path\"=\"/opt/marvo \\\"x\\\" \\\\ y\"\n");

    const Read read = ReadValue(kKey, "Path");
    EXPECT_EQ(read.open, ERROR_SUCCESS);
    EXPECT_EQ(read.query, ERROR_SUCCESS);
    EXPECT_EQ(read.text, "/opt/marvo \"x\" \\ y");
    // Key and value names are matched without regard to case.
    EXPECT_EQ(ReadValue("software\\veskor\\MARVO", "path").text, read.text);
}

TEST_F(RegistryTest, FailuresGiveDistinctSystemErrors)
{
    struct Case {
        const char* fileText;  // nullptr: no file
        std::string key;
        LSTATUS open;
        LSTATUS query;
    };
    // A missing file and a missing key look alike. A key that exists without the value opens well
    // and fails at the query. An unquoted name, or a value above the first section, makes the file
    // count as corrupt, so even the open fails.
    const Case cases[] = {
        {nullptr, kKey, ERROR_PATH_NOT_FOUND, ERROR_INVALID_HANDLE},
        {"[SOFTWARE\\Other]\n\"Path\"=\"/x\"\n", kKey, ERROR_PATH_NOT_FOUND, ERROR_INVALID_HANDLE},
        {"[SOFTWARE\\VESKOR\\Marvo]\n\"Folder\"=\"/x\"\n", kKey, ERROR_SUCCESS, ERROR_FILE_NOT_FOUND},
        {"[SOFTWARE\\VESKOR\\Marvo]\nPath=/x\n", kKey, ERROR_BADDB, ERROR_INVALID_HANDLE},
        {"\"Path\"=\"/x\"\n", kKey, ERROR_BADDB, ERROR_INVALID_HANDLE},
    };
    for (const Case& c : cases) {
        fs::remove(file);
        if (c.fileText)
            Write(c.fileText);
        const Read read = ReadValue(c.key, "Path");
        EXPECT_EQ(read.open, c.open) << (c.fileText ? c.fileText : "no file");
        EXPECT_EQ(read.query, c.query) << (c.fileText ? c.fileText : "no file");
    }
    EXPECT_EQ(FormatSystemMessage(ERROR_FILE_NOT_FOUND), "The system cannot find the file specified.");
    EXPECT_EQ(FormatSystemMessage(ERROR_PATH_NOT_FOUND), "The system cannot find the path specified.");
    EXPECT_EQ(FormatSystemMessage(ERROR_INVALID_HANDLE), "The handle is invalid.");
    EXPECT_EQ(FormatSystemMessage(12345), "Unknown error 12345.");
}

TEST_F(RegistryTest, AValueMustFitTheBufferWithItsTerminatingZero)
{
    // With the zero, 1023 characters fill the 1024-byte buffer exactly, and 1024 need one byte too
    // many.
    Write("[" + kKey + "]\n\"Fits\"=\"" + std::string(1023, 'a') + "\"\n\"Long\"=\"" + std::string(1024, 'a') + "\"\n");

    EXPECT_EQ(ReadValue(kKey, "Fits").text.size(), 1023u);
    EXPECT_EQ(ReadValue(kKey, "Long").query, ERROR_MORE_DATA);

    HKEY handle = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &handle), ERROR_SUCCESS);
    // Without a buffer the query only reports the size needed: 1024 characters and the zero make
    // 1025.
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(handle, "Long", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 1025u);
    EXPECT_EQ(RegCloseKey(handle), ERROR_SUCCESS);
    // The first close ended the handle, so closing it again is an error.
    EXPECT_EQ(RegCloseKey(handle), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, TheEnvironmentOverridesTheHostsDefault)
{
    const std::string defaultFile = (folder / "default.txt").string();
    std::ofstream(defaultFile) << "[" << kKey << "]\n\"Path\"=\"/default\"\n";
    Write("[" + kKey + "]\n\"Path\"=\"/from-environment\"\n");
    SetDefaultRegistryFile(defaultFile);

    EXPECT_EQ(ReadValue(kKey, "Path").text, "/from-environment");
    unsetenv("MARVO_REGISTRY");
    EXPECT_EQ(RegistryFile(), defaultFile);
    EXPECT_EQ(ReadValue(kKey, "Path").text, "/default");
}

TEST_F(RegistryTest, AWriteSetsTheValueAndKeepsTheRest)
{
    // No file exists yet, so this write has to create it with its section.
    EXPECT_EQ(WriteRegistryString(kKey, "Path", "/opt/a").text(), "");
    EXPECT_EQ(ReadValue(kKey, "Path").text, "/opt/a");

    // Path exists in two sections and only the one under kKey may change, in its place; Version is
    // new and goes to the end of that section. The comment, the blank line and Lang stay as they
    // were.
    Write("# keep me\n[SOFTWARE\\Other]\n\"Path\"=\"/other\"\n\n[" + kKey + "]\n\"Path\"=\"/old\"\n\"Lang\"=\"pl\"\n");
    EXPECT_EQ(WriteRegistryString(kKey, "Path", "C:\\X \"new\"").text(), "");
    EXPECT_EQ(WriteRegistryString(kKey, "Version", "1").text(), "");
    EXPECT_EQ(Contents(), "# keep me\n[SOFTWARE\\Other]\n\"Path\"=\"/other\"\n\n[" + kKey +
                              "]\n\"Path\"=\"C:\\\\X \\\"new\\\"\"\n\"Lang\"=\"pl\"\n\"Version\"=\"1\"\n");
    EXPECT_EQ(ReadValue(kKey, "Path").text, "C:\\X \"new\"");
    EXPECT_EQ(ReadValue("SOFTWARE\\Other", "Path").text, "/other");
}

TEST_F(RegistryTest, AWriteRefusesWhatTheFileCannotHold)
{
    // A ] would end the section header early, and a line break would split the value over two
    // lines.
    EXPECT_NE(WriteRegistryString("A]B", "Path", "/x").text(), "");
    EXPECT_NE(WriteRegistryString(kKey, "Path", "two\nlines").text(), "");
    Write("not a registry\n");
    EXPECT_NE(WriteRegistryString(kKey, "Path", "/x").text().find("corrupt"), std::string::npos);
    EXPECT_EQ(Contents(), "not a registry\n");
}

// Without MARVO_REGISTRY: the installation's file as the host names it, the user's over it.
class UserRegistryTest : public RegistryTest {
protected:
    void SetUp() override
    {
        // The base sets MARVO_REGISTRY, so it has to run before the variable is unset. From here
        // on, file plays the installation's part.
        RegistryTest::SetUp();
        unsetenv("MARVO_REGISTRY");
        savedXdg = Environment("XDG_CONFIG_HOME");
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        SetDefaultRegistryFile(file);
    }
    void TearDown() override
    {
        SetEnvironment("XDG_CONFIG_HOME", savedXdg);
        RegistryTest::TearDown();
    }

    std::optional<std::string> savedXdg;
    // The folders above it are not made by SetUp; the first write has to make them.
    fs::path UserFile() const { return folder / "config" / "marvo" / "registry.txt"; }
};

TEST_F(UserRegistryTest, TheUsersValuesAreReadOverTheInstallationsAndTakeTheWrites)
{
    const std::string installed = "[" + kKey + "]\n\"Path\"=\"/usr/share/marvo\"\n\"Lang\"=\"pl\"\n";
    Write(installed);
    EXPECT_EQ(UserRegistryFile(), UserFile().string());
    EXPECT_EQ(ReadValue(kKey, "Path").text, "/usr/share/marvo");

    EXPECT_EQ(WriteRegistryString(kKey, "Path", "/home/me/marvo").text(), "");
    EXPECT_EQ(WriteRegistryString("SOFTWARE\\Mine", "Size", "A3").text(), "");
    EXPECT_EQ(Contents(), installed);
    EXPECT_EQ(ReadValue(kKey, "path").text, "/home/me/marvo");
    EXPECT_EQ(ReadValue(kKey, "Lang").text, "pl");
    EXPECT_EQ(ReadValue("SOFTWARE\\Mine", "Size").text, "A3");

    // With the installation's file gone, the user's file is enough by itself; once that is broken,
    // the open fails.
    fs::remove(file);
    EXPECT_EQ(ReadValue(kKey, "Path").text, "/home/me/marvo");
    std::ofstream(UserFile()) << "broken\n";
    EXPECT_EQ(ReadValue(kKey, "Path").open, ERROR_BADDB);
}

TEST_F(UserRegistryTest, AValueTheHostFixesIsReadOverBothFiles)
{
    // Nothing here takes the override back, so the key is one that no other test here uses.
    const std::string key = "SOFTWARE\\VESKOR\\Fixed for the run";
    Write("[" + key + "]\n\"Path\"=\"/installed\"\n\"Lang\"=\"pl\"\n");
    EXPECT_EQ(WriteRegistryString(key, "Path", "/mine").text(), "");
    SetRegistryOverride(key, "Path", "/chosen");

    EXPECT_EQ(ReadValue(key, "Path").text, "/chosen");
    EXPECT_EQ(ReadValue(key, "Lang").text, "pl");
}

TEST(UserConfigFolder, FollowsTheXdgBaseDirectories)
{
    // An empty or relative XDG_CONFIG_HOME counts as unset, and HOME is used instead.
    const struct {
        std::optional<std::string> xdg;  // none: unset
        std::optional<std::string> home;
        std::optional<std::string> folder;  // none: no configuration folder
    } cases[] = {
        {"/xdg", "/home/me", "/xdg/marvo"},
        {std::nullopt, "/home/me", "/home/me/.config/marvo"},
        {"", "/home/me", "/home/me/.config/marvo"},
        {"relative", "/home/me", "/home/me/.config/marvo"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    const auto savedXdg = Environment("XDG_CONFIG_HOME");
    const auto savedHome = Environment("HOME");
    for (const auto& c : cases) {
        SetEnvironment("XDG_CONFIG_HOME", c.xdg);
        SetEnvironment("HOME", c.home);
        const auto folder = UserConfigFolder();
        EXPECT_EQ(folder ? std::optional(folder->string()) : std::nullopt, c.folder) << c.xdg.value_or("unset");
    }
    // The last case left both variables unset; with MARVO_REGISTRY gone too, a write has no place
    // to go.
    unsetenv("MARVO_REGISTRY");
    EXPECT_EQ(WriteRegistryString(kKey, "Path", "/x").text(),
              "registry value \"Path\": no configuration folder to keep it in (neither XDG_CONFIG_HOME nor HOME is set)");
    SetEnvironment("XDG_CONFIG_HOME", savedXdg);
    SetEnvironment("HOME", savedHome);
}

}  // namespace
