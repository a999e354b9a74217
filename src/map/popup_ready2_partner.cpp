// The ready screen's partner panel: none, the stage's given partners, or a
// roulette of the 18 partner planes that the player's lever spins down to a
// partner drawn before it turns. The choice is kept per stage number.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/price_table.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "app/rules/planes.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "map/centred_sprite.h"
#include "map/popup_ready2.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/step_data.h"

namespace {

// The codes have gaps, so the order arrays hold the codes themselves and not positions in this
// table. 0 is a real partner, which is why a choice is saved as code + 1, leaving 0 for no choice.
constexpr std::array<int, PopupReady2::kPartnerCodes> kCodes = {0,  1,  2,  3,  4,  5,  10, 11, 12,
                                                                13, 14, 15, 20, 21, 22, 23, 24, 25};
constexpr int kPartNone = 0, kPartDraw = 1, kPartGiven = 2;
constexpr int kFirstDrawPrice = 2, kRedrawPrice = 3;  // price-table entries
constexpr int kPartnerChapterFlag = 37;               // userInfo: while 0 a draw is free
constexpr int kNoPartnerText = 4, kGivenText = 133;   // messages
constexpr int kGivenMax = 3;                          // "part_list" holds three plane codes
constexpr int kOwnPlanePicture = 40, kNoPlanePicture = 30;
constexpr int kSoundLever = 808, kSoundStop = 809;
// onPartUse_B takes the result from this entry and callPartRandom ends the spin once it has been
// shown, so the picture and the saved partner agree only while both use this constant.
constexpr int kStopAfter = 5;  // the spin stops on order entry 5
// An idle move (0.5 s) is shorter than an idle step (0.55 s), so a leaving picture is normally
// gone before the next change starts.
constexpr float kSpinDelay = 0.5f, kIdleStep = 0.55f, kIdleMove = 0.5f, kSpinTime = 1.6f;
// Parks the clock during a spin. At this size neighbouring floats are more than a hundred apart,
// so adding a frame time changes nothing and kSpinDelay is not reached a second time.
constexpr float kClockStopped = -2147483648.0f;
constexpr float kPictureRise = 90, kMoveRate = 1.2f;
constexpr float kHeroDistance = 5, kHeroPeriod = 1.4f;
constexpr float kLeverFrame = 0.1f, kLeverHold = 0.5f, kShadowFrame = 0.05f;
const eng::Vec2 kWindowFrom(-299, -24), kWindowTo(-25, 66);
const eng::Vec2 kShadowAt(158, 491);  // design frame, y down

int stageNumber() { return stepU16(step_at::kStage); }
std::int32_t price(int entry) { return initTable ? getNMS(initTable[entry]) : 0; }
const char* message(int n) { return n >= 0 && n < kMessageTexts && MessageText && MessageText[n] ? MessageText[n] : ""; }
const char* partPicture(int n) { return strKind("+/ready_part_plane00", n); }

// The frames that exist among names, in order.
std::vector<eng::SpriteFrame*> framesOf(const std::vector<std::string>& names) {
    // Missing frames are skipped, so the result can be shorter than names or empty; callers test
    // for empty before they build an animation.
    std::vector<eng::SpriteFrame*> frames;
    for (const std::string& n : names)
        if (eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(n)) frames.push_back(f);
    return frames;
}

}  // namespace

// Draws without replacement: the first pick is from 18 codes, the last from 1, and each pick is
// erased from left. An order thus holds each code once, and the six pictures of a spin all differ.
void PopupReady2::randomPartnerOrder(int (&order)[kPartnerCodes]) {
    std::vector<int> left(kCodes.begin(), kCodes.end());
    for (int i = 0; i < kPartnerCodes; ++i) {
        const std::size_t j = Random(std::uint32_t(kPartnerCodes - i));
        order[i] = left[j];
        left.erase(left.begin() + std::ptrdiff_t(j));
    }
}

// Null unless drawPart1 has built the window, so with given partners or none the roulette methods
// return early.
CoreLayer* PopupReady2::partnerWindow() const {
    return m_nPartWindow ? innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nPartWindow))) : nullptr;
}

void PopupReady2::initPartner() {
    m_nRouletteBox = addSpriteCenter("ready_box_roulette", 301);
    m_nRouletteImg = addSpriteCenter("ready_img_roulette", 399);
    m_nRouletteBg = addSpriteCenter("ready_img_roulette_bg", 302);
    m_nPartButton = addButtonCenter("ready_btn_partner", 411, crButton(&PopupReady2::onPartUse_B), nullptr);
    switch (stepI8(step_at::kPartUse)) {
        case kPartDraw: {
            // The saved value is code + 1: 13 means partner 12, and 0 becomes -1, no choice yet.
            // Idle cycling runs only in that second case.
            m_nPartChosen = hReadyGetValue(stageNumber()) - 1;
            m_bPartIdle = m_nPartChosen < 0;
            m_bPartSpin = false;
            m_fPartClock = 0;
            if (m_nPartChosen >= 0) {
                // The saved partner is swapped to the front because drawPart1 shows entry 0 first.
                // For partner 12 the codes 0 and 12 change places, so the order still holds each
                // code once.
                std::copy(kCodes.begin(), kCodes.end(), m_anPartOrder);
                auto* at = std::find(std::begin(m_anPartOrder), std::end(m_anPartOrder), m_nPartChosen);
                if (at != std::end(m_anPartOrder)) std::swap(*at, m_anPartOrder[0]);
            } else {
                randomPartnerOrder(m_anPartOrder);
            }
            m_nPartIndex = 0;
            drawPart1();
            break;
        }
        case kPartGiven: drawPart2(); break;
        default: {
            // No partner, and any rule this screen does not know: no button.
            changeVisible(m_nPartButton, false);
            if (stepI8(step_at::kPartUse) != kPartNone) break;
            const int text = addLabelCenter(message(kNoPartnerText), 20, m_nRouletteBox, 5, eng::Vec2(130, 0),
                                            eng::Size(), 5);
            changeLabelStroke(m_nRouletteBox, text, 2, eng::Color4B(0, 0, 0, 255));
            break;
        }
    }
}

void PopupReady2::showPartnerPrice(bool change) {
    changeVisible(m_nPriceBox, true);
    changeLabelString(m_nPriceBox, m_nPriceLabel, intToComma(price(change ? kRedrawPrice : kFirstDrawPrice)));
}

// Relies on initPartner having set the choice, the idle flag, the order and the index, since the
// first drawPartChange reads them all.
void PopupReady2::drawPart1() {
    const bool chosen = m_nPartChosen >= 0;
    // A static shared by all CRSprite objects, so it is put back to 1 at the end and does not
    // carry over to sprites built later.
    CRSprite::m_scaleBigger = 1.01f;
    m_nPriceBox = addSpriteCenter("ready_box_partner_price", 412);
    m_nPriceLabel = addLabelCenter("", 16, m_nPriceBox, 5, eng::Vec2(50, -3), eng::Size(), 5);
    showPartnerPrice(chosen);
    m_nPartCaption = addSpriteCenter(chosen ? "ready_txt_change" : "ready_txt_partner", 413);
    m_nPartWindow = addScrollView(391, kWindowFrom, kWindowTo, 0, 0);
    if (auto* view = dynamic_cast<eng::ScrollView*>(getChildByTag(m_nPartWindow))) view->setTouchEnabled(false);
    // The first picture takes the same path as later ones, with a time so short that it appears in
    // place at once.
    drawPartChange(0.0001f);
    if (chosen)
        if (CoreLayer* window = partnerWindow()) addAnimHero(window->getChildByTag(kTagPartShown), kHeroDistance, kHeroPeriod);
    // The frame update drives both idle cycling and the delay before a spin; the other two panels
    // do not need it and do not schedule it.
    scheduleUpdate();
    m_nLever = addSpriteCenter("ready_img_lever", 501);
    // An empty sprite that later carries the lever animation, while the still picture is hidden.
    if (eng::Node* lever = getChildByTag(m_nLever)) lever->addChild(eng::Sprite::create(), 1, kTagLeverAnim);
    CRSprite::m_scaleBigger = 1.0f;
}

void PopupReady2::drawPart2() {
    changeVisible(m_nRouletteImg, true);
    CRSprite* background = getButton(m_nRouletteBg);
    if (background) background->removeAllChildren();
    // The count comes from the stage data and is held to 0 to 3, the number of plane codes that
    // can be read after step_at::kPart.
    const int count = std::clamp(int(stepI8(step_at::kPartCnt)), 0, kGivenMax);
    for (int i = 0; i < count; ++i) {
        int picture = fPlaneToImageNo(stepI8(step_at::kPart + i));
        // This picture number stands for the player's own plane, so it is replaced by the id of
        // the plane in use, or by kNoPlanePicture when none is found.
        if (picture == kOwnPlanePicture) {
            const int own = fPlaneFindForUse(1);
            const auto& planes = SaveManager::In()->planeList;
            picture = own >= 0 && std::size_t(own) < planes.size() ? planes[std::size_t(own)]->id : kNoPlanePicture;
        }
        // Spreads the pictures evenly about the centre, 100 apart: two stand at -50 and 50, three
        // at -100, 0 and 100.
        if (eng::Sprite* s = addCentred(background, partPicture(picture), i))
            s->setPosition(s->getPosition() + eng::Vec2(100.0f * float(i) - 50.0f * float(count - 1), 0));
    }
    addLabelCenter(strFormat(message(kGivenText), count), 20, m_nRouletteBox, 5, eng::Vec2(130, 0), eng::Size(), 5);
    changeVisible(m_nPartButton, false);
}

// While spinning, the clock only times the wait before the first picture; from then on each
// picture's finished move starts the next through callPartRandom. While idle, the clock starts
// every change itself.
void PopupReady2::update(float dt) {
    if (m_bPartSpin) {
        m_fPartClock += dt;
        if (m_fPartClock >= kSpinDelay) {
            m_fPartClock = kClockStopped;
            drawPartRandom();
        }
        return;
    }
    if (!m_bPartIdle) return;
    m_fPartClock += dt;
    if (m_fPartClock >= kIdleStep) {
        // Subtracting the step instead of clearing the clock keeps the remainder, so the pace does
        // not drift: 0.56 leaves 0.01.
        m_fPartClock -= kIdleStep;
        drawPartChange(kIdleMove);
    }
}

// Moves the shown picture up and out and brings the next one in from below over the same t
// seconds. The code is read before a used-up order is shuffled anew, so the last entry is still
// shown.
void PopupReady2::drawPartChange(float t) {
    CoreLayer* window = partnerWindow();
    if (!window) return;
    const int code = m_anPartOrder[m_nPartIndex++];
    if (m_nPartIndex >= kPartnerCodes) {
        randomPartnerOrder(m_anPartOrder);
        m_nPartIndex = 0;
    }
    const float h = kPictureRise * CZEMGrp::fMenuRate;
    auto rise = [t, h] { return eng::EaseInOut::create(eng::MoveBy::create(t, eng::Vec2(0, h)), kMoveRate); };
    if (eng::Node* old = window->getChildByTag(kTagPartShown)) {
        // Retagged first, so that kTagPartShown is free for the picture added below and lookups by
        // that tag find the new one.
        old->setTag(kTagPartLeaving);
        old->runAction(
            eng::Sequence::create(rise(), eng::CallFuncN::create([this](eng::Node* n) { callPartRandom(n); })));
    }
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(partPicture(code));
    // An empty sprite stands in for a missing frame. The end of a shown picture's exit is what
    // continues a spin, so with no node here the chain would break off.
    if (!picture) picture = eng::Sprite::create();
    picture->setAnchorPoint(eng::Vec2(0, 0));
    picture->setPosition(eng::Vec2(0, -h));
    picture->runAction(rise());
    // Idle pictures are dark silhouettes, so they do not look like a partner already won; during a
    // spin they keep their colours.
    if (m_bPartIdle) {
        picture->setColor(eng::Color3B(0, 0, 0));
        picture->setOpacity(140);
    }
    window->addChild(picture, 0, kTagPartShown);
}

// Puts entry 0 in place, faint and without a move, then starts the first change. drawPartChange
// needs a picture under kTagPartShown, because its exit calls callPartRandom.
void PopupReady2::drawPartRandom() {
    CoreLayer* window = partnerWindow();
    if (!window) return;
    const int code = m_anPartOrder[m_nPartIndex++];
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(partPicture(code));
    if (!picture) picture = eng::Sprite::create();
    picture->setAnchorPoint(eng::Vec2(0, 0));
    picture->setOpacity(50);
    window->addChild(picture, 0, kTagPartShown);
    drawPartChange(kSpinTime / 7);
}

void PopupReady2::callPartRandom(eng::Node* old) {
    // Holds a reference, because the call comes from the node's own action and removing it from
    // its parent could otherwise free it while that action still runs.
    eng::RefPtr<eng::Node> held(old);
    if (old) old->removeFromParent();
    if (!m_bPartSpin) return;
    const int b = m_nPartIndex;
    // m_nPartIndex is already one past the shown entry, so 6 means entry 5, the drawn partner, has
    // come to rest.
    if (b > kStopAfter) {
        EffectStopNew();
        EffectPlayNew(kSoundStop, false);
        if (CoreLayer* window = partnerWindow())
            addAnimHero(window->getChildByTag(kTagPartShown), kHeroDistance, kHeroPeriod);
        m_bPartSpin = false;
        changeSprite(m_nPartCaption, "ready_txt_change");
        showPartnerPrice(true);
        changeDisable(m_nPartButton, false);
        return;
    }
    removeChildByTag(kTagShadow);
    // Each move is slower than the last: after the opening 1.6 / 7 s, b runs from 2 to 5 and gives
    // 0.32, 0.4, 0.53 and 0.8 s. b is at most 5 here, so the divisor is at least 2.
    drawPartChange(kSpinTime / float(7 - b));
}

void PopupReady2::onPartUse_B(CRSprite*) {
    // Checked before any payment: a press during a spin, or without a roulette window, costs
    // nothing.
    if (m_bPartSpin || !partnerWindow()) return;
    const bool chosen = m_nPartChosen >= 0;
    // While the flag is 0 the short circuit skips hCostSub and the draw is free. Otherwise a
    // failed payment leaves the roulette and the saved choice as they were.
    if (userInfo[kPartnerChapterFlag] != 0 && !hCostSub(price(chosen ? kRedrawPrice : kFirstDrawPrice), nullptr)) {
        GameManager::In()->toast(1);
        onGold_B(nullptr);
        return;
    }
    EffectPlayNew(kSoundLever, false);
    if (eng::Node* lever = getChildByTag(m_nLever)) {
        if (eng::Node* still = lever->getChildByTag(kTagPicture)) still->setVisible(false);
        auto* anim = dynamic_cast<eng::Sprite*>(lever->getChildByTag(kTagLeverAnim));
        const std::vector<eng::SpriteFrame*> down =
            framesOf({"readyani_lever0", "readyani_lever1", "readyani_lever2"});
        if (anim && !down.empty()) {
            const std::vector<eng::SpriteFrame*> up(down.rbegin(), down.rend());
            anim->runAction(eng::Sequence::create(
                eng::Animate::create(eng::Animation::createWithSpriteFrames(down, kLeverFrame)),
                eng::DelayTime::create(kLeverHold),
                eng::Animate::create(eng::Animation::createWithSpriteFrames(up, kLeverFrame))));
        }
    }
    m_bPartIdle = false;
    m_bPartSpin = true;
    // The idle pictures go before the spin starts, so drawPartRandom begins with an empty window
    // and its picture is the only one tagged as shown.
    if (CoreLayer* window = partnerWindow()) {
        window->removeChildByTag(kTagPartShown);
        window->removeChildByTag(kTagPartLeaving);
    }
    removeChildByTag(kTagShadow);
    eng::Sprite* shadow = eng::Sprite::create();
    shadow->setPosition(CZEMGrp::ptMenuCenter + eng::Vec2(kShadowAt.x - 320, 512 - kShadowAt.y));
    const std::vector<eng::SpriteFrame*> glow =
        framesOf({"readyani_part_shadow00", "readyani_part_shadow01", "readyani_part_shadow02"});
    if (!glow.empty())
        shadow->runAction(
            eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(glow, kShadowFrame))));
    // The glow covers the wait and the first move; callPartRandom removes it when the first
    // picture has left.
    addChild(shadow, kTagShadow, kTagShadow);

    m_fPartClock = 0;
    randomPartnerOrder(m_anPartOrder);
    m_nPartIndex = 0;
    // The result is fixed and saved before the pictures turn, so the animation only reveals it and
    // closing the screen during the spin does not change it.
    m_nPartChosen = m_anPartOrder[kStopAfter];
    hReadySetValue(stageNumber(), m_nPartChosen + 1);
    SaveManager::In()->saveItemInfo(1);
    notouchDelay(0.5f);
    // Stays disabled until callPartRandom ends the spin and offers the redraw price.
    changeDisable(m_nPartButton, true);
    if (optionInfo.freePartner == 0) {
        optionInfo.freePartner = 1;
        SaveManager::In()->saveOptionInfo(1);
    }
}
