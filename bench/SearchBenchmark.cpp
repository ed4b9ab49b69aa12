// Times one computer move at every level and Master on both position sets, and the plain
// transcription.
#include "BenchPosition.h"
#include "CMasterSearch.h"
#include "CThinker.h"
#include "ReferenceThinker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

namespace {

// Heap use is counted only inside a measured move; the rest of the program allocates freely.
struct HeapCount {
    // True only around the timed call in ComputerMoveOnSet; while it is false, Allocate and Free
    // leave the counters alone.
    bool counting = false;
    std::size_t allocations = 0;
    // Bytes allocated and not yet freed since the current move began, headers left out; peak is
    // the highest value this reaches.
    std::size_t live = 0;
    std::size_t peak = 0;
};

HeapCount g_heap;

// Each block carries its size in front, so that frees can be counted as well.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// Asks malloc for kHeader extra bytes, stores the size at the front and hands out the address just
// after. With a kHeader of 16, a request for 100 bytes takes 116 and counts as 100. The header is
// as long as the strictest fundamental alignment, so the address handed out stays aligned for such
// types.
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

// Takes only pointers that Allocate handed out, since it steps back kHeader bytes to reach the
// block malloc gave. Null has no header and must return first.
void Free(void* pointer) {
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - kHeader;
    // A block from before counting began was never added to live, so the subtraction is capped:
    // with live at 40, freeing an older block of 100 bytes gives 0 instead of wrapping round.
    if (g_heap.counting)
        g_heap.live -= std::min(g_heap.live, *static_cast<std::size_t*>(block));
    std::free(block);
}

struct PositionSet {
    const char* name;
    const char* path;
};

constexpr PositionSet kSets[] = {{"mixed", KAZURO_MIXED_POSITIONS},
                                 {"early", KAZURO_EARLY_POSITIONS}};
constexpr int kSetCount = std::size(kSets);

// The search the game runs, or the plain transcription of it that the tests compare with.
enum Searcher { kWorkspace, kPlain, kSearcherCount };
// Indexed by Searcher, so the order must follow the enum.
constexpr const char* kSearcherNames[] = {"ComputerMove", "PlainTranscription"};

struct Report {
    bool measured = false;
    std::size_t positions = 0;
    double medianUs = 0;
    double slowestUs = 0;
    double allocationsPerMove = 0;
    std::size_t peakBytes = 0;
};

// Filled by ComputerMoveOnSet and read by PrintSummary. Levels index it directly, hence the one
// extra entry; a combination that does not run keeps measured false.
Report g_reports[kSetCount][kSearcherCount][kMasterLevel + 1];

const std::vector<BenchPosition>& Positions(int set) {
    static std::vector<BenchPosition> positions[kSetCount];
    if (positions[set].empty())
        positions[set] = ReadPositions(kSets[set].path);
    return positions[set];
}

// Each iteration chooses one move in every position of the set. Replay rebuilds the position
// outside the clock and the heap count, so only the choice itself is measured.
void ComputerMoveOnSet(benchmark::State& state, int set, Searcher searcher, int level) {
    const std::vector<BenchPosition>& positions = Positions(set);
    // Each position's best time over the iterations: what the move costs, not the noise.
    std::vector<double> bestUs(positions.size(), std::numeric_limits<double>::max());
    std::size_t moves = 0;
    CGame game;
    const auto choose = [&] {
        return searcher == kWorkspace ? game.ChooseMove(level)
                                      : CReferenceThinker::Choose(game, level);
    };
    // One pass untimed, so that the first positions timed find the caches as the others do.
    for (const BenchPosition& position : positions) {
        Replay(game, position);
        benchmark::DoNotOptimize(choose());
    }
    g_heap = HeapCount{};
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            Replay(game, positions[i]);
            // Only live starts again for each move; allocations and peak run on over all the timed
            // moves.
            g_heap.live = 0;
            g_heap.counting = true;
            const auto start = std::chrono::steady_clock::now();
            const Move choice = choose();
            const auto stop = std::chrono::steady_clock::now();
            g_heap.counting = false;
            benchmark::DoNotOptimize(choice);
            const double us = std::chrono::duration<double, std::micro>(stop - start).count();
            bestUs[i] = std::min(bestUs[i], us);
            total += us;
            ++moves;
        }
        // The library takes manual times in seconds: a pass of 2,500,000 microseconds is reported
        // as 2.5.
        state.SetIterationTime(total / 1e6);
    }
    // Sorting loses which time belongs to which position, but only ranks are needed from here on.
    // With four positions the median is entry 2, the third smallest.
    std::sort(bestUs.begin(), bestUs.end());
    Report& report = g_reports[set][searcher][level];
    report.measured = true;
    report.positions = positions.size();
    report.medianUs = bestUs[bestUs.size() / 2];
    report.slowestUs = bestUs.back();
    report.allocationsPerMove = static_cast<double>(g_heap.allocations) / moves;
    report.peakBytes = g_heap.peak;
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_us"] = report.medianUs;
    state.counters["slowest_us"] = report.slowestUs;
    state.counters["allocs_per_move"] = report.allocationsPerMove;
}

// Builds names such as ComputerMove/mixed/level:3, which the library's filter option matches. The
// 5 iterations are also stated in PrintSummary's heading, so the two must change together.
void Register(int set, Searcher searcher, int level) {
    const std::string name = std::string(kSearcherNames[searcher]) + "/" + kSets[set].name +
                             "/level:" + std::to_string(level);
    benchmark::RegisterBenchmark(name.c_str(), ComputerMoveOnSet, set, searcher, level)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void PrintSummary() {
    std::printf("\nOne computer move, best of 5 runs per position, in microseconds:\n");
    std::printf("set    positions  level    median   slowest  allocations per move  "
                "peak heap bytes\n");
    for (int set = 0; set < kSetCount; ++set)
        for (int level = kMinLevel; level <= kMasterLevel; ++level) {
            const Report& r = g_reports[set][kWorkspace][level];
            if (r.measured)
                std::printf("%-5s  %9zu  %5d  %8.1f  %8.1f  %20.2f  %15zu\n", kSets[set].name,
                            r.positions, level, r.medianUs, r.slowestUs, r.allocationsPerMove,
                            r.peakBytes);
        }
    for (int set = 0; set < kSetCount; ++set) {
        const Report& plain = g_reports[set][kPlain][kMaxLevel];
        const Report& fast = g_reports[set][kWorkspace][kMaxLevel];
        // A ratio needs both searchers measured at kMaxLevel; without the plain one the set is
        // passed over. Medians of 900 and 300 print as 3.0 times.
        if (!plain.measured)
            continue;
        std::printf("The plain transcription, level %d, %s set: median %.1f, slowest %.1f",
                    kMaxLevel, kSets[set].name, plain.medianUs, plain.slowestUs);
        if (fast.measured)
            std::printf(" (%.1f and %.1f times the search's)", plain.medianUs / fast.medianUs,
                        plain.slowestUs / fast.slowestUs);
        std::printf("\n");
    }
    std::printf("At levels 1 to 4 the one allocation per move is the workspace itself (%zu "
                "bytes); the search allocates nothing. Master (level %d) allocates its searcher "
                "(%zu bytes) and its transposition table.\n",
                sizeof(CThinker), kMasterLevel, sizeof(CMasterSearch));
}

} // namespace

// These operators replace the global ones as a group: Free expects the header that Allocate
// writes, so new and delete must change together. The sized forms ignore their size because the
// header holds it.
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
    for (int set = 0; set < kSetCount; ++set)
        for (int level = kMinLevel; level <= kMasterLevel; ++level)
            Register(set, kWorkspace, level);
    for (int set = 0; set < kSetCount; ++set)
        Register(set, kPlain, kMaxLevel);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The reports are filled during the run, so the summary has to come after it.
    PrintSummary();
    return 0;
}
