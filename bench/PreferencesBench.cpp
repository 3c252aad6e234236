// The preferences store's cost per frame that writes: 1,000 writes committed in one Commit
// (target: under 20 ms median), and the cost of a frame that writes nothing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Preferences.h"

namespace {
namespace fs = std::filesystem;

// Each benchmark builds its own store in a directory named after the process id, so parallel runs
// don't share a database file.
class StoreFixture {
 public:
  StoreFixture() : _dir(fs::temp_directory_path() / ("prefs-bench-" + std::to_string(getpid()))) {
    // Clears what an earlier process with the same id may have left, so the store starts empty.
    fs::remove_all(_dir);
    std::vector<std::string> reports;
    store = engine::Preferences::Open(_dir / "prefs.sqlite", reports);
    // The key strings are built here, outside the timed loops, so their concatenation isn't
    // measured.
    for (int i = 0; i < 1000; ++i) keys.push_back("PowerCost" + std::to_string(i));
  }
  ~StoreFixture() {
    // The store goes before its directory, so the database isn't deleted while still open.
    store.reset();
    fs::remove_all(_dir);
  }

  std::unique_ptr<engine::Preferences> store;
  std::vector<std::string> keys;

 private:
  fs::path _dir;
};

void BM_PreferencesThousandWritesInOneCommit(benchmark::State& state) {
  StoreFixture fixture;
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (std::size_t i = 0; i < fixture.keys.size(); ++i) {
      if (i % 2 == 0) {
        fixture.store->SetInt(fixture.keys[i], round);
      } else {
        // The value changes each round, so no round repeats the last one's writes: round 3 stores
        // 3 and 1.5.
        fixture.store->SetFloat(fixture.keys[i], static_cast<float>(round) * 0.5f);
      }
    }
    if (!fixture.store->Commit()) state.SkipWithError(fixture.store->LastError().c_str());
  }
}
BENCHMARK(BM_PreferencesThousandWritesInOneCommit)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PreferencesFrameWithoutWrites(benchmark::State& state) {
  StoreFixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.store->Commit());
}
BENCHMARK(BM_PreferencesFrameWithoutWrites);

}  // namespace
