// What undo costs on the 200,000-entity plan: a basket curve drawn by the plug-in is one step;
// its undo and redo, and the memory the step holds.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "bench/large_plan.h"
#include "platform/db/database.h"
#include "platform/script/script_runner.h"

namespace {

constexpr const char* kBasketCurve = "M_Koszowa\n1\n10,0\n0,0\n0,10\n";

// The plan with one basket curve drawn as the last step; null when that fails.
ZcDbDatabase* PlanWithABasketCurve(benchmark::State& state)
{
    ZcDbDatabase* plan = LargePlan();
    if (!plan) {
        state.SkipWithError("the large plan cannot be read");
        return nullptr;
    }
    plan->undoHistory().clear();
    const ScriptRun run = RunScript(*plan, kBasketCurve, {.plugins = {MARVO_PLUGIN_EN}});
    if (!run.completed() || plan->undoHistory().undoSteps() != 1) {
        state.SkipWithError(("the basket curve was not drawn as one step: " + run.error.text()).c_str());
        return nullptr;
    }
    return plan;
}

// The bytes of heap the history holds: what forgetting it gives back.
double HistoryBytes(ZcDbDatabase& plan)
{
    const std::size_t before = mallinfo2().uordblks;
    plan.undoHistory().clear();
    return static_cast<double>(before) - static_cast<double>(mallinfo2().uordblks);
}

void UndoBasketCurve(benchmark::State& state)
{
    ZcDbDatabase* plan = PlanWithABasketCurve(state);
    if (!plan)
        return;
    for (auto _ : state) {
        if (plan->undoHistory().undo() != Zcad::eOk)
            state.SkipWithError("nothing to undo");
        state.PauseTiming();
        (void)plan->undoHistory().redo();
        state.ResumeTiming();
    }
    state.counters["step_KB"] = HistoryBytes(*plan) / 1024.0;
}
BENCHMARK(UndoBasketCurve)->Unit(benchmark::kMillisecond)->Iterations(50);

void RedoBasketCurve(benchmark::State& state)
{
    ZcDbDatabase* plan = PlanWithABasketCurve(state);
    if (!plan)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        (void)plan->undoHistory().undo();
        state.ResumeTiming();
        if (plan->undoHistory().redo() != Zcad::eOk)
            state.SkipWithError("nothing to redo");
    }
    plan->undoHistory().clear();
}
BENCHMARK(RedoBasketCurve)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
