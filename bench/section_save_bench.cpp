// The item save (saveItemInfo) and the operator save (saveOperatorInfo) of 50
// cards, beside saveFileData of the same text alone, into the same folder in
// the same run, with the syncs counted, not done; target: each save at most 3
// times the write of its text. The folder is in memory (/dev/shm) when the
// machine has one.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/cipher/uses.h"
#include "app/core/key_settings.h"
#include "app/core/keys.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/rules/operators.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/save_manager.h"

#include "save_folder.h"
#include "time_target.h"

namespace {

namespace fs = std::filesystem;

// Holds the save folder and the two texts that the plain writes repeat. The folder is declared
// first because its constructor sets the writable folder and loads the records, which the body
// here then changes and saves.
struct Setup {
    BenchSaveFolder folder{"qv_section_bench"};
    std::string itemText, operatorText;
    Setup() {
        SaveManager* s = SaveManager::In();
        s->operatorList.clear();
        for (int i = 0; i < 50; ++i) {
            // The numbers repeat after 16 cards: card 0 is 1001, card 1 is 2002, and card 16 is
            // 1001 again.
            auto card = std::make_unique<OperatorInfo>(1000 * (1 + i % 4) + 1 + i % 16);
            card->level = std::int8_t(1 + i % 10);
            s->operatorList.push_back(std::move(card));
        }
        s->operatorList[0]->use = kUseCockpit;
        s->saveItemInfo(1);
        s->saveOperatorInfo(1);
        // Reading the text back from the files just saved makes the plain write store what the
        // save itself produced.
        itemText = textOf(s->path(SaveFile::Item));
        operatorText = textOf(s->path(SaveFile::Operator));
    }
    // A load that returns null gives an empty string.
    static std::string textOf(const std::string& path) {
        unsigned len = 0;
        CipherText t = SaveManager::In()->loadFileData(path.c_str(), &len, 1);
        return t ? std::string(t.get()) : std::string();
    }
};

// The static is built on the first call, so the benchmarks share one folder and one set of cards.
// The log is cleared on each call.
Setup& setUp() {
    static Setup s;
    platform::clearLog();
    return s;
}

// This is the thread's processor time, so time spent waiting or preempted does not count.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

template <class F>
double secondsOf(F body, int times) {
    const double start = cpuSeconds();
    for (int i = 0; i < times; ++i) body();
    return cpuSeconds() - start;
}

void writeText(SaveFile f, const std::string& text) {
    SaveManager* s = SaveManager::In();
    // A failed write stops the program, since its time would make the ratio meaningless.
    if (!s->saveFileData(s->path(f).c_str(), nullptr, text.c_str(), unsigned(text.size()), 1)) std::abort();
}

// Times 100 writes and 100 saves in turn within each iteration and divides the sums, so a slow
// spell tends to fall on both. The file, the text and the save method must belong together. Sums
// of 20 ms for the saves and 10 ms for the writes give 2, within the limit of 3.
void ratio(benchmark::State& state, SaveFile f, const std::string& text, bool (SaveManager::*save)(int)) {
    const std::size_t syncs = platform::FileHook::syncCount();
    double saved = 0, written = 0;
    for (auto _ : state) {
        written += secondsOf([&] { writeText(f, text); }, 100);
        saved += secondsOf([&] { (SaveManager::In()->*save)(1); }, 100);
        // Clearing here keeps the log from growing over the run and stays outside both timed
        // parts.
        platform::clearLog();
    }
    state.counters["syncs"] = double(platform::FileHook::syncCount() - syncs);
    TimeTarget(state, Target(state, "save/write", saved / written, Bound::AtMost, 3), "the save takes more than 3 times the write of its text");
}

void BM_ItemSave(benchmark::State& state) {
    setUp();
    for (auto _ : state) SaveManager::In()->saveItemInfo(1);
}

void BM_ItemTextWrite(benchmark::State& state) {
    Setup& s = setUp();
    for (auto _ : state) writeText(SaveFile::Item, s.itemText);
}

void BM_ItemSaveRatio(benchmark::State& state) {
    Setup& s = setUp();
    ratio(state, SaveFile::Item, s.itemText, &SaveManager::saveItemInfo);
}

void BM_OperatorSave(benchmark::State& state) {
    setUp();
    for (auto _ : state) SaveManager::In()->saveOperatorInfo(1);
}

void BM_OperatorTextWrite(benchmark::State& state) {
    Setup& s = setUp();
    for (auto _ : state) writeText(SaveFile::Operator, s.operatorText);
}

void BM_OperatorSaveRatio(benchmark::State& state) {
    Setup& s = setUp();
    ratio(state, SaveFile::Operator, s.operatorText, &SaveManager::saveOperatorInfo);
}

}  // namespace

BENCHMARK(BM_ItemSave);
BENCHMARK(BM_ItemTextWrite);
// One iteration is 200 file writes or saves, hence milliseconds.
BENCHMARK(BM_ItemSaveRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OperatorSave);
BENCHMARK(BM_OperatorTextWrite);
BENCHMARK(BM_OperatorSaveRatio)->Unit(benchmark::kMillisecond);
