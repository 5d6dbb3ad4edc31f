/*
 * Helpers shared by the DXF tests: paths into the source and build folders, whole-file reading,
 * and running a Python script.
 */
#pragma once

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// Runs a script of this folder with Debian's Python (which has ezdxf) and returns its output.
inline std::string runPython(const std::string& script, const std::string& args)
{
    const std::string command = "/usr/bin/python3 " MARVO_SOURCE_DIR "/tests/platform/dxf/" +
                                script + " " + args + " 2>&1";
    // If popen fails the pointer is null, the loop is skipped and the result is empty; pclose is
    // then not called.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    while (pipe && fgets(buf, sizeof buf, pipe.get()))
        out += buf;
    return out;
}

inline std::string dataPath(const std::string& name)
{
    return MARVO_SOURCE_DIR "/tests/platform/dxf/data/" + name;
}

inline std::string tempPath(const std::string& name)
{
    return MARVO_BINARY_DIR "/" + name;
}

inline std::string fileText(const std::string& path)
{
    // Binary mode keeps line endings as stored. A file that cannot be opened gives an empty
    // string.
    std::ifstream file(path, std::ios::binary);
    std::stringstream s;
    s << file.rdbuf();
    return s.str();
}
