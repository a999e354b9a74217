/*
 * Refreshes the in-play HUD from the arcade's records and runs its end banners, hit effects and
 * resume countdown. update() is the driver: it takes the score, then calls one update method per
 * HUD part, most of which compare the game's value with a cached member and touch sprites or
 * labels when the two differ. Some steps depend on earlier ones of the same frame, so their order
 * in update() matters. Once the game is over or the stage cleared, updateEnd() hides the controls
 * and builds one banner, guarded by m_bBanner. showContinue() stands apart from this chain and
 * counts down on its own schedule before it releases MainLayer::touchPause.
 */
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/core/multi_mode.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "app/rules/endless.h"
#include "app/rules/missions.h"
#include "app/rules/purse.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "arcade/dispatch.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/item/item.h"
#include "arcade/player/player.h"
#include "platform/base/handover.h"
#include "platform/engine/engine.h"
#include "play/bridge.h"
#include "play/main_inplay.h"
#include "play/main_inplay_detail.h"
#include "play/main_layer.h"
#include "play/stars_check.h"
#include "play/video/czemgrp.h"

using namespace inplay;

namespace {

constexpr int kStarNoBomb = 51;
constexpr int kStarSkillOnly = 52;
constexpr int kStarScore = 1;
constexpr int kUpgradeScore = 15;
constexpr int kSkillScoreBonus = 1;
constexpr int kSoundClear = 816;
constexpr float kEaseRate = 1.8f;

// Both bits must be set; a record with just one of them counts as out of play.
bool inPlay(const PlayerRec& p) { return (p.PlayFlags & 0x09) == 0x09; }
// The whole pixels of a 16.16 position. The shift rounds down, so 10.75 gives 10 and -0.5 gives
// -1.
int ipart(std::int32_t v) { return std::int16_t(v >> 16); }

// rand() in [-v, v).
float shakeDraw(float v) { return v * (2.0f * float(std::rand()) / (float(RAND_MAX) + 1.0f) - 1.0f); }

// Names set every frame: kept as strings so that a frame that changes
// nothing builds none.
const std::string& bombNone() {
    static const std::string name = "ingame_btn_bomb_x1";
    return name;
}

}  // namespace

// Turns arcade pixels into layer coordinates. The margin is added after the play scale and before
// the inverse game scale, so it must be in the scaled units: with margin 10, play scale 2 and
// inverse scale 0.5, x = 100 gives 0.5 * (10 + 200) = 105.
eng::Vec2 MainInplay::arcadePoint(float x, float y) {
    return eng::Vec2(CZEMGrp::fGameInvScaleX * (CZEMGrp::ptPlayMargin.x + CZEMGrp::fPlayScaleX * x),
                     CZEMGrp::fGameInvScaleY * (CZEMGrp::ptPlayMargin.y + CZEMGrp::fPlayScaleY * y));
}

void MainInplay::update(float) {
    // Nothing to show before the game's records exist.
    if (!Player1 || !gameInfo) return;
    // 1. The mission intro opens the pause popup once, a second into play.
    if (!multiMode && GameBreak == 0 && m_bIntroPending && CheckTimer >= 60 && CheckTimer <= 62) {
        // The window is three ticks wide, so CheckTimer may advance by up to 3 between two calls
        // and still be caught. The pending flag keeps the popup from opening again on the next
        // tick of the window.
        onPause_B(nullptr);
        m_bIntroPending = false;
    }
    // 2. The score freezes when the game ends.
    int score = m_nScore;
    // In any other state score stays equal to m_nScore, so the comparison further down finds no
    // change and the label keeps its last text.
    if (SystemMode == 1 && !GameOver && !StageClear) score = fastNMS(Player1->ScoreSlot);
    // 3.
    if (!m_bShown) {
        m_bShown = true;
        setVisible(true);
    }
    // 4.
    if (endlessMode) updateRival(score);
    updateMarkers();
    updateShields();
    updateItems();
    // 8.
    if (score != m_nScore) {
        m_nScore = score;
        changeLabelString(m_nStateBox, m_nScoreLabel, strFormat("s%s", intToComma(score)));
    }
    if (!multiMode) updateMissions();
    // 10.
    if (const int chain = chainValue(); chain != m_nChain) {
        m_nChain = chain;
        changeLabelString(m_nStateBox, m_nChainLabel, intToStr(chain));
    }
    // The charge and bomb steps must precede updateButtons(), which reads the m_nChargeLevel and
    // m_aBombCache they leave behind. updateEnd() comes after updateMissions(), so a mission
    // failure that sets GameOver brings up its banner in the same frame.
    updateHp();
    updateCharge();
    updateBombPicture();
    updateButtons();
    updateEnd();
    updateHit();
}

// Marker i belongs to Player[i + 1], as player 1 has none. Each marker follows its partner, fades
// by its distance from player 1 and carries a small HP gauge.
void MainInplay::updateMarkers() {
    const int x1 = ipart(Player1->PosX), y1 = ipart(Player1->PosY);
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* marker = m_pMarker[i];
        if (!marker) continue;
        const PlayerRec& p = Player[i + 1];
        if (!inPlay(p) || !active()) {
            if (marker->isVisible()) marker->setVisible(false);
            continue;
        }
        const int px = ipart(p.PosX), py = ipart(p.PosY);
        // The field's 224 by 355.71115 arcade pixels are stretched over the game size, so px = 112
        // lands half of fGameWidth past the margin. The marker sits 24 arcade pixels off the
        // ship's own y.
        marker->setPosition(eng::Vec2(CZEMGrp::fGameWidth * float(px) / 224 + CZEMGrp::ptPlayMargin.x,
                                      CZEMGrp::fGameHeight * float(py - 24) / 355.71115f + CZEMGrp::ptPlayMargin.y));
        marker->setVisible(true);
        // Measured to the marker rather than to the partner's ship, hence the same 24 as in its
        // position. The squares are taken in 64 bits because a 16-bit coordinate difference can
        // overflow 32 bits when squared.
        const std::int64_t dx = px - x1, dy = py - y1 - 24;
        const auto opacity = std::uint8_t(proximityOpacity(dx * dx + dy * dy));
        marker->setOpacity(opacity);
        auto* gauge = static_cast<eng::Sprite*>(marker->getChildByTag(kTagMarkGauge));
        if (!gauge) continue;
        gauge->setOpacity(opacity);
        // In 64 bits: an indestructible partner's HP times 74 would wrap.
        const int width = p.HpMax == 0 ? 0 : int(std::max<std::int64_t>(0, std::int64_t(p.Hp) * 74 / p.HpMax));
        // The gauge is 74 pixels wide when full: 50 HP of 200 gives 50 * 74 / 200 = 18. Comparing
        // whole pixels skips HP changes too small to be seen.
        if (width != m_aMarkerWidth[i]) {
            m_aMarkerWidth[i] = width;
            // Starts from the full gauge's rectangle each time and changes just the width, so the
            // picture is cropped, not squeezed.
            eng::Rect r = m_rcMarkGauge;
            r.size.width = float(width);
            gauge->setTextureRect(r);
        }
    }
}

void MainInplay::updateShields() {
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* shield = m_pShield[i];
        if (!shield) continue;
        const PlayerRec& p = Player[i];
        // Beyond the shield itself, the ship must be in play without an escort and the scene must
        // not be frozen; when any of these fails, the branch below hides the sprite.
        const bool on = inPlay(p) && fastNMS(p.ShieldSlot) != 0 && !MainLayer::touchPause && p.Escort == 0 && active();
        if (on) {
            shield->setPosition(arcadePoint(float(ipart(p.PosX)), float(ipart(p.PosY))));
            if (!shield->isVisible()) {
                // Undoes the pause() made when the shield was hidden, so that its actions run
                // again. This branch is entered on the change from hidden to shown, so the fade
                // from opacity 0 plays once per appearance, while the position follows the ship on
                // each call.
                shield->resume();
                shield->setVisible(true);
                shield->setOpacity(0);
                shield->runAction(eng::EaseInOut::create(eng::FadeIn::create(0.5f), kEaseRate));
            }
        } else if (shield->isVisible()) {
            shield->pause();
            shield->setVisible(false);
        }
    }
}

// A sprite's tag says what it follows: -1 keeps the place it already has, and a value from 0 up to
// the pool size is an index into ItemBuf. While active() is false, sprites of both kinds are
// hidden, the indexed ones through the last branch.
void MainInplay::updateItems() {
    for (const eng::RefPtr<eng::Sprite>& sprite : m_aItems) {
        const int tag = sprite->getTag();
        if (tag == -1) {
            sprite->setVisible(active());
        } else if (tag >= 0 && tag < kItemBufSize && active()) {
            const ItemWork& item = ItemBuf[tag];
            sprite->setPosition(arcadePoint(float(ipart(item.PosX)), float(ipart(item.PosY))));
            sprite->setVisible(true);
        } else {
            // Also a tag outside the item pool: nothing to follow.
            sprite->setVisible(false);
        }
    }
}

// Works in three passes: refresh the progress values, look for a failed mission, then mark the
// missions that reached their target. The last pass relies on the values stored by the first.
void MainInplay::updateMissions() {
    for (Mission& m : m_mission) {
        if (!m.bar) continue;
        const int value = starValue(m.kind);
        if (value == m.value) continue;
        m.value = value;
        // A cleared mission's value is still tracked, but its label has been hidden by
        // missionCleared(), so its text is left alone.
        if (!m.cleared) changeLabelString(m.bar, m.progressLabel, progressText(m.kind, value, m.target));
    }
    // Failure is held back until the intro popup has been opened. It kills the ships whose
    // ShipAnti is 0 and ends the game with GameOver = 2, which updateEnd() picks up later in the
    // frame.
    if (!m_bIntroPending && m_nFailId == 2 && !ConfirmStarSwitch(0)) {
        for (PlayerRec& p : Player)
            if (p.ShipAnti == 0) PlayerDead(&p);
        GameOver = 2;
        GameExit = 1;
    }
    // Endless mode keeps the progress texts up to date but never reaches the clear check below.
    if (endlessMode) return;
    for (int k = 0; k < kStarMissions; ++k) {
        const Mission& m = m_mission[k];
        // The test is "at least", since a value can jump past its target between two frames. A
        // clearId of 0 keeps the mission from being marked here.
        if (m.bar && !m.cleared && m.clearId != 0 && m.value >= m.target)
            missionCleared(k);
    }
}

void MainInplay::missionCleared(int k) {
    Mission& m = m_mission[k];
    // Set before anything can return early, so that updateMissions() does not call this again for
    // the same mission, even when the bar's node is not found.
    m.cleared = true;
    changeLabelVisible(m.bar, m.progressLabel, false);
    eng::Node* bar = getChildByTag(m.bar);
    if (!bar) return;
    auto* anim = eng::SkeletonAnimation::createWithJsonFile("anim/ingame_mission.json", "anim/ingame_mission.atlas", 1);
    anim->setAnimation(0, "idle", false);
    anim->setPosition(eng::Vec2(0, -30));
    bar->addChild(anim, 2);
    // The listener runs inside the animation's step; the work waits for the
    // hand-over, holding both so that a scene change in between is harmless.
    anim->setCompleteListener([this, anim, k](eng::TrackEntry*) {
        // The references are taken when the listener runs, not captured by it: an animation whose
        // own listener held a counted reference to it would keep itself alive.
        eng::RefPtr<MainInplay> self(this);
        eng::RefPtr<eng::SkeletonAnimation> node(anim);
        platform::HandoverQueue::instance().post([self, node, k] {
            node->removeFromParent();
            // By now the layer may have left the scene or the game may have ended. The mark is
            // then left hidden, so it cannot reappear after updateEnd() has hidden the mission
            // icons.
            if (self->isRunning() && !GameOver && !StageClear) self->changeVisible(self->m_mission[k].clearMark, true);
        });
    });
}

// The cached HP is updated before the gauge is looked up, so without a gauge the method does
// nothing more until the HP changes again.
void MainInplay::updateHp() {
    if (Player1->Hp == m_nHp) return;
    m_nHp = Player1->Hp;
    eng::ProgressTimer* gauge = hpGauge();
    if (!gauge) return;
    // HpMax is 0 until the stage start fills it: an empty gauge, not NaN.
    const double ratio = Player1->HpMax != 0 ? double(Player1->Hp) / double(Player1->HpMax) : 0.0;
    // The bar is driven by its midpoint, not by a percentage. The ratio 0 to 1 is mapped onto
    // 0.040462 to 1, so half HP gives 0.5 * 0.959538 + 0.040462 = 0.520231.
    gauge->setMidpoint(eng::Vec2(float(ratio * 0.959538 + 0.040462), 0.99f));
    gauge->updateProgress();
}

// Splits the charge value into a level of 0 to 3 and a step inside that level, then redraws what
// changed. Entries 0 to 2 of the table are the thresholds, and entries 3 and 4 are the widths of
// the second and third bands.
void MainInplay::updateCharge() {
    int* t = m_aChargeT;
    if (!m_bChargeRead) {
        t[0] = Player1->ChargeStep1;
        t[1] = Player1->ChargeStep2;
        t[2] = Player1->ChargeStep3;
        t[3] = t[1] - t[0];
        t[4] = t[2] - t[1];
        m_bChargeRead = true;
    }
    // A band is cut into 27 steps, and a band of zero width gives 0 instead of a division by zero.
    // With thresholds 100 and 250, a charge of 160 is level 1 with step 60 * 27 / 150 = 10.
    auto part = [](int g, int d) { return d == 0 ? 0 : int(std::int64_t(g) * 27 / d); };
    const int g = Player1->ChargeValue >> 16;
    int level, step;
    if (g >= t[2]) level = 3, step = 0;
    else if (g >= t[1]) level = 2, step = part(g - t[1], t[4]);
    else if (g >= t[0]) level = 1, step = part(g - t[0], t[3]);
    else level = 0, step = part(g, t[0]);
    if (level == m_nChargeLevel && step == m_nChargeStep) return;
    if (level != m_nChargeLevel) {
        // Stages below the level are lit and blink, and the stage at the level shows its filling
        // bar. At level 3 all three are lit and no bar is left.
        for (int k = 0; k < 3; ++k) {
            Charge& c = m_charge[k];
            changeVisible(c.off, k >= level);
            changeVisible(c.on, k < level);
            if (c.bar) c.bar->setVisible(k == level);
            if (c.blink) {
                if (k < level) c.blink->resume();
                else c.blink->pause();
            }
        }
        m_nChargeLevel = level;
        // Level 1 takes picture "ingame_btn_skill00" and level 3 "ingame_btn_skill20"; falling
        // back to level 0 keeps the last picture. Resetting m_nSkillLit makes updateButtons()
        // apply the lit state again to the new picture.
        if (level > 0 && !m_bSkillFixed) {
            changeSprite(m_nSkillTag, strFormat("ingame_btn_skill%d0", level - 1));
            m_nSkillLit = -1;
        }
    }
    m_nChargeStep = step;
    // Level 3 has no entry in m_charge, so the index must be checked first. Step 10 gives 10 * 100
    // / 27 = 37 percent.
    if (level < 3 && m_charge[level].bar) m_charge[level].bar->setPercentage(float(step * 100 / 27));
}

// With the no-bomb mission the method returns before it reads or fills m_aBombCache. Otherwise the
// picture is chosen again when one of the four cached counts changes.
void MainInplay::updateBombPicture() {
    if (starKind(0) == kStarNoBomb) {
        changeSprite(m_nBombTag, bombNone());
        changeLabelVisible(m_nBombTag, m_nBombLabel, false);
        return;
    }
    // The play's bomb words hold their counts, not slots.
    const int now[4] = {fastNMS(Player1->BombsSlot), gameInfo[kGameItemBomb], gameInfo[kGameFreeBomb],
                        gameInfo[kGameBought]};
    if (std::equal(std::begin(now), std::end(now), std::begin(m_aBombCache))) return;
    std::copy(std::begin(now), std::end(now), std::begin(m_aBombCache));
    const int held = now[0], item = now[1], free = now[2];
    // The order sets the priority: bombs in hand, then free and item bombs together, then buying
    // one, then nothing. With none in hand, 2 item bombs and 1 free one, the label reads 3.
    if (held >= 1) {
        changeSprite(m_nBombTag, "ingame_btn_bomb_f1");
        changeLabelVisible(m_nBombTag, m_nBombLabel, true);
        changeLabelString(m_nBombTag, m_nBombLabel, intToStr(held));
    } else if (free > 0 || item > 0) {
        changeSprite(m_nBombTag, "ingame_btn_bomb_s1");
        changeLabelVisible(m_nBombTag, m_nBombLabel, true);
        changeLabelString(m_nBombTag, m_nBombLabel, intToStr(std::int64_t(item) + free));
    } else if (const std::int32_t price = fBombPriceFast(); fCostCheckSub(price)) {
        changeSprite(m_nBombTag, "ingame_btn_bomb_r1");
        changeLabelVisible(m_nBombTag, m_nBombLabel, true);
        // The price is shown without its sign. It is widened first because the smallest 32-bit
        // value has no positive counterpart in 32 bits.
        changeLabelString(m_nBombTag, m_nBombLabel, intToComma(std::abs(std::int64_t(price))));
    } else {
        changeSprite(m_nBombTag, "ingame_btn_bomb_e1");
        changeLabelVisible(m_nBombTag, m_nBombLabel, false);
    }
}

// With no finger steering the button is fully opaque. Otherwise the opacity depends on the squared
// distance between the button's layout point and player 1, both in arcade pixels.
int MainInplay::proximity(bool skill) const {
    if (MainLayer::touchMove < 0) return 255;
    const eng::Vec2 q = layoutPoint(m_nLayout, skill);
    const std::int64_t dx = std::int64_t(q.x) - ipart(Player1->PosX), dy = std::int64_t(q.y) - ipart(Player1->PosY);
    return proximityOpacity(dx * dx + dy * dy);
}

// Slot i caches the state of one button: 0 bomb, 1 skill, 2 tame. The opacity of a hidden button
// is ignored, and its cached value stays until the button is shown again.
void MainInplay::showButton(int i, int tag, bool on, int opacity) {
    if (int(on) != m_aButtonShown[i]) {
        m_aButtonShown[i] = on;
        changeVisible(tag, on);
    }
    if (on && opacity != m_aButtonOpacity[i]) {
        m_aButtonOpacity[i] = opacity;
        changeOpacity(tag, std::uint8_t(opacity));
    }
}

void MainInplay::updateButtons() {
    const PlayerRec& p = *Player1;
    // Cache entry 3 is the bought count, so the button disappears once that count reaches 3, even
    // if bombs are held.
    const bool bombOn = p.BombWait == 0 && !(p.JikiFlags & 0x04) && active() && m_aBombCache[3] <= 2;
    showButton(0, m_nBombTag, bombOn, bombOn ? proximity(false) : 0);
    // The skill-only mission keeps the skill button on screen whatever the charge, and its lit
    // picture is then never switched here.
    const bool skillFixed = starKind(0) == kStarSkillOnly;
    const bool ready = m_nChargeLevel != 0 && !(p.JikiFlags & 0x02) && MainLayer::touchKey1wait == 0 && active();
    showButton(1, m_nSkillTag, ready || skillFixed, ready || skillFixed ? proximity(true) : 0);
    if (ready || skillFixed) {
        const int lit = MainLayer::touchCharge ? 1 : 0;
        if (!skillFixed && lit != m_nSkillLit) {
            m_nSkillLit = lit;
            changeOnOff(m_nSkillTag, lit != 0);
        }
    }
    // The tame button needs a ship of copy 4 and the same readiness as the skill button. It fades
    // around the same layout point as the bomb button, since both ask proximity() with false.
    const bool tameOn = p.Copy == 4 && ready;
    showButton(2, m_nTameTag, tameOn, tameOn ? proximity(false) : 0);
    if (tameOn) {
        const int lit = MainLayer::touchTame ? 1 : 0;
        if (lit != m_nTameLit) {
            m_nTameLit = lit;
            changeOnOff(m_nTameTag, lit != 0);
        }
    }
}

// Decides how the play ended and shows the banner once; both banner methods set m_bBanner, which
// stops later calls at the top.
void MainInplay::updateEnd() {
    if (m_bBanner) return;
    if (StageClear && starKind(0) >= 1) {
        std::int64_t value = starValue(starKind(0));
        // Both bonuses are taken from the plain score, not from each other's result: 10000 with an
        // upgrade value of 2 and a skill value of 5 becomes 10000 + 2000 + 500 = 12500.
        if (starKind(0) == kStarScore)
            value += value * fOpusReal(kUpgradeScore) / 10 + value * skillValue[kSkillScoreBonus] / 100;
        value = std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max());
        // Clearing the stage is not enough when the first mission's value is short of its target.
        // GameOver is tested before the stage clear below, so the game over banner wins.
        if (value < starTarget(0)) GameOver = 2;
    }
    if (!GameOver && !StageClear) return;
    // Goes through showButton() so that the cached states stay in step with what is on screen.
    for (int i = 0; i < 3; ++i) showButton(i, i == 0 ? m_nBombTag : i == 1 ? m_nSkillTag : m_nTameTag, false, 0);
    changeVisible(m_nMissionFrame, false);
    for (const Mission& m : m_mission) {
        if (!m.bar) continue;
        for (int tag : {m.bar, m.icon, m.clearMark}) changeVisible(tag, false);
    }
    if (GameOver) {
        // The score is stored when the play ended without a stage clear; a clear turned into a
        // game over by a missed target does not write it here.
        if (!StageClear && gameInfo) setNMS(gameInfo[kGameScore], getNMS(Player1->ScoreSlot));
        showGameOver();
    } else {
        showStageClear();
    }
}

namespace {

// The banner's back: drawn empty, holding its cloud scaled 2 and fading in.
int addBannerBack(CoreLayer& layer, const std::string& back, const std::string& cloud) {
    const int tag = layer.addSpriteCenter(back, 501);
    layer.changeEmpty(tag);
    if (eng::Node* holder = layer.getChildByTag(tag)) {
        eng::Sprite* c = frameSprite(cloud);
        c->setScale(2);
        c->setOpacity(0);
        c->runAction(eng::FadeIn::create(0.55f));
        holder->addChild(c);
    }
    // Returns the tag instead of the node, so that the delayed callbacks in showStageClear() can
    // look the banner up again and stop if it has gone.
    return tag;
}

}  // namespace

// The display save at the top is paired with the restore at the bottom, so an early return added
// in between must restore as well.
void MainInplay::showGameOver() {
    CZEMGrp::GameDiplaySave();
    m_bBanner = true;
    addBannerBack(*this, "ingame_over_back", "+/ingame_over_cloud");
    const int textTag = addSpriteCenter("ingame_over_text", 511);
    if (eng::Node* text = getChildByTag(textTag)) {
        // Taking the text out of the layer could drop its last reference before the grid adopts
        // it, so one is held here.
        eng::RefPtr<eng::Node> keep(text);
        removeChild(text, false);
        eng::NodeGrid* grid = eng::NodeGrid::create();
        grid->addChild(text);
        // The wave effect works on a NodeGrid, so the grid takes the text's place in the layer,
        // with the same z order and tag.
        addChild(grid, 511, textTag);
        if (CRSprite* picture = buttonOf(text)) {
            picture->setOpacity(0);
            picture->runAction(eng::FadeIn::create(0.33f));
        }
        // The waves run for 70 seconds, but the second action lowers their amplitude from 100 to 0
        // in 2.55 seconds, so the text settles and stays still.
        eng::Action* waves = eng::Waves::create(70, eng::Size(15, 5), 100, 100, true, true);
        waves->setTag(kActionWave);
        grid->runAction(waves);
        grid->runAction(eng::ActionFloat::create(2.55f, 100, 0, [grid](float v) {
            if (auto* w = dynamic_cast<eng::Waves*>(grid->getActionByTag(kActionWave))) w->setAmplitude(v);
        }));
    }
    CZEMGrp::GameDiplayRestore();
}

void MainInplay::showStageClear() {
    CZEMGrp::GameDiplaySave();
    EffectPlayNew(kSoundClear, false);
    m_bBanner = true;
    const int back = addBannerBack(*this, "ingame_clear_back", "+/ingame_clear_cloud");
    // Letter l starts l * 0.11 seconds late, swells to 1.5 and settles at 1. The last one starts
    // at 1.1 seconds and is at rest at 1.54.
    for (int l = 0; l <= 10; ++l) {
        eng::Node* letter = getChildByTag(addSpriteCenter(strKind("ingame_clear_text00", l), 511));
        if (!letter) continue;
        letter->setScale(0);
        letter->runAction(eng::Sequence::create(eng::DelayTime::create(float(l) * 0.11f),
                                                eng::EaseInOut::create(eng::ScaleTo::create(0.22f, 1.5f), kEaseRate),
                                                eng::EaseBackInOut::create(eng::ScaleTo::create(0.22f, 1))));
    }
    // The light starts when the cloud's fade-in of 0.55 seconds is over.
    scheduleOnce(
        [this, back](float) {
            eng::Node* holder = getChildByTag(back);
            if (!holder) return;
            auto* light = eng::SkeletonAnimation::createWithJsonFile("anim/star_light.json", "anim/star_light.atlas", 1);
            light->setAnimation(0, "star_light", true);
            holder->addChild(light, 2);
        },
        0.55f, "_ingame_clear");
    // The first four fireworks have a base delay of 0.11 seconds and the other six 0.55, each with
    // a random part added. Every one is scheduled under its own numbered key, as a shared key
    // would not give ten separate timers.
    for (int m = 0; m < 10; ++m) {
        const float delay = m <= 3 ? 0.11f + RandomF(0.44f) : 0.55f + RandomF(1.55f);
        scheduleOnce(
            [this, back, m](float) {
                eng::Node* holder = getChildByTag(back);
                if (!holder) return;
                const unsigned n = Random(2);
                auto* fw = eng::SkeletonAnimation::createWithJsonFile(strFormat("anim/fireworks%u.json", n),
                                                                      strFormat("anim/fireworks%u.atlas", n), 1);
                fw->setAnimation(0, "fireworks", false);
                // Odd numbers are based at +150 and even ones at -150, so five belong to each
                // side.
                const float b = (m & 1) ? 150.0f : -150.0f;
                const float x = b + RandomF(b);
                fw->setPosition(eng::Vec2(x, RandomS(70)));
                holder->addChild(fw, 1);
            },
            delay, strKind("_ingame_clear_firework00", m));
    }
    CZEMGrp::GameDiplayRestore();
}

// HitEffect and HitPlayer are requests raised by the game. Both are reset to 0 here whether or not
// their value was recognised, so one hit starts its effect once.
void MainInplay::updateHit() {
    if (HitEffect == 1 || HitEffect == 2) {
        if (CRSprite* flash = getButton(m_nHitFlash)) {
            // A fade still running from an earlier hit would hide the sprite in the middle of the
            // new flash.
            flash->stopActionByTag(kActionFlash);
            flash->setVisible(true);
            flash->setOpacity(255);
            eng::Action* fade = eng::Sequence::create(
                eng::EaseIn::create(eng::FadeOut::create(HitEffect == 1 ? 0.33f : 0.77f), kEaseRate), eng::Hide::create());
            fade->setTag(kActionFlash);
            flash->runAction(fade);
        }
    }
    HitEffect = 0;
    if (HitPlayer >= 1 && HitPlayer <= 3) {
        static constexpr float kTimes[3] = {0.11f, 0.22f, 0.33f};
        static constexpr float kDots[3] = {7, 9, 11};
        const int n = HitPlayer - 1;
        // The shake grows with the value: 1 starts at 7 dots for 0.11 seconds, 3 at 11 dots for
        // 0.33. Each axis gets its own random draw, and since the strength runs down to 0 the last
        // call leaves both offsets at 0.
        runAction(eng::EaseIn::create(eng::ActionFloat::create(kTimes[n], CZEMGrp::shakeDot * kDots[n], 0,
                                                               [](float v) {
                                                                   CZEMGrp::shakeX = shakeDraw(v);
                                                                   CZEMGrp::shakeY = shakeDraw(v);
                                                               }),
                                      kEaseRate));
    }
    HitPlayer = 0;
}

void MainInplay::showContinue() {
    CZEMGrp::GameDiplaySave();
    if (m_nContinueTag) removeChildByTag(m_nContinueTag);
    m_nContinueTag = addSpriteCenter("inover_count3", 502);
    addEffectClock(m_nContinueTag, eng::Vec2(0, 120), 0.4f);
    addFilm(0, 124, 501);
    m_nContinueCount = 3;
    schedule([this](float) { tickContinue(); }, 0.7f, 2, 0.7f, "_show_continue");
    if (auto* film = dynamic_cast<eng::LayerColor*>(getChildByTag(kTagFilm)))
        film->runAction(eng::Sequence::create(eng::EaseInOut::create(eng::FadeTo::create(2.1f, 0), 1.55f),
                                              eng::RemoveSelf::create()));
    notouchDelay(2.1f);
    CZEMGrp::GameDiplayRestore();
}

// The first two calls show 2 and 1. The third releases the freeze and clears the tag, so that the
// next showContinue() has no old picture to remove.
void MainInplay::tickContinue() {
    if (m_nContinueCount > 1) {
        --m_nContinueCount;
        changeSprite(m_nContinueTag, strKind("inover_count0", m_nContinueCount));
        addEffectClock(m_nContinueTag, eng::Vec2(0, 120), 0.4f);
        return;
    }
    m_nContinueCount = 0;
    MainLayer::touchPause = false;
    removeChildByTag(m_nContinueTag);
    m_nContinueTag = 0;
}
