/*
 * Offers a paid continue against a countdown and ends in one of two ways. update steps the digits
 * and gives up after the last one; an accepted payment instead sets m_bPaying, which stops the
 * countdown and blocks presses until allDone revives player 1. Opening the screen raises
 * MainLayer::touchPause, which the play layer's touch handlers test, so both ways out have to
 * lower it again.
 */
#include "play/main_relay.h"

#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "app/rules/skill_value.h"
#include "app/text/text_utils.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "online/firebase_manager.h"
#include "play/bridge.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "save/step_data.h"

namespace {

constexpr int kPriceEntry = 8;
constexpr int kSkillFreeBombs = 11;
constexpr int kDigitZ = 311;

}  // namespace

std::int32_t MainRelay::price() {
    // The entry would move with the continues used, but only below one: always 8.
    const int used = gameInfo ? gameInfo[kGameContinues] : 0;
    const int entry = used < 1 ? kPriceEntry + used : kPriceEntry;
    return initTable ? getNMS(initTable[entry]) : 0;
}

bool MainRelay::init() {
    if (!MenuLayer::init(kTag, false)) return false;
    initOn(0.3f);
    return true;
}

void MainRelay::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    m_nGiveUp = addButtonCenter("inover_btn_result", 411, nullptr, crButton(&MainRelay::onClose_P), true);
    m_nPay = addButtonCenter("inover_btn_relay", 412, nullptr, crButton(&MainRelay::onRelay_P), true);
    addLabelCenter(intToComma(-std::int64_t(price())), 22, m_nPay, 9, eng::Vec2(106, -13), eng::Size(), 9);
    timerFull();
    scheduleUpdate();
    MainLayer::touchPause = true;
}

void MainRelay::showDigit(int digit) {
    if (m_nDigit) removeChildByTag(m_nDigit);
    m_nDigit = addSpriteCenter(strKind("inover_count0", digit), kDigitZ);
    addEffectClock(m_nDigit, eng::Vec2(0, 120), 0.4f);
}

void MainRelay::timerFull() {
    m_nCount = 10;
    m_fTime = kDigitTime;
    showDigit(9);
}

void MainRelay::update(float dt) {
    // After a payment only the revive may end the screen.
    if (m_bPaying || noBack() || getPopup() != this) return;
    // A frame counts for at most 0.1 s, so a stall cannot use up several digits at once.
    m_fTime -= std::min(dt, kLongestStep);
    if (m_fTime > 0) return;
    // Adding rather than resetting carries the overshoot into the next digit.
    m_fTime += kDigitTime;
    // The sprite shows the count less one: from 10 the count drops to 9 and digit 8 appears, from
    // 2 it drops to 1 and digit 0 appears, and from 1 the screen gives up, about 15 s after
    // timerFull.
    const int was = m_nCount--;
    if (was >= 2) {
        showDigit(m_nCount - 1);
        return;
    }
    giveUp();
}

void MainRelay::onBackPressed() {
    if (m_bPaying) return;
    giveUp();
}

void MainRelay::onClose_P(CRSprite*) {
    if (m_bPaying || noInit()) return;
    giveUp();
}

void MainRelay::giveUp() {
    // Keeps the object alive to the end of this method, since leaving the parent can drop the last
    // other reference.
    eng::RefPtr<MainRelay> self(this);
    unscheduleUpdate();
    onClose_B(nullptr);
    removeFromParent();
    for (PlayerRec& p : Player) p.PlayFlags &= std::uint16_t(~0x01u);
    MainLayer::touchPause = false;
    GameOver = 1;
}

void MainRelay::onRelay_P(CRSprite* button) {
    if (m_bPaying || noInit()) return;
    // The rubies are booked now and the revive runs a frame later: until then
    // the screen holds its count-down, refuses presses and stays alive.
    eng::RefPtr<MainRelay> self(this);
    if (hCostSub(price(), [self] { self->allDone(); })) {
        m_bPaying = true;
        m_bClosing = true;
        return;
    }
    onRuby_B(button);
}

void MainRelay::allDone() {
    m_bPaying = false;
    FirebaseManager::In()->analyticsInRelay();
    GameManager::In()->easyTracker("InRelay");
    if (gameInfo) ++gameInfo[kGameContinues];
    PlayerRec& p = Player[0];
    p.PlayFlags = 0x41;
    p.JikiState = 1;
    p.Hp = p.HpMax;
    p.JikiFlags |= 0x8000;
    p.LifeTime = 0;
    // Making the old keys equal the current ones leaves no key change pending at the revive.
    p.KeyOld = p.KeyNow;
    PlayerGage(0);
    PlayerPower(0, stepI8(step_at::kHero));
    if (gameInfo) {
        // A continue starts the free bombs afresh from the skill value, whatever was left before.
        gameInfo[kGameFreeBomb] = skillValue[kSkillFreeBombs];
        gameInfo[kGameBought] = 0;
    }
    if (MenuLayer* layer = getLayer())
        if (auto* hud = dynamic_cast<MainInplay*>(layer->getChildByTag(MainInplay::kTag))) hud->enableTouch();
    eng::RefPtr<MainRelay> self(this);
    unscheduleUpdate();
    removePopup();
    removeFromParent();
    MainLayer::touchPause = false;
}
