/*
 * Plays the popup's two intro forms and closes the popup at their end. The mission intro moves
 * m_nState from 0 (boxes fading in with the animation) to 1 (missions standing) to 2 (notice, or
 * straight to closing). Timers and the animation's end drive these steps, and onSkip_B takes the
 * next one early, so each step cancels the timers it overtakes. The Infinite Duel intro keeps
 * state 0 and runs on one timer and two action sequences. Both end in closeIntro, which acts once.
 */
#include <string>

#include "app/rules/missions.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "platform/base/handover.h"
#include "platform/engine/engine.h"
#include "play/main_inplay_detail.h"
#include "play/main_layer.h"
#include "play/popup_pause.h"
#include "save/step_data.h"

namespace {

// Timer keys: a timer can be cancelled only under the same string it was scheduled with.
constexpr const char* kFlash1 = "_aniBtFlash1_";
constexpr const char* kFlash2 = "_aniBtFlash2_";
constexpr const char* kSpecial = "setSpecialMission";
constexpr const char* kNoticeClose = "onSkip_B";
constexpr const char* kReadyGo = "_infiniteReadyGo_";
constexpr float kSpecialDelay = 3.0f;
constexpr float kNoticeTime = 2.0f;
// Tags the fades of boxFadeIn, so that a later opacity change can find and stop them.
constexpr int kActionBoxFade = 5031;

// Kinds whose target is not worth a number under the short text.
bool plainKind(int kind) { return kind == 0 || kind == 3 || kind == 51 || kind == 52 || kind == 98; }

// Every picture and label of a box, all at one opacity or fading in from 0.
void boxOpacity(eng::Node* node, std::uint8_t opacity) {
    if (!node) return;
    for (eng::Node* child : node->getChildren()) {
        // A fade still running would overwrite the new opacity at its next step. The node passed
        // in keeps its own opacity; only its descendants change.
        child->stopActionByTag(kActionBoxFade);
        child->setOpacity(opacity);
        boxOpacity(child, opacity);
    }
}
void boxFadeIn(eng::Node* node, float t) {
    if (!node) return;
    for (eng::Node* child : node->getChildren()) {
        child->stopActionByTag(kActionBoxFade);
        // Starts from 0 whatever was shown before, so running this on a visible box makes it
        // vanish first.
        child->setOpacity(0);
        eng::Action* fade = eng::FadeIn::create(t);
        fade->setTag(kActionBoxFade);
        child->runAction(fade);
        boxFadeIn(child, t);
    }
}

// The animation's name in the notice skeleton, and the index of its line in TableText.
struct Notice {
    const char* animation;
    int text;
};
// The special-mission notice of the stage record's extra text; none: close.
bool noticeOf(int extra, Notice& n) {
    // On false n is left untouched. For example, 222 gives animation a01 with text 360.
    switch (extra) {
    case 224: n = {"a00", 359}; return true;
    case 221: case 222: case 223: n = {"a01", 360}; return true;
    case 226: n = {"a02", 361}; return true;
    default: return false;
    }
}

}  // namespace

eng::Node* PopupPause::introAnimation() const {
    eng::Node* holder = getChildByTag(m_nAnimNode);
    return holder ? holder->getChildByTag(kTagIntroAnim) : nullptr;
}

void PopupPause::buildIntro() {
    addButtonWhole(nullptr, crButton(&PopupPause::onSkip_B));
    // The first mission counts whatever its kind: kinds 5, 0, 7 give m = 2.
    const int m = 1 + (inplay::starKind(1) > 0) + (inplay::starKind(2) > 0);
    m_nPresented = 0;
    for (int i = 0; i < 3; ++i) {
        const int kind = inplay::starKind(i);
        if (i > 0 && kind < 1) continue;
        // With exactly two missions the second box uses its own picture, whether it stands in slot
        // 1 or 2.
        const std::string name = (i >= 1 && m == 2) ? "inpause_box_mission4" : strKind("inpause_box_mission0", i);
        const int tag = addSpriteCenter(name, 504 + i);
        // The tags are packed without gaps: with slot 1 empty, slot 2's box is m_aBox[1]. Loops
        // therefore run to m_nPresented, not to 3.
        m_aBox[m_nPresented++] = tag;
        if (eng::Node* box = getChildByTag(tag)) box->addChild(inplay::frameSprite(strKind("mission_l_00", kind)));
        addLabelCenter(fMissionShort(kind), 22, tag, 5, eng::Vec2(0, -65), eng::Size(), 5);
        const int t = targets[i];
        if (!plainKind(kind) && t != 0) {
            const int label = addLabelCenter(strFormat("%d", t), 22, tag, 5, eng::Vec2(0, -85), eng::Size(), 5);
            if (eng::Label* l = getLabel(tag, label)) l->enableItalics();
        }
        // Done after the labels are added, since it reaches only children that already exist.
        boxOpacity(getChildByTag(tag), 0);
    }
    m_nAnimNode = addNodeCenter(511, eng::Vec2(320, 512));
    auto* anim = eng::SkeletonAnimation::createWithJsonFile("anim/misson_ef.json", "anim/misson_ef.atlas", 1);
    if (eng::Node* holder = getChildByTag(m_nAnimNode)) holder->addChild(anim, 0, kTagIntroAnim);
    eng::TrackEntry* track = anim->setAnimation(0, m == 1 ? "idle_ef2" : "idle_ef", false);
    // The fades are timed back from the animation's end: at 2 seconds the first box starts at 1.4
    // and the others at 1.6. A short or missing track gives a delay of at least 0.
    const float d = track ? track->duration : 0.0f;
    // The two timers hold this reference, so the popup still exists when they run.
    eng::RefPtr<PopupPause> self(this);
    scheduleOnce([self](float) { boxFadeIn(self->getChildByTag(self->m_aBox[0]), 0.35f); },
                 std::max(d - 0.6f, 0.0f), kFlash1);
    scheduleOnce(
        [self](float) {
            for (int k = 1; k < self->m_nPresented; ++k) boxFadeIn(self->getChildByTag(self->m_aBox[k]), 0.45f);
        },
        std::max(d - 0.4f, 0.0f), kFlash2);
    // The listener runs inside the animation's step; the state moves at the hand-over.
    anim->setCompleteListener([this](eng::TrackEntry*) {
        // The reference is taken here and not captured by the listener: the popup owns the
        // animation, so a listener holding the popup would keep both alive in a ring.
        eng::RefPtr<PopupPause> popup(this);
        platform::HandoverQueue::instance().post([popup] {
            // A skip or a close may have come before the hand-over. After a skip the state is
            // already 1 and the notice timer is set, so going on would schedule it twice.
            if (popup->m_nState != 0 || popup->m_bClosed) return;
            popup->m_nState = 1;
            popup->scheduleOnce([p = popup.get()](float) { p->setSpecialMission(); }, kSpecialDelay, kSpecial);
        });
    });
}

void PopupPause::setSkipMission() {
    m_nState = 1;
    // Left running, these timers would call boxFadeIn and blank the boxes that are shown in full
    // below.
    unschedule(kFlash1);
    unschedule(kFlash2);
    unschedule(kSpecial);
    for (int k = 0; k < m_nPresented; ++k) boxOpacity(getChildByTag(m_aBox[k]), 255);
    if (auto* anim = dynamic_cast<eng::SkeletonAnimation*>(introAnimation()))
        anim->setAnimation(0, m_nPresented == 1 ? "mission_idle2" : "mission_idle", false);
    // The missions stand for a full 3 seconds from the skip, however much of the animation had
    // played.
    scheduleOnce([this](float) { setSpecialMission(); }, kSpecialDelay, kSpecial);
}

void PopupPause::setSpecialMission() {
    m_nState = 2;
    for (int k = 0; k < m_nPresented; ++k) changeVisible(m_aBox[k], false);
    if (eng::Node* anim = introAnimation()) anim->setVisible(false);
    // When a skip leads here the timer is still pending and would build a second notice.
    unschedule(kSpecial);
    Notice n{};
    if (!noticeOf(stepU16(step_at::kExtraText), n)) {
        // Without a notice the intro ends here, so state 2 is never seen standing.
        closeIntro();
        return;
    }
    m_nNotice = addNodeCenter(511, eng::Vec2(320, 512));
    auto* anim = eng::SkeletonAnimation::createWithJsonFile("anim/tu_ani.json", "anim/tu_ani.atlas", 1);
    anim->setAnimation(0, n.animation, true);
    if (eng::Node* holder = getChildByTag(m_nNotice)) holder->addChild(anim);
    // A missing table, an index past its end or a null entry all give an empty line; the notice
    // still plays.
    const char* text = TableText && n.text < kTableTexts ? TableText[n.text] : "";
    addLabelCenter(text ? text : "", 22, m_nNotice, 5, eng::Vec2(0, -180), eng::Size(), 5);
    // In state 2 onSkip_B leads to closeIntro, so the timer and a touch end the notice the same
    // way.
    scheduleOnce([this](float) { onSkip_B(nullptr); }, kNoticeTime, kNoticeClose);
}

// Touches, the back key and the notice timer all come here, and each call takes one step. From the
// start, three calls close an intro with a notice, two one without.
void PopupPause::onSkip_B(CRSprite*) {
    if (m_bClosed) return;
    if (m_nState == 0)
        setSkipMission();
    else if (m_nState == 1)
        setSpecialMission();
    else
        closeIntro();
}

void PopupPause::closeIntro() {
    if (m_bClosed) return;
    m_bClosed = true;
    unschedule(kNoticeClose);
    unschedule(kSpecial);
    // Keeps the popup alive through onClose_B, as onClose_P is still called on it afterwards.
    eng::RefPtr<PopupPause> self(this);
    onClose_B(nullptr);
    MainLayer::touchPause = false;
    onClose_P(nullptr);
}

void PopupPause::buildInfiniteIntro() {
    addSpriteCenter("inpause_infinite_back1", 301);
    const int ready = addSpriteCenter("inpause_infinite_ready", 401);
    // The sequence takes 0.75 seconds, so it is over before the timer below replaces the picture
    // at 1 second.
    if (eng::Node* node = getChildByTag(ready))
        node->runAction(eng::Sequence::create(eng::DelayTime::create(0.35f), eng::ScaleTo::create(0.2f, 1.2f),
                                              eng::ScaleTo::create(0.2f, 1.0f)));
    scheduleOnce(
        [this, ready](float) {
            changeVisible(ready, false);
            const int go = addSpriteCenter("inpause_infinite_go2", 501);
            eng::Node* node = getChildByTag(go);
            if (!node) {
                // The closing call hangs on this node's sequence; without the node nothing else
                // would close the popup.
                closeIntro();
                return;
            }
            // Closes 0.95 seconds after the second picture appears, about 1.95 seconds after the
            // intro began.
            node->runAction(eng::Sequence::create(eng::DelayTime::create(0.35f), eng::ScaleTo::create(0.1f, 1.2f),
                                                  eng::DelayTime::create(0.5f),
                                                  eng::CallFunc::create([this] { closeIntro(); })));
        },
        1.0f, kReadyGo);
}
