/*
 * Serves the arcade engine at the fixed points of a play: it clears the play's state, opens the
 * continue or endless result screen, and at the end counts the result and changes the scene.
 * GameEnd works out bonuses, stars and the submission through the gameInfo cells, then queues
 * GameEndFinish, which picks the next scene from endlessMode and GameBreak. The item calls reach
 * the in-play HUD through the running layer and have no effect beyond the trace when there is
 * none.
 */
#include "play/bridge.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core/values.h"
#include "app/rules/areas.h"
#include "app/rules/bombs.h"
#include "app/rules/endless.h"
#include "app/rules/leaderboard.h"
#include "app/rules/skill_value.h"
#include "app/rules/stage_score.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game/machine.h"
#include "arcade/game/stage_setup.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "arcade/star_val.h"
#include "online/firebase_manager.h"
#include "online/native_utils.h"
#include "platform/base/handover.h"
#include "play/host.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/main_relay.h"
#include "play/partner.h"
#include "play/stars_check.h"
#include "play/video/czemgrp.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "ui/menu_layer.h"

namespace {

constexpr int kSceneInfinite = 6;
constexpr int kSceneStageMap = 13;
constexpr int kSceneResult = 14;
constexpr int kUserDifficult = 17;
constexpr int kSkillScoreBonus = 1;
constexpr int kUpgradeScore = 15;

MainLayer* runningPlay() { return dynamic_cast<MainLayer*>(MenuLayer::getLayer()); }

// Null whenever the running layer is not a MainLayer or carries no child with that tag, so each
// caller tests it before use.
MainInplay* runningHud() {
    MainLayer* play = runningPlay();
    return play ? dynamic_cast<MainInplay*>(play->getChildByTag(MainInplay::kTag)) : nullptr;
}

void hudTouchOff() {
    if (MainInplay* hud = runningHud()) hud->disableTouch();
}

std::int32_t slot(int cell) { return getNMS(gameInfo[cell]); }
// Values past 32 bits stop at the nearest limit: a total of 3,000,000,000 is stored as
// 2,147,483,647 rather than wrapping to a negative score.
void setSlot(int cell, std::int64_t v) {
    setNMS(gameInfo[cell], std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max())));
}

// The stars grade of a stage's result word in the current difficulty; 0
// when the stage was never reached.
int grade(int stage) {
    if (!scoreInfo || stage < 1 || scoreInfo[kScoreLimStage] < stage - 1) return 0;
    const int at = kScoreWordBase + stage - 1;
    if (at >= scoreInfoCells()) return 0;
    // The top four bits hold two grades of 0 to 3, the difficult one in the upper pair: 0b1101
    // gives 1 in normal play and 3 in difficult.
    const std::uint32_t stars = std::uint32_t(scoreInfo[at]) >> 28;
    return int(userInfo && userInfo[kUserDifficult] ? stars >> 2 : stars & 3);
}

// The last map was reached when no map follows the current one.
bool lastMapReached() {
    if (mapCnt < 0) return false;
    // Map entries are read only at indexes 0 to 3; a negative entry ends the list early.
    return mapCnt > 3 || stepI8(step_at::kMapNow + mapCnt) < 0;
}

void stageResult() {
    // 1. Bonuses, in 64 bits: a large score with a large skill would wrap.
    const std::int64_t score = slot(kGameScore);
    // With 50,000 points, the score upgrade and a skill of 15, the bonus cells get 5,000 and 7,500
    // and the total 62,500. The total reads both cells back, so they must be set first.
    setSlot(kGameUpgradeBonus, score * (fOpusReal(kUpgradeScore) ? 1 : 0) / 10);
    setSlot(kGameSkillBonus, std::int64_t(skillValue[kSkillScoreBonus]) * score / 100);
    setSlot(kGameTotal, score + slot(kGameUpgradeBonus) + slot(kGameSkillBonus));
    // 2. Stars: negative unless mission 0 was met and the stage played to its end.
    const bool first = ConfirmStarSwitch(0);
    int stars = int(first) + int(ConfirmStarSwitch(1)) + int(ConfirmStarSwitch(2));
    // Times four moves the count into the upper pair that grade() reads in the difficult mode:
    // three stars become 12, 0b1100.
    if (stars > 0 && userInfo && userInfo[kUserDifficult]) stars *= 4;
    if (!first || !lastMapReached()) stars = -stars;
    setSlot(kGameStars, stars);
    // 3. The submission and the first three stars.
    const int stage = stepU16(step_at::kStage);
    // Taken before the submission, which may rewrite the stage's word; comparing the two readings
    // marks only a play that lifts the grade to 3.
    const int before = grade(stage);
    const int stored = fScoreSubmit(stage - 1, slot(kGameTotal), slot(kGameStars), slot(kGameChestBits));
    const int after = grade(stage);
    setSlot(kGameFirstThree, after == 3 && before != 3 ? 1 : 0);
    setSlot(kGameSubmitted, stored);
    if (stored != 0) {
        SaveManager::In()->saveScoreInfo(1);
        FirebaseManager::In()->writeFacebookScore();
    }
}

}  // namespace

void DummyUpdate() {}

void GameAwake() {
    FrameTrace("GameAwake");
    patternCnt = 0;
    mapCnt = 0;
    StarValClear();
    GameOver = GameBreak = GameExit = StageClear = 0;
}

void GameRelay() {
    FrameTrace("GameRelay");
    hudTouchOff();
    InitTouchValue();
    // Nothing to open it over without a running layer (an engine driven on its own).
    if (!MenuLayer::getLayer()) return;
    if (auto* relay = eng::createAutoreleased<MainRelay>()) MenuLayer::addPopup(relay, MainRelay::kTag);
}

void GameEndlessResult() {
    FrameTrace("GameEndlessResult");
    hudTouchOff();
    if (!MenuLayer::getLayer()) return;
    openEndlessResultPopup();
}

void GameEnd() {
    FrameTrace("GameEnd");
    // A quit stage is counted here too; only endless play, or a missing gameInfo, skips the count.
    if (!endlessMode && gameInfo) stageResult();
    // The scene changes outside the engine step that ends the stage.
    platform::HandoverQueue::instance().post([] { GameEndFinish(); });
}

void GameEndFinish() {
    // Endless play is tested first, so a quit there also returns to the Infinite Duel scene and
    // not to the stage map. Only a stage that was not quit submits the total score.
    if (endlessMode) {
        MenuLayer::addDoorClose(kSceneInfinite);
    } else if (GameBreak) {
        MenuLayer::addDoorClose(kSceneStageMap);
    } else {
        NativeUtils::submitScore(leaderboardTotal().c_str(), fScoreSubmitTotal());
        MenuLayer::addDoorClose(kSceneResult);
    }
}

void GameClose() {
    if (!g_pGrp) return;
    FrameTrace("GameClose");
    G_Exit_2_();
    GameFunc_2_ = nullptr;
}

eng::Sprite* AddEquipItem(int item, int kind) {
    FrameTrace("AddEquipItem");
    MainInplay* hud = runningHud();
    return hud ? hud->addEquipItem(std::int16_t(item), std::int16_t(kind)) : nullptr;
}

void RemoveEquipItem(eng::Sprite* sprite) {
    FrameTrace("RemoveEquipItem");
    if (MainInplay* hud = runningHud()) hud->removeEquipItem(sprite);
}

void AddImageEffect(int player, int x, int y) {
    // Calls for other players leave neither an effect nor a trace entry.
    if (player != 0) return;
    FrameTrace("AddImageEffect");
    if (MainInplay* hud = runningHud()) hud->addGotItem(std::int16_t(x), std::int16_t(y));
}

void PrintLog(const char*, ...) {}
void KoreanStringPrint() {}
void KoreanStringPrintEnd() {}
void UsedItem() {}
void RewardBonus() {}
void IntroEnd() {}
void TutoClear() {}
void TutoDead() {}
void InitMultiMark() {}
void ShowMultiMark() {}
void InitShield() {}
void InitShieldHero() {}
void ShowShieldHero() {}
void HideShieldHero() {}
void ShowShieldPart() {}
void HideShieldPart() {}
void FadeOut() { (void)MenuLayer::getLayer(); }
void GameReward() { (void)MenuLayer::getLayer(); }
void GameResult() {
    FrameTrace("GameResult");
    (void)MenuLayer::getLayer();
}

void BridgeReset() {
    StageBanksReset();
    PartnerReset();
    playerCount = 0;
}
