// Memory of a drawing whose one polyline has a million vertices, as an old-style POLYLINE (a
// VERTEX entity each, as ezdxf writes them) and as the same points in one LWPOLYLINE: the heap the
// loaded drawing keeps per vertex, and how far resident memory rises while it loads, above the
// file's text the reader is given.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"

namespace {

constexpr int kVertices = 1'000'000;

std::string Group(int code, const std::string& value)
{
    return std::to_string(code) + "\n" + value + "\n";
}

std::string Coordinates(int i)
{
    return Group(10, std::to_string(i * 0.5)) + Group(20, std::to_string(std::sin(i * 0.01) * 100.0));
}

std::string OldPolylineText()
{
    std::string text = Group(0, "SECTION") + Group(2, "ENTITIES") + Group(0, "POLYLINE") +
                       Group(5, "20") + Group(330, "1F") + Group(100, "AcDbEntity") +
                       Group(8, "0") + Group(100, "AcDb2dPolyline") + Group(66, "1") +
                       Group(10, "0.0") + Group(20, "0.0") + Group(30, "0.0") + Group(70, "0");
    for (int i = 0; i < kVertices; ++i) {
        char handle[20];
        std::snprintf(handle, sizeof handle, "%X", 0x100 + i);
        text += Group(0, "VERTEX") + Group(5, handle) + Group(330, "20") +
                Group(100, "AcDbEntity") + Group(8, "0") + Group(100, "AcDbVertex") +
                Group(100, "AcDb2dVertex") + Coordinates(i) + Group(30, "0.0") + Group(70, "0");
    }
    return text + Group(0, "SEQEND") + Group(5, "1F0000") + Group(330, "20") +
           Group(100, "AcDbEntity") + Group(8, "0") + Group(0, "ENDSEC") + Group(0, "EOF");
}

std::string LwPolylineText()
{
    std::string text = Group(0, "SECTION") + Group(2, "ENTITIES") + Group(0, "LWPOLYLINE") +
                       Group(5, "20") + Group(330, "1F") + Group(100, "AcDbEntity") +
                       Group(8, "0") + Group(100, "AcDbPolyline") +
                       Group(90, std::to_string(kVertices)) + Group(70, "0");
    for (int i = 0; i < kVertices; ++i) text += Coordinates(i);
    return text + Group(0, "ENDSEC") + Group(0, "EOF");
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A figure of /proc/self/status in MB: VmRSS now, VmHWM the peak since the last reset.
double StatusMb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0.0;
}

// Resident memory now, with freed memory handed back and the peak reset (Linux) to it.
double StartMemoryMb()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusMb("VmRSS");
}

void Load(benchmark::State& state, std::string (*makeText)())
{
    const std::string text = makeText();
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = text;
        const double memoryBefore = StartMemoryMb();
        const std::size_t heapBefore = HeapInUse() - copy.size();
        state.ResumeTiming();
        const Expected<std::unique_ptr<ZcDbDatabase>> drawing = readDxfText(std::move(copy), "generated.dxf");
        state.PauseTiming();
        if (!drawing.ok()) state.SkipWithError(drawing.error().text().c_str());
        state.counters["bytes_per_vertex"] =
            static_cast<double>(HeapInUse() - heapBefore) / kVertices;
        state.counters["load_peak_MB"] = StatusMb("VmHWM") - memoryBefore;
        state.counters["text_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
        state.ResumeTiming();
    }
}

void LoadOldPolyline(benchmark::State& state) { Load(state, OldPolylineText); }
void LoadLwPolyline(benchmark::State& state) { Load(state, LwPolylineText); }
BENCHMARK(LoadOldPolyline)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LoadLwPolyline)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
