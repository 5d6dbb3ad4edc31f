// What undo costs on the 200,000-entity plan: a command is framed by two snapshots of the
// drawing, and undo reads one back.
#include <benchmark/benchmark.h>

#include "bench/large_plan.h"
#include "hosts/studio/document/drawing_snapshot.h"
#include "platform/dxf/dxf_reader.h"

namespace {

// The function-local static reads the file on the first call only, so both benchmarks share one
// database. A failed read is kept as well, and each later call then returns null again.
ZcDbDatabase* Plan()
{
    static Expected<std::unique_ptr<ZcDbDatabase>> plan = readDxfFile(LargePlanPath());
    return plan.ok() ? plan->get() : nullptr;
}

void SnapshotLargePlan(benchmark::State& state)
{
    ZcDbDatabase* plan = Plan();
    if (!plan) {
        state.SkipWithError("the large plan cannot be read");
        return;
    }
    for (auto _ : state) {
        // The snapshot dies at the end of each pass, so the time includes freeing it as well as
        // taking it.
        const Expected<DrawingSnapshot> snapshot = TakeSnapshot(*plan);
        if (!snapshot.ok()) state.SkipWithError(snapshot.error().text().c_str());
        else state.counters["MB"] = static_cast<double>(snapshot->dxf->size()) / 1e6;
    }
}
BENCHMARK(SnapshotLargePlan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void RestoreLargePlan(benchmark::State& state)
{
    ZcDbDatabase* plan = Plan();
    // A missing plan becomes a failed Expected, so the single check below covers both an unread
    // plan and a failed snapshot. Taking the snapshot before the loop leaves only the reading back
    // timed.
    const Expected<DrawingSnapshot> snapshot = plan ? TakeSnapshot(*plan) : Expected<DrawingSnapshot>(Error("no plan"));
    if (!snapshot.ok()) {
        state.SkipWithError(snapshot.error().text().c_str());
        return;
    }
    for (auto _ : state) {
        const Expected<std::unique_ptr<ZcDbDatabase>> restored = RestoreSnapshot(*snapshot, "plan");
        if (!restored.ok()) state.SkipWithError(restored.error().text().c_str());
    }
}
BENCHMARK(RestoreLargePlan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
