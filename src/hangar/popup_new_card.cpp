/*
 * Builds an operator's card screen, step by step on timers or finished at once, for two forms that
 * share the build. initCard() sets the fields and loads the face sheet; when the enter transition
 * ends, initNewCard() places the rank, the burst and the close button and adds the card, name bar
 * and skills either directly or on a schedule. The forms differ through virtual methods: the popup
 * can lead on to the tutorial or the upgrade popup, while a card layer reports its end to the
 * five-card popup through handOver().
 */
#include "hangar/popup_new_card.h"

#include <cstdlib>

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_new_card5.h"
#include "hangar/popup_operator_up.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "platform/base/handover.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/skeleton.h"

namespace {

const char* const kSheetCard = "ihd/18_card";
// Indexed by grade minus one. The names are also stems of animation names: rank_s plays in the
// reveal, rank_s_idle on a still card.
const char* const kRanks[] = {"rank_b", "rank_a", "rank_s", "rank_ss"};
constexpr int kSoundReveal = 799, kSoundStill = 800;
constexpr int kRankZ = 701, kBoxZ = 302, kEffectZ = 301, kCardZ = 311, kBarZ = 312, kCloseZ = 499, kFilmZ = 1;
constexpr int kBoxAnimTag = 221;
constexpr std::uint8_t kFilmOpacity = 124, kGlowOpacity = 224;
constexpr float kFlyTime = 0.55f, kRate = 1.8f, kGlowTime = 0.55f, kGlowScale = 1.8f, kGlowStart = 1.1f;
constexpr float kShakeTime = 0.33f, kShakeFrom = 18;
constexpr float kSkillSize = 17, kNameSize = 24;
constexpr int kCentred = 5;
constexpr int kTutorialChapter = 5, kTutorialStep = 6, kTutorialFlags = 23;
const eng::Color3B kNameColour(255, 195, 19);

// The grade from the id, the tutorial operator's 9 counted as 1; 1..4.
int gradeOf(int id) {
    // Integer division takes the thousands: 3012 gives 3, which picks rank_s, and 9001 gives 1.
    // The clamp keeps kRanks[g - 1] in bounds for other ids, so 999 becomes 1 and 5000 becomes 4.
    const int g = id / 1000 == 9 ? 1 : id / 1000;
    return g < 1 ? 1 : g > 4 ? 4 : g;
}

// Returns null when the holder is absent or the skeleton cannot be created; the callers then go on
// without that animation.
eng::SkeletonAnimation* addAnim(eng::Node* holder, const char* json, const char* atlas, int track,
                                const std::string& name, bool loop, int tag = 0) {
    if (!holder) return nullptr;
    auto* anim = eng::SkeletonAnimation::createWithJsonFile(json, atlas, 1);
    if (!anim) return nullptr;
    anim->setAnimation(track, name, loop);
    holder->addChild(anim, 0, tag);
    return anim;
}

// One component of the shake: 2 r / 2^31 - 1 for a fresh r of rand().
float shakeComponent() { return 2.0f * float(std::rand()) / 2147483648.0f - 1.0f; }

}  // namespace

// --- the shared build ---

bool NewCardScreen::initCard(OperatorInfo* info, bool sBox, bool animate) {
    // The null test comes first, so nothing is set up or loaded for a missing record.
    if (!info || !MenuLayer::init(kId, true)) return false;
    initOn();
    m_bAnimate = animate;
    m_bSBox = sBox;
    m_nId = info->id;
    m_nFace = hOperatorFaceForInfo(*info);
    m_pOperator = info;
    m_strCard = strKind("unit_card00", m_nFace);
    // Filled just before the load; the destructors of both forms take an empty name to mean that
    // there is no face sheet to unload.
    m_strFaceSheet = strKind("ihd/91_unit00", m_nFace);
    loadPList(m_strFaceSheet);
    return true;
}

void NewCardScreen::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    initNewCard();
    // A card layer adds no film of its own, since five of them would otherwise each bring one.
    if (!isCardLayer()) addFilm(0, kFilmOpacity, kFilmZ);
    initOff();
}

void NewCardScreen::initNewCard() {
    CRSprite::m_scaleBigger = 1;
    const int g = gradeOf(m_nId);
    m_nRankTag = addNodeCenter(kRankZ, {320, 502});
    // The close button is made this early because addSkills() hangs its labels on it. It stays
    // disabled until the card is complete.
    addCloseButton();
    changeEmpty(m_nCloseTag);
    changeEnable(m_nCloseTag, false);
    eng::Node* rank = getChildByTag(m_nRankTag);

    if (!m_bAnimate) {
        if (!isCardLayer()) EffectPlayNew(kSoundStill, false);
        addAnim(rank, "anim/gacha_rank.json", "anim/gacha_rank.atlas", 2, std::string(kRanks[g - 1]) + "_idle", true);
        m_nEffectTag = addNodeCenter(kEffectZ, {320, 512});
        addAnim(getChildByTag(m_nEffectTag), "anim/gachar2.json", "anim/gachar2.atlas", 0,
                strFormat("ani_%02d_idle", g), true);
        addCard(false);
        addNameBar(false);
        addSkills();
        changeEnable(m_nCloseTag, true);
        // Does nothing for the popup. A card layer reports at once here, as a still card has no
        // timers to wait for.
        handOver();
        return;
    }

    if (!isCardLayer()) EffectPlayNew(kSoundReveal, false);
    addAnim(rank, "anim/gacha_rank.json", "anim/gacha_rank.atlas", 2, kRanks[g - 1], false);
    const int box = addNodeCenter(kBoxZ, {320, 512});
    if (auto* anim = addAnim(getChildByTag(box), "anim/gacha1.json", "anim/gacha1.atlas", 1,
                             m_bSBox ? "ready_ga" : "ready_ga1", false, kBoxAnimTag)) {
        // The animation calls back while it stands in its node; the node is
        // held only by the queued step, so that nothing holds itself.
        anim->setCompleteListener([anim](eng::TrackEntry*) {
            // The queued step owns a reference to the node, so the node is still there when the
            // queue runs, even if the popup has gone in the meantime.
            eng::RefPtr<eng::Node> boxNode(anim->getParent());
            if (boxNode) platform::HandoverQueue::instance().post([boxNode] { boxNode->removeFromParent(); });
        });
    }
    m_nEffectTag = addNodeCenter(kEffectZ, {320, 512});
    addAnim(getChildByTag(m_nEffectTag), "anim/gachar2.json", "anim/gachar2.atlas", 0, strFormat("ani_%02d", g),
            false);

    // The times interlock: the card starts at 2.0 s and flies for 0.55 s, so it lands at 2.55 s,
    // when the glow, the name bar and the shake begin. shake() needs the tag that addCard() sets,
    // so the bar step must not come before the card step.
    scheduleOnce([this](float) { addCard(true); }, kCardAt, "_new_card1");
    scheduleOnce(
        [this](float) {
            addEffectGlow(m_strCard, kGlowTime, kGlowScale, false, 0, kGlowOpacity, kGlowStart);
            addNameBar(true);
            shake();
        },
        kBarAt, "_new_card2");
    scheduleOnce([this](float) { addSkills(); }, kSkillAt, "_new_skill");
    scheduleOnce(
        [this](float) {
            changeEnable(m_nCloseTag, true);
            onClosable();
        },
        kClosableAt, "_new_card3");
    // This falls 0.95 s after the 3.55 s step, which leaves the finished card on view for a moment
    // before the layer hands over.
    if (isCardLayer()) scheduleOnce([this](float) { handOver(); }, kHandOverAt, "_unvisibleCard_");
}

void NewCardScreen::addCard(bool animate) {
    m_nCardTag = addSpriteCenter(m_strCard, kCardZ);
    eng::Node* card = getChildByTag(m_nCardTag);
    if (!animate) {
        addEffectGlow(m_strCard, 0, kGlowScale, false, 0, kGlowOpacity, kGlowStart);
        return;
    }
    // The card starts transparent at double size, then shrinks and fades in together. The easing
    // makes the start slow: halfway through the time, 0.5 to the power 1.8, about 29 %, of the
    // change is done.
    card->setCascadeOpacityEnabled(true);
    card->setScale(2);
    card->setOpacity(0);
    card->runAction(eng::EaseIn::create(
        eng::Spawn::create(eng::ScaleTo::create(kFlyTime, 1), eng::FadeIn::create(kFlyTime)), kRate));
}

void NewCardScreen::addNameBar(bool animate) {
    m_nBarTag = addSpriteCenter("card_bar_name", kBarZ);
    changeEmpty(m_nBarTag);
    const int name = addLabelCenter(operatorName(*m_pOperator), kNameSize, m_nBarTag, kCentred, {}, {}, kCentred);
    changeLabelColor(m_nBarTag, name, kNameColour);
    changeLabelStroke(m_nBarTag, name, -3, eng::Color4B(0, 0, 0, 255));
    if (!animate) return;
    eng::Node* bar = getChildByTag(m_nBarTag);
    // The name label is a child of the bar, so without cascading it would stand at full opacity
    // while the bar is still fading in.
    bar->setCascadeOpacityEnabled(true);
    bar->setOpacity(0);
    bar->runAction(eng::EaseIn::create(eng::FadeIn::create(kFlyTime), kRate));
}

void NewCardScreen::addSkills() {
    for (const CardLine& line : cardSkillLines(*m_pOperator))
        addLabelCenter(line.text, kSkillSize, m_nCloseTag, kCentred, {0, line.y}, {}, kCentred);
}

// Moves the burst and the card by the same random offset at each tick, so they shake as one. The
// strength v falls from 18 to 0 over 0.33 s, and through the easing it is still about 12.8 at half
// time. The tags are looked up at each tick, so a node that has gone is passed over.
void NewCardScreen::shake() {
    const int effect = m_nEffectTag, card = m_nCardTag;
    runAction(eng::EaseIn::create(eng::ActionFloat::create(kShakeTime, kShakeFrom, 0,
                                                            [this, effect, card](float v) {
                                                                const eng::Vec2 d(shakeComponent(), shakeComponent());
                                                                for (int tag : {effect, card})
                                                                    if (eng::Node* n = getChildByTag(tag))
                                                                        n->setPosition(n->getPosition() + d * v);
                                                            }),
                                  kRate));
}

// --- the reveal as a popup ---

PopupNewCard::~PopupNewCard() {
    unloadPList(kSheetCard);
    if (!m_strFaceSheet.empty()) unloadPList(m_strFaceSheet);
    MusicResumeNew();
}

bool PopupNewCard::init(OperatorInfo* info, bool sBox, bool animate, bool offerUpgrade, int upgradeKind) {
    if (!initCard(info, sBox, animate)) return false;
    MusicPauseNew();
    m_bOfferUpgrade = offerUpgrade;
    m_nUpgradeKind = upgradeKind;
    loadPList(kSheetCard);
    return true;
}

void PopupNewCard::addCloseButton() {
    m_nCloseTag = addButtonCenter("card_btn_close", kCloseZ, nullptr, crButton(&PopupNewCard::onClose), false,
                                  eng::Rect(-4000, -4000, 8000, 8000));
}

void PopupNewCard::onClosable() {
    // The tutorial goes on from here just at chapter 5, step 6, with data present and userInfo[28]
    // still 0, so a recruit made after the chapter is done does not set it off.
    PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
    if (tutorial->chapter == kTutorialChapter && tutorial->step == kTutorialStep &&
        tutorial->getTutorialData(kTutorialChapter, kTutorialStep) &&
        userInfo[kTutorialFlags + kTutorialChapter] == 0)
        addPopup(eng::createAutoreleased<PopupTutorial>(), PopupTutorial::kId);
}

void PopupNewCard::leave() {
    eng::RefPtr<PopupNewCard> self(this);
    removePopup();
    removeFromParent();
}

void PopupNewCard::onClose(CRSprite* sprite) {
    if (noInit()) return;
    eng::RefPtr<PopupNewCard> self(this);
    if (m_bOfferUpgrade && m_nUpgradeKind == 0) {
        // The record is read only while it is still owned.
        const int index = hOperatorIndexForInfo(m_pOperator);
        // The tests run left to right, so a record no longer in the list gives a negative index
        // and its level is not read. An operator at level 9 with material left goes on to the
        // upgrade; one at level 10 takes the ordinary close.
        if (index >= 0 && m_pOperator->level <= 9 && fOperatorCountForUpgrade(index) > 0) {
            // This card goes before the upgrade popup is added, so the two are not on the stack
            // together; self keeps the object alive until the return.
            leave();
            addPopup(eng::createAutoreleased<PopupOperatorUp>(index), PopupOperatorUp::kId);
            return;
        }
    }
    // With no upgrade to lead on to, both handlers of the ordinary close are run in turn, as a
    // button given the pair would have them.
    onClose_B(sprite);
    onClose_P(sprite);
}

void PopupNewCard::onSkip() {
    eng::RefPtr<PopupNewCard> self(this);
    // Silences the reveal before the still card starts its own sound.
    EffectStopNew();
    OperatorInfo* card = m_pOperator;
    const bool sBox = m_bSBox;
    leave();
    addPopup(eng::createAutoreleased<PopupNewCard>(card, sBox, false, false, -1), kId);
}

void PopupNewCard::onBackPressed() {
    // In an animated reveal the close button is enabled at 3.55 s, so the back key skips to the
    // still card before that and closes the popup after it.
    if (isVisibled(m_nCloseTag) && isEnabled(m_nCloseTag))
        onClose(nullptr);
    else
        onSkip();
}

// --- one card of the five-card reveal ---

PopupNewCardsubLayer::~PopupNewCardsubLayer() {
    if (!m_strFaceSheet.empty()) unloadPList(m_strFaceSheet);
}

// The last two arguments change places here: this init takes animate before sBox, initCard() takes
// sBox first. Both are bool, so a mix-up would still compile.
bool PopupNewCardsubLayer::init(OperatorInfo* info, bool animate, bool sBox) { return initCard(info, sBox, animate); }

void PopupNewCardsubLayer::onEnter() {
    NewCardScreen::onEnter();
    // Comes after the base call, so that it has the last word on the keyboard.
    setKeyboardEnabled(false);
}

void PopupNewCardsubLayer::addCloseButton() {
    // It only holds the skill labels.
    m_nCloseTag = addButtonCenter("card_btn_close", kCloseZ, nullptr, crButton(&MenuLayer::onNull));
}

// s_nAniCount holds how many layers have finished before this one. Counts 0 to 3 are the first
// four cards, which hide themselves to make way for the next; at 4 the last card stays, plays the
// still sound and has the parent show its selection frame 4.
void PopupNewCardsubLayer::handOver() {
    if (PopupNewCard5::s_nAniCount > 3) {
        EffectPlayNew(kSoundStill, false);
        if (auto* five = dynamic_cast<PopupNewCard5*>(getParent())) five->changeVisibleSelFrame(4, true);
    } else {
        setVisible(false);
    }
    ++PopupNewCard5::s_nAniCount;
}

void PopupNewCardsubLayer::onBackPressed() {
    // With any other parent, or none, the cast gives null and the press is dropped.
    auto* five = dynamic_cast<PopupNewCard5*>(getParent());
    if (!five) return;
    if (five->isVisibled(five->m_nSkipTag))
        five->onSkip_B(nullptr);
    else
        five->onBackPressed();
}
