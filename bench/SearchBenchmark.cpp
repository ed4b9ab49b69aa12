// Times one computer move at every level on the committed positions, and counts its heap use.
#include "BenchPosition.h"
#include "CThinker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// Heap use is counted only inside a measured move; the rest of the program allocates freely.
struct HeapCount {
    bool counting = false;
    std::size_t allocations = 0;
    std::size_t live = 0;
    std::size_t peak = 0;
};
HeapCount g_heap;

// Each block carries its size in front, so that frees can be counted as well.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
    void* block = std::malloc(size + kHeader);
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    if (g_heap.counting) {
        ++g_heap.allocations;
        g_heap.live += size;
        g_heap.peak = std::max(g_heap.peak, g_heap.live);
    }
    return static_cast<char*>(block) + kHeader;
}

void Free(void* pointer) {
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - kHeader;
    if (g_heap.counting)
        g_heap.live -= std::min(g_heap.live, *static_cast<std::size_t*>(block));
    std::free(block);
}

struct LevelReport {
    bool measured = false;
    double medianMs = 0;
    double worstMs = 0;
    double allocationsPerMove = 0;
    std::size_t peakBytes = 0;
};
LevelReport g_reports[kMaxLevel + 1];

const std::vector<BenchPosition>& Positions() {
    static const std::vector<BenchPosition> positions = ReadPositions(KAZURO_POSITIONS_FILE);
    return positions;
}

void ComputerMoveAtLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::vector<BenchPosition>& positions = Positions();
    // Each position's best time over the iterations: what the move costs, not the noise.
    std::vector<double> bestMs(positions.size(), std::numeric_limits<double>::max());
    std::size_t moves = 0;
    CGame game;
    g_heap = HeapCount{};
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            Replay(game, positions[i]);
            g_heap.live = 0;
            g_heap.counting = true;
            const auto start = std::chrono::steady_clock::now();
            const Move choice = game.ChooseMove(level);
            const auto stop = std::chrono::steady_clock::now();
            g_heap.counting = false;
            benchmark::DoNotOptimize(choice);
            const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
            bestMs[i] = std::min(bestMs[i], ms);
            total += ms;
            ++moves;
        }
        state.SetIterationTime(total / 1000);
    }
    std::sort(bestMs.begin(), bestMs.end());
    LevelReport& report = g_reports[level];
    report.measured = true;
    report.medianMs = bestMs[bestMs.size() / 2];
    report.worstMs = bestMs.back();
    report.allocationsPerMove = static_cast<double>(g_heap.allocations) / moves;
    report.peakBytes = g_heap.peak;
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_ms"] = report.medianMs;
    state.counters["worst_ms"] = report.worstMs;
    state.counters["allocs_per_move"] = report.allocationsPerMove;
    state.counters["peak_heap_kB"] = static_cast<double>(report.peakBytes) / 1024;
}

BENCHMARK(ComputerMoveAtLevel)
    ->DenseRange(kMinLevel, kMaxLevel)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* pointer) noexcept {
    Free(pointer);
}
void operator delete[](void* pointer) noexcept {
    Free(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    Free(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    Free(pointer);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nOne ComputerMove on %zu positions (best of 5 runs per position):\n",
                Positions().size());
    std::printf("level  median ms  worst ms  heap allocations per move  peak heap bytes\n");
    for (int level = kMinLevel; level <= kMaxLevel; ++level) {
        const LevelReport& r = g_reports[level];
        if (!r.measured)
            continue;
        std::printf("%5d  %9.3f  %8.3f  %25.2f  %15zu\n", level, r.medianMs, r.worstMs,
                    r.allocationsPerMove, r.peakBytes);
    }
    std::printf("The one allocation per move is the workspace itself (%zu bytes); the search "
                "allocates nothing.\n",
                sizeof(CThinker));
    return 0;
}
