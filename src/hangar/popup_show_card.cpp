/*
 * Builds a full-screen view of one operator: a film over the scene, two looping grade animations,
 * the card fading in, then its name, skill lines and lock switch. init loads the shared card sheet
 * and the sheet of this face, and the destructor unloads them; the scene itself is built after the
 * enter transition. The operator is held by a plain pointer, and the lock switch writes straight
 * into that record before saving.
 */
#include "hangar/popup_show_card.h"

#include "app/core/plist_registry.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/operator_texts.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/skeleton.h"
#include "save/save_manager.h"

namespace {

const char* const kSheetCard = "ihd/18_card";
const char* const kRankIdle[] = {"rank_b_idle", "rank_a_idle", "rank_s_idle", "rank_ss_idle"};
constexpr float kFilmTime = 0.24f, kCloseDelay = 0.55f, kCardFade = 0.33f, kCardRate = 1.8f;
constexpr std::uint8_t kFilmOpacity = 124, kCardStart = 32;
constexpr int kFilmZ = 1, kAnimZ = 300, kCardZ = 311, kBarZ = 312, kCloseZ = 499, kFrameZ = 801, kLockZ = 802;
constexpr float kSkillSize = 15, kNameSize = 24;
constexpr int kCentred = 5;
const eng::Color3B kNameColour(255, 195, 19);

// The animation on a new holder at a design point, looping.
int addLoop(CoreLayer* layer, int z, eng::Vec2 at, const char* json, const char* atlas, const std::string& name) {
    // The animation hangs under a holder node. The holder is made first and its tag is returned
    // even when the animation cannot be created, so the caller gets a tag either way.
    const int tag = layer->addNodeCenter(z, at);
    if (auto* anim = eng::SkeletonAnimation::createWithJsonFile(json, atlas, 1)) {
        anim->setAnimation(0, name, true);
        layer->getChildByTag(tag)->addChild(anim, 0, CoreLayer::kTagArrow);
    }
    return tag;
}

}  // namespace

PopupShowCard::~PopupShowCard() {
    unloadPList(kSheetCard);
    if (!m_strFaceSheet.empty()) unloadPList(m_strFaceSheet);
}

bool PopupShowCard::init(OperatorInfo* card, int slot) {
    // A null card is refused before anything else, because the lines below read its id and face.
    if (!card || !MenuLayer::init(kId, true)) return false;
    initOn();
    m_pOperator = card;
    m_nId = card->id;
    m_nFace = hOperatorFaceForInfo(*card);
    m_strCard = strKind("unit_card00", m_nFace);
    m_nSlot = slot;
    loadPList(kSheetCard);
    // The name is kept because the destructor unloads by it; while it is still empty no face sheet
    // was loaded.
    m_strFaceSheet = strKind("ihd/91_unit00", m_nFace);
    loadPList(m_strFaceSheet);
    return true;
}

void PopupShowCard::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
    initShowCard();
    initOff();
}

void PopupShowCard::initShowCard() {
    // The thousands of the id pick the grade: 3012 gives 3012 / 1000 - 1 = 2, so "rank_s_idle" and
    // "ani_03_idle". Ids below 1000 give -1 and are raised to 0, ids from 5000 are lowered to 3,
    // and the special id is set to 0 directly.
    const int k = m_nId == kOperatorSpecialId ? 0 : m_nId / 1000 - 1;
    const int g = k < 0 ? 0 : k > 3 ? 3 : k;
    m_nRankTag = addLoop(this, kAnimZ, {320, 502}, "anim/gacha_rank.json", "anim/gacha_rank.atlas", kRankIdle[g]);
    m_nEffectTag = addLoop(this, kAnimZ, {320, 512}, "anim/gachar2.json", "anim/gachar2.atlas",
                           strFormat("ani_%02d_idle", g + 1));

    // Empty and disabled at first, so that an early tap cannot close the card by accident.
    m_nCloseTag = addButtonCenter("card_btn_close", kCloseZ, nullptr, crButton(&PopupShowCard::onClose), false,
                                  eng::Rect(-4000, -4000, 8000, 8000));
    changeEmpty(m_nCloseTag);
    changeEnable(m_nCloseTag, false);
    scheduleOnce([this](float) { changeEnable(m_nCloseTag, true); }, kCloseDelay, "_show_card3");

    if (eng::Node* card = getChildByTag(addSpriteCenter(m_strCard, kCardZ))) {
        // Cascading lets whatever hangs under the card fade with it. The start opacity is set
        // before the action runs, since the fade goes from the current value to 255.
        card->setCascadeOpacityEnabled(true);
        card->setOpacity(kCardStart);
        card->runAction(eng::EaseOut::create(eng::FadeTo::create(kCardFade, 255), kCardRate));
    }

    const int bar = addSpriteCenter("card_bar_name", kBarZ);
    changeEmpty(bar);
    const int name = addLabelCenter(operatorName(*m_pOperator), kNameSize, bar, kCentred, {}, {}, kCentred);
    changeLabelColor(bar, name, kNameColour);
    changeLabelStroke(bar, name, -3, eng::Color4B(0, 0, 0, 255));

    // The skill lines hang on the close button's holder, so that button has to exist before this
    // loop.
    for (const CardLine& line : cardSkillLines(*m_pOperator))
        addLabelCenter(line.text, kSkillSize, m_nCloseTag, kCentred, {0, line.y}, {}, kCentred);

    // Slots 2 and 3 have a frame picture of their own; other values, -1 included, draw no frame.
    if (m_nSlot == 2 || m_nSlot == 3)
        callEffectFlicker(getChildByTag(addSpriteCenter(strFormat("card_skill_frame_2%d", m_nSlot), kFrameZ)));

    m_nLockTag = addButtonCenter(m_pOperator->lock ? "card_lock" : "card_unlock", kLockZ, nullptr,
                                 crButton(&PopupShowCard::onLock_B), false, eng::Rect(-15, -15, 30, 30));
}

void PopupShowCard::onClose(CRSprite* sprite) {
    if (noInit()) return;
    onClose_B(sprite);
    onClose_P(sprite);
}

void PopupShowCard::onLock_B(CRSprite*) {
    if (noInit() || !m_pOperator) return;
    // A non-zero lock turns to 0 and zero turns to 1. The record changes before the save so that
    // the new state is what gets written.
    m_pOperator->lock = m_pOperator->lock ? 0 : 1;
    SaveManager::In()->saveOperatorInfo(1);
    changeSprite(m_nLockTag, m_pOperator->lock ? "card_lock" : "card_unlock");
}
