// Renders the large plan (bench/generate_plan.py) to a 4000 x 4000 PNG. The plan is read once;
// MARVO_BENCH_PLAN names it (default /tmp/plan.dxf, generated when missing).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/dxf/dxf_reader.h"
#include "platform/render/renderer.h"

namespace {

const ZcDbDatabase* LargePlan()
{
    static const Expected<std::unique_ptr<ZcDbDatabase>> plan = [] {
        const char* named = std::getenv("MARVO_BENCH_PLAN");
        const std::string file = named && *named ? named : "/tmp/plan.dxf";
        if (!std::filesystem::exists(file)) {
            const std::string generate = "/usr/bin/python3 " MARVO_SOURCE_DIR "/bench/generate_plan.py " + file;
            if (std::system(generate.c_str()) != 0) std::cerr << "cannot generate " << file << "\n";
        }
        return readDxfFile(file);
    }();
    if (!plan.ok()) std::cerr << plan.error() << "\n";
    return plan.ok() ? plan->get() : nullptr;
}

void RenderLargePlanPng(benchmark::State& state)
{
    const ZcDbDatabase* db = LargePlan();
    if (!db) {
        state.SkipWithError("the large plan cannot be read");
        return;
    }
    RenderOptions options;
    options.width = 4000;
    options.height = 4000;
    const auto out = std::filesystem::temp_directory_path() / "marvo_bench_render.png";
    for (auto _ : state) {
        const Expected<RenderReport> report = RenderDrawing(*db, out, options);
        if (!report.ok()) state.SkipWithError(report.error().text().c_str());
    }
}
BENCHMARK(RenderLargePlanPng)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
