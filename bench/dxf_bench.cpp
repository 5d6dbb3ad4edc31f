// Loads and saves the large plan; run_dxf_bench.sh sets these beside ezdxf and peak memory.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/large_plan.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"

namespace {

void LoadLargePlan(benchmark::State& state)
{
    // Resolved before the loop because LargePlanPath may have to generate the file, which must not
    // count as loading time.
    const std::string path = LargePlanPath();
    for (auto _ : state) {
        // Each pass reads the file afresh and destroys the database at its end, so freeing it is
        // timed too.
        const Expected<std::unique_ptr<ZcDbDatabase>> plan = readDxfFile(path);
        if (!plan.ok()) state.SkipWithError(plan.error().text().c_str());
    }
}
BENCHMARK(LoadLargePlan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void SaveLargePlan(benchmark::State& state)
{
    const ZcDbDatabase* db = LargePlan();
    if (!db) {
        state.SkipWithError("the large plan cannot be read");
        return;
    }
    // Each pass writes to the same name in the temporary directory, and nothing here removes the
    // file afterwards.
    const auto out = std::filesystem::temp_directory_path() / "marvo_bench_save.dxf";
    for (auto _ : state) {
        if (const Error error = writeDxfFile(*db, out.string()); error.failed())
            state.SkipWithError(error.text().c_str());
    }
}
BENCHMARK(SaveLargePlan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
