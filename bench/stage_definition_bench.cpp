// The stage definition load (loadRealStep) of a document with 4 map parts, 3
// partners and 200 patterns, beside the decipher and parse of the same asset
// alone, in the same run; target: the load at most 1.5 times the decipher and
// parse. Reading the pattern list, as the in-play host does every frame,
// allocates nothing.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstring>
#include <string>

#include "app/cipher/uses.h"
#include "app/core/key_settings.h"
#include "app/core/keys.h"
#include "counting_new.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/step_data.h"

#include "time_target.h"

namespace {

// Times a stage definition load against its two costly steps alone, on an asset made in memory.
// Setup writes the JSON text, enciphers it and registers it once per process, and load and
// baseline then both start from that asset. The ratio case runs the two in turn and judges the
// quotient, while the last case loads once and then only walks the resulting list. The number and
// the name below belong together: load asks by number, baseline by name, and both must reach the
// same document.
constexpr int kNumber = 10001;
constexpr char kName[] = "step/step10001.bin";

std::string document() {
    std::string t = R"({"stage":12,"game":3,"map_list":[)";
    // Element i of a list, after a comma unless it is the first.
    auto add = [&t](int i, const std::string& element) {
        if (i) t += ',';
        t += element;
    };
    auto n = [](int v) { return std::to_string(v); };
    for (int i = 0; i < 4; ++i) {
        add(i, R"({"round":)" + n(i + 1) + R"(,"map_now":)" + n(i) + R"(,"map_kind":2,"map_frame":)" + n(100 * i) + "}");
    }
    const std::string ship =
        R"({"plane":1,"attack":2,"option":3,"bomb":4,"special":5,"speed":6,"power":7,"hpplus":8,"spec_x":9,"shot":10})";
    t += R"(],"hero_list":)" + ship + R"(,"part_use":1,"part_cnt":3,"part_list":[)";
    for (int i = 0; i < 3; ++i) add(i, ship);
    t += R"(],"ai_list":[)";
    for (int i = 0; i < 4; ++i) add(i, R"({"ai_kind":1,"ai_order":2,"ai_speed":3,"ai_dist":4,"ai_locate":5})");
    t += R"(],"diff_speed_0":[800,810,820],"diff_speed_1":[830,840,850],"diff_full_0":[1,2,3,4,5,6,7],)";
    t += R"("diff_full_1":[1,2,3,4,5,6,7],"diff_shot_0":[1,2,3,4,5,6,7],"diff_shot_1":[1,2,3,4,5,6,7],"pattern_list":[)";
    // The values vary with i so that the entries differ: entry 130 gets order 2, kind 4, frame
    // 3900, v 40 and h 10. The count of 200 is checked again after the loads, so change both
    // together.
    for (int i = 0; i < 200; ++i) {
        add(i, R"({"order":)" + n(i / 50) + R"(,"kind":)" + n(i % 7) + R"(,"frame":)" + n(30 * i) + R"(,"v":)" +
                   n(i % 90) + R"(,"h":)" + n(i % 120) + "}");
    }
    t += R"(],"item_use":6144,"item_pzako":1,"item_pheavy":1,"item_bomb":1,"reward_item":3,"first_item":4,)";
    t += R"("star_item":5,"reward_count":10,"first_count":20,"star_count":30,"extra_text":0,"regold":500,)";
    t += R"("star0":1,"star1":12,"star2":22,"star0_val":100000,"star1_val":3,"star2_val":5,"chest_list":[)";
    for (int j = 0; j < 5; ++j) add(j, R"({"chest":1,"x":100,"y":200,"frm":300})");
    return t + "]}";
}

struct Setup {
    Setup() {
        // The variable goes before the keys are reset and built, so a setting from the calling
        // shell cannot change them. The baseline builds no keys itself and relies on this having
        // run.
        unsetenv(kKeySettingsEnv);
        resetKeys();
        buildAllKeys();
        char iv[17] = {};
        ivKey(iv);
        const std::string text = document();
        int n = 0;
        CipherBytes e = encrypt(text.c_str(), iv, &n);
        // The length comes from n, since enciphered bytes may contain zeros and cannot be measured
        // as a string.
        platform::Files::instance().registerAsset(kName, platform::Bytes(e.get(), e.get() + n));
    }
};

// The static is built on the first call only, so every case can call this and still run alone
// under a filter.
void setUp() { static Setup s; }

// The asset read, deciphered and parsed, and nothing applied.
void baseline() {
    auto bytes = platform::Files::instance().readAsset(kName);
    char iv[17] = {};
    ivKey(iv);
    CipherText text = decrypt(bytes->data(), iv, int(bytes->size()));
    auto root = parseJson(text.get(), std::strlen(text.get()));
    benchmark::DoNotOptimize(root);
}

void load() {
    SaveManager* s = SaveManager::In();
    s->loadRealStep(kNumber);
    // Emptied after each load so that nothing piles up over thousands of runs; this small cost
    // counts as part of the load.
    s->realStepLoads.clear();
    platform::clearLog();
}

// The thread's CPU time: the machine's other work does not tilt the ratio.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// Returns the total for all the runs, not the time of one, so two results compare only when times
// is equal.
double secondsOf(void (*body)(), int times) {
    const double start = cpuSeconds();
    for (int i = 0; i < times; ++i) body();
    return cpuSeconds() - start;
}

void BM_StageDefinitionLoad(benchmark::State& state) {
    setUp();
    for (auto _ : state) load();
    // A load that failed early would look fast, so the list left by the last one is checked.
    if (stepPatterns().size() != 200) state.SkipWithError("the load did not give 200 patterns");
}

void BM_StageDefinitionParseOnly(benchmark::State& state) {
    setUp();
    for (auto _ : state) baseline();
}

void BM_StageDefinitionRatio(benchmark::State& state) {
    setUp();
    double loaded = 0, parsed = 0;
    for (auto _ : state) {
        // Short batches in turn let a drift in machine speed fall on both sums. Totals of 0.30 s
        // parsed and 0.39 s loaded would give 1.3, within the target.
        parsed += secondsOf(baseline, 200);
        loaded += secondsOf(load, 200);
    }
    if (stepPatterns().size() != 200) state.SkipWithError("the load did not give 200 patterns");
    TimeTarget(state, Target(state, "load/parse", loaded / parsed, Bound::AtMost, 1.5), "the load takes more than 1.5 times the parse");
}

void BM_PatternRead(benchmark::State& state) {
    setUp();
    load();
    // Read after the load, whose own allocations must not count.
    const long before = g_news.load();
    long sum = 0;
    for (auto _ : state) {
        for (const StepPattern& p : stepPatterns()) sum += p.order + p.frame;
        benchmark::DoNotOptimize(sum);
    }
    const long allocated = g_news.load() - before;
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("reading the pattern list allocated");
}

}  // namespace

BENCHMARK(BM_StageDefinitionLoad);
BENCHMARK(BM_StageDefinitionParseOnly);
BENCHMARK(BM_StageDefinitionRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatternRead);
