/*
 * Locates the benchmarks' plan, generating it when absent, and keeps one loaded copy for the life
 * of the process. LargePlan goes through LargePlanPath, so any generating is tried before the
 * reader opens the file.
 */
#include "bench/large_plan.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/dxf/dxf_reader.h"

std::string LargePlanPath()
{
    const char* named = std::getenv("MARVO_BENCH_PLAN");
    // A variable that is set but empty counts as unset.
    const std::string file = named && *named ? named : "/tmp/plan.dxf";
    if (!std::filesystem::exists(file)) {
        const std::string generate =
            "/usr/bin/python3 " MARVO_SOURCE_DIR "/bench/generate_plan.py " + file;
        if (std::system(generate.c_str()) != 0) std::cerr << "cannot generate " << file << "\n";
    }
    return file;
}

ZcDbDatabase* LargePlan()
{
    static Expected<std::unique_ptr<ZcDbDatabase>> plan = readDxfFile(LargePlanPath());
    if (!plan.ok()) std::cerr << plan.error() << "\n";
    return plan.ok() ? plan->get() : nullptr;
}
