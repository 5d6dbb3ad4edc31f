// Renders the large plan (bench/generate_plan.py): whole to a 4000 x 4000 PNG, and a window of a
// hundredth of its area the way the studio's canvas asks for it, with and without the spatial
// index. The plan is read once; MARVO_BENCH_PLAN names it (default /tmp/plan.dxf, generated when
// missing).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/large_plan.h"
#include "platform/render/entity_index.h"
#include "platform/render/renderer.h"

namespace {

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

void BuildEntityIndex(benchmark::State& state)
{
    const ZcDbDatabase* db = LargePlan();
    if (!db) {
        state.SkipWithError("the large plan cannot be read");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(EntityIndex::Build(*db));
}
BENCHMARK(BuildEntityIndex)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The generated plan spans about 8960 x 8920 units: a tenth of each side in its middle, on a
// 1000 x 1000 canvas. Argument 1 culls by the index.
void RenderPlanWindow(benchmark::State& state)
{
    const ZcDbDatabase* db = LargePlan();
    if (!db) {
        state.SkipWithError("the large plan cannot be read");
        return;
    }
    static const EntityIndex index = EntityIndex::Build(*db);
    RenderOptions options;
    options.window = Box2d{4032, 4014, 4928, 4906, false};
    options.width = 1000;
    options.height = 1000;
    if (state.range(0) == 1) options.index = &index;
    for (auto _ : state) {
        const Expected<RenderedImage> rendered = RenderImage(*db, options);
        if (!rendered.ok()) state.SkipWithError(rendered.error().text().c_str());
    }
}
BENCHMARK(RenderPlanWindow)->ArgName("index")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
