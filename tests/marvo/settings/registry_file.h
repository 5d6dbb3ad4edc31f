#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A registry file of the test's own, named by MARVO_REGISTRY for as long as it lives.
class TestRegistry {
public:
    explicit TestRegistry(const std::string& text)
        : path_(std::filesystem::temp_directory_path() /
                ("marvo-registry-" + std::to_string(::getpid()) + ".txt"))
    {
        std::ofstream(path_) << text;
        setenv("MARVO_REGISTRY", path_.c_str(), 1);
    }
    ~TestRegistry()
    {
        unsetenv("MARVO_REGISTRY");
        std::filesystem::remove(path_);
    }
    TestRegistry(const TestRegistry&) = delete;
    TestRegistry& operator=(const TestRegistry&) = delete;

    // The installation folder as a registry file names it.
    static TestRegistry Installed(const std::string& folder)
    {
        return TestRegistry("[SOFTWARE\\VESKOR\\Marvo]\n\"Path\"=\"" + folder + "\"\n");
    }

private:
    std::filesystem::path path_;
};
