// The save record's costs at start-up and in play: making a new record, completing a stored one
// (every start and every switch of player), and one field read as the menus and the course do.

#include <benchmark/benchmark.h>

#include "core/data.h"
#include "core/global_record.h"
#include "core/save_data.h"
#include "runtime/store/local_store.h"
#include "scores/reward.h"

using nf::Data;

namespace {

// The stores of a new run, with the rewards serving the record's default unlocks as in the game.
void freshStores() {
    Data::userSO.reset();
    Data::globalSO.reset();
    Data::stores = rt::makeMemoryStores();
    nf::Reward::Connect();
}

}  // namespace

static void BM_CreateNewRecord(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        freshStores();
        state.ResumeTiming();
        nf::SaveData::CreateSaveObjects();
    }
}
BENCHMARK(BM_CreateNewRecord)->Unit(benchmark::kMicrosecond);

static void BM_CompleteStoredRecord(benchmark::State& state) {
    freshStores();
    nf::SaveData::CreateSaveObjects();
    for (auto _ : state) nf::SaveData::CreateSaveObjects();
}
BENCHMARK(BM_CompleteStoredRecord)->Unit(benchmark::kMicrosecond);

static void BM_ReadGlobalField(benchmark::State& state) {
    freshStores();
    nf::SaveData::CreateSaveObjects();
    for (auto _ : state) benchmark::DoNotOptimize(nf::GlobalRecord::integer("ballskin_current"));
}
BENCHMARK(BM_ReadGlobalField);
