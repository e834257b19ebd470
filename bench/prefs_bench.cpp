// One frame's commit of preference writes through Prefs on the SQLite store.
#include <benchmark/benchmark.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "platform/sqlite/sqlite_prefs.h"

namespace {
constexpr int kWritesPerFrame = 50;  // a busy frame: a bracket resolved and its results stored

void BM_PrefsFrameCommit(benchmark::State& state) {
    char pattern[] = "/tmp/prefs-bench-XXXXXX";
    // mkdtemp fills in the X's in place, so the pattern has to be a writable array; it then holds
    // the folder's name.
    if (!mkdtemp(pattern)) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::filesystem::path dir = pattern;
    spdlog::logger log("bench", std::make_shared<spdlog::sinks::null_sink_st>());
    {
        std::string error;
        auto backend = tarvenia::SqlitePrefsBackend::open(dir, log, error);
        if (!backend) {
            state.SkipWithError(error.c_str());
            return;
        }
        tarvenia::Prefs prefs(std::move(backend));
        std::vector<std::string> keys;
        // Built ahead of the loop to keep string work out of the timing: 50 distinct keys, ending
        // in 10 for i = 0 up to 149 for i = 49.
        for (int i = 0; i < kWritesPerFrame; ++i) keys.push_back("WinnersLevelA_League_1" + std::to_string(i));
        std::int32_t frame = 0;
        for (auto _ : state) {
            // Counts up from 1, so each iteration gives every key a value it has not yet held in
            // this run.
            ++frame;
            for (const std::string& key : keys) prefs.setInt(key, frame);
            prefs.commit();
        }
        if (prefs.hasPending()) state.SkipWithError("a commit failed");
        // The time shown is for a whole commit, the item rate for single writes: 50 to an
        // iteration.
        state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
    }
    // The block above has ended, so prefs and the backend it owns are destroyed before their
    // folder is deleted.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsFrameCommit)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
