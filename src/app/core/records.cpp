/*
 * Allocates the global records and gives their counter cells slots in the value store. g_store
 * owns the arrays while the plain global pointers refer into them, so the two must change
 * together. InitUserInfo depends on its order: the store opens before the first newNMS, and the
 * price table loads after the counters, so its slots are numbered after theirs. resizeScoreInfo
 * can later swap the score record for one of another length.
 */
#include "app/core/records.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "app/core/host.h"
#include "app/core/multi_hero.h"
#include "app/core/price_table.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"

std::int32_t* gameInfo = nullptr;
std::int32_t* recoInfo = nullptr;
std::int32_t* stepInfo = nullptr;
std::uint8_t* loginInfo = nullptr;
std::int32_t* scoreInfo = nullptr;
std::int32_t* userInfo = nullptr;
StrokeRow* strokeData = nullptr;
int strokeCount = 0;
std::int32_t itemInfo[kItemInfoCells] = {};
std::int32_t itemOpus = 0;

namespace {

// Owners of the allocated records; the globals above point into them.
struct Storage {
    std::unique_ptr<std::int32_t[]> gameInfo, recoInfo, stepInfo, scoreInfo, userInfo;
    std::unique_ptr<std::uint8_t[]> loginInfo;
    std::unique_ptr<StrokeRow[]> strokeData;
} g_store;
int g_scoreCells = 0;

constexpr int kScoreHead = 76;  // the entries before the first stage word
constexpr int kScoreSpare = 2;

template <typename T>
T* allocZeroed(std::unique_ptr<T[]>& owner, int count) {
    owner = std::make_unique<T[]>(count);  // value-initialised: all zero
    return owner.get();
}

}  // namespace

int scoreInfoCells() { return scoreInfo ? g_scoreCells : 0; }

bool resizeScoreInfo(int stageWords) {
    if (!scoreInfo || stageWords < 0) return false;
    // 105 stage words give 76 + 105 + 2 = 183 cells, the start-up size.
    const int cells = kScoreHead + stageWords + kScoreSpare;
    // The nothrow form yields null on failure, while the old record is still in place.
    std::unique_ptr<std::int32_t[]> grown(new (std::nothrow) std::int32_t[std::size_t(cells)]());
    if (!grown) return false;
    // This copy must come before the move below, which frees the array scoreInfo still points to.
    // Pointers into the old record are invalid afterwards.
    std::memcpy(grown.get(), scoreInfo, sizeof(std::int32_t) * kScoreHead);
    g_store.scoreInfo = std::move(grown);
    scoreInfo = g_store.scoreInfo.get();
    g_scoreCells = cells;
    return true;
}

void InitUserInfo() {
    gameInfo = allocZeroed(g_store.gameInfo, kGameInfoCells);
    recoInfo = allocZeroed(g_store.recoInfo, kRecoInfoCells);
    stepInfo = allocZeroed(g_store.stepInfo, kStepInfoCells);
    loginInfo = allocZeroed(g_store.loginInfo, kLoginInfoBytes);

    scoreInfo = allocZeroed(g_store.scoreInfo, kScoreInfoCells);
    g_scoreCells = kScoreInfoCells;
    scoreInfo[0] = -1;   // "lim_stage"
    scoreInfo[1] = -1;   // "lim_first"
    scoreInfo[2] = 0;    // "cur_stage"
    scoreInfo[3] = 105;  // "max_stage"

    strokeData = allocZeroed(g_store.strokeData, kStrokeRows);
    std::copy(g_aStrokeData, g_aStrokeData + kStrokeRows, strokeData);
    strokeCount = kStrokeRows;

    // A non-null userInfo marks a repeated call: the old store is closed before a new one starts
    // again at slot 1.
    if (userInfo) exitNMS();
    initNMS();
    userInfo = allocZeroed(g_store.userInfo, kUserInfoCells);

    // Slot numbers follow call order: userInfo[0] to userInfo[9] get 1 to 10, userInfo[11] gets 11
    // and gameInfo[19] gets 12.
    for (int i = 0; i <= 9; ++i) userInfo[i] = newNMS();
    userInfo[11] = newNMS();
    for (int i = 19; i <= 33; ++i) gameInfo[i] = newNMS();
    gameInfo[35] = newNMS();
    for (int mode = 0; mode < 6; ++mode) {
        // Mode 5 fills cells 9 and 15, so the two groups meet without overlapping.
        recoInfo[4 + mode] = newNMS();   // "mode%02d_score"
        recoInfo[10 + mode] = newNMS();  // "mode%02d_stage"
    }
    for (auto& hero : multiHero) hero.scoreSlot = newNMS();
    newPlayerSlots();
    for (auto& cell : itemInfo) cell = newNMS();
    itemOpus = newNMS();

    initTableNMS();
    initAchievement();
}
