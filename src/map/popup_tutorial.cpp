// The overlay's life: opening with input off, the touches and their hand-over
// to the screen below, the end of a step, the advance and the records of
// finished chapters.
#include "map/popup_tutorial.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/mail.h"
#include "app/rules/tutorial_data.h"
#include "app/text/text_utils.h"
#include "hangar/popup_deck_development.h"
#include "hangar/popup_deck_operator.h"
#include "hangar/popup_deck_progress.h"
#include "hangar/popup_deck_remodeling_decomposition.h"
#include "hangar/popup_gacha.h"
#include "hangar/popup_new_card.h"
#include "hangar/popup_operator_up.h"
#include "hangar/popup_show_plane.h"
#include "map/menu_map.h"
#include "map/menu_map_ui.h"
#include "map/new_marks.h"
#include "map/popup_ready2.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/event.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/scroll_view.h"
#include "play/main_layer.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_first_gift.h"
#include "shop/popup_mail.h"
#include "ui/host.h"

namespace {

constexpr float kInputDelay = 0.3f;
constexpr const char* kInputKey = "_tutorial_2";
// The same key text as in popup_tutorial_steps.cpp, where the flicker is scheduled; setData
// cancels it by this key, so the two must stay equal.
constexpr const char* kFlickerKey = "_EffectFlicker__";
constexpr int kChapterFlags = 23;  // userInfo: entry 23 + n is chapter n's done flag
constexpr int kChapters = 19;
constexpr int kLastChained = 7;    // chapters up to this one run straight into the next
// Chapter 11 is recorded as done at step 19, not at its last row.
constexpr int kUpgradeChapter = 11, kUpgradeDoneStep = 19;
constexpr int kBasicEnd = 4;       // the end of the basic course
constexpr int kGiftMessage = 331, kGiftKind = 10;
const eng::Vec2 kOperatorUpItem(524, 61);  // the operator-up list's item the course presses

// Switches the dispatcher as a whole, not one layer, so each switch off needs a matching switch on
// or no screen gets touches.
void setInput(bool on) { eng::Director::getInstance()->getEventDispatcher()->setEnabled(on); }

// A missing row closes too, so a wrong chapter or step cannot leave the overlay up.
bool closing(const TutorialRow* r) { return !r || r->param == 1 || r->param == 100; }

// A screen over the running map: its direct child with that tag (the first
// popup and the tabs), else the newest popup of the stack with it.
MenuLayer* mapScreen(MenuMap* map, int tag, const MenuLayer* self) {
    if (auto* child = dynamic_cast<MenuLayer*>(map->getChildByTag(tag))) return child;
    // Newest first, and past the overlay itself, which openAt puts on the same stack.
    for (auto it = MenuLayer::popupArray.rbegin(); it != MenuLayer::popupArray.rend(); ++it)
        if (it->get() != self && (*it)->getTag() == tag) return it->get();
    return nullptr;
}

template <class... T>
bool isOneOf(MenuLayer* l) {
    return (... || (dynamic_cast<T*>(l) != nullptr));
}

}  // namespace

PopupTutorial::~PopupTutorial() {
    // Never opened (nothing to open it over): the input it switched off comes back.
    if (m_bInputHeld && !m_bEntered) setInput(true);
    if (!m_bSheets) return;
    // The choice of sheet was stored at load time because m_nChapter may have moved on since.
    unloadPList(strKind("ihd/91_unit00", m_bChapter17Sheet ? 9 : 15));
    for (const char* sheet : {"ihd/41_popup", "ihd/80_tutorial", "ihd/91_oper_face"}) unloadPList(sheet);
}

bool PopupTutorial::init() {
    if (!MenuLayer::init(kId, true)) return false;
    initOn();
    const PopupTutorialDataManager* keeper = PopupTutorialDataManager::In();
    // The overlay works on its own copy of the keeper's place; setData writes it back after each
    // finished step.
    m_nChapter = keeper->chapter;
    m_nStep = keeper->step;
    m_nRows = getCountTypeid(m_nChapter);
    // Nothing reaches any layer until the step is shown.
    setInput(false);
    m_bInputHeld = true;
    return true;
}

void PopupTutorial::onEnter() {
    m_bEntered = true;
    MenuLayer::onEnter();
}

void PopupTutorial::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    scalePopup();
    m_bChapter17Sheet = m_nChapter == 17;
    loadPList(strKind("ihd/91_unit00", m_bChapter17Sheet ? 9 : 15));
    for (const char* sheet : {"ihd/41_popup", "ihd/80_tutorial", "ihd/91_oper_face"}) loadPList(sheet);
    m_bSheets = true;
    // Builds the pieces hidden; the first step is shown by checkStep from postPopping.
    initTutorial();
    Popping(4, true);
    initOff();
}

void PopupTutorial::onExit() {
    // Taken off the screen before its step ended (a scene change, the stack
    // cleared): the input it switched off comes back.
    if (m_bInputHeld) {
        // Next clears the flag before it removes the overlay, so a normal close does not pass
        // here.
        setInput(true);
        m_bInputHeld = false;
    }
    MenuLayer::onExit();
}

void PopupTutorial::postPopping() {
    checkStep();
    if (!getParent()) return;  // closed at once: a row that is not there
    holdInputFor(kInputDelay);
}

void PopupTutorial::holdInputFor(float t) {
    // Does not switch input off itself: init or Next has done so. A pending timer under the key is
    // replaced, so the last call decides when input returns.
    m_bInputHeld = true;
    unschedule(kInputKey);
    scheduleOnce(
        [this](float) {
            m_bInputHeld = false;
            setInput(true);
        },
        t, kInputKey);
}

const TutorialRow* PopupTutorial::row() const { return PopupTutorialDataManager::In()->getTutorialData(m_nChapter, m_nStep); }

int PopupTutorial::getCountTypeid(int chapter) {
    // Steps run from 1 without gaps within a chapter.
    const PopupTutorialDataManager* keeper = PopupTutorialDataManager::In();
    // Rows 1 to 12 present and 13 missing give 12; a missing step 1 gives 0.
    int n = 0;
    while (n < 127 && keeper->getTutorialData(chapter, n + 1)) ++n;
    return n;
}

// --- touches ---

CRSprite* PopupTutorial::handButton() const { return m_nHandTag ? getButton(m_nHandTag) : nullptr; }

eng::Vec2 PopupTutorial::handPoint() const {
    eng::Node* hand = m_nHandTag ? getChildByTag(m_nHandTag) : nullptr;
    return hand ? hand->getPosition() : eng::Vec2(kAway, kAway);
}

bool PopupTutorial::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (touch->getId() != 0 && !m_bMultiTouch) return false;
    MenuLayer* running = getLayerNoTransition();
    if (!running || !running->isVisible() || backClick || m_bClosing) return false;
    // Keeps the overlay alive to the end of the method, since a button or the screen below may
    // remove it.
    eng::RefPtr<PopupTutorial> self(this);
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    // A copy, so that a change to m_aButtons during the forwarding does not disturb the loop.
    const std::vector<eng::RefPtr<CRSprite>> buttons = m_aButtons;
    bool taken = false;
    for (const auto& b : buttons) {
        if (taken) {
            if (b->isPressed()) b->cancel();
            continue;
        }
        if (!b->hitTest(p) || !b->isVisible() || !b->getParent() || !b->getParent()->isVisible()) continue;
        taken = true;
        b->bigger();
        // The holder's position is sent, not the finger's: a tap at the edge of the hand's area
        // still reaches the screen below at the hand's own point.
        forward(Phase::Began, b->getParent()->getPosition());
    }
    // Every touch is the overlay's, whatever it hits.
    return true;
}

void PopupTutorial::onTouchMoved(eng::Touch* touch, eng::Event*) {
    eng::RefPtr<PopupTutorial> self(this);
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    const std::vector<eng::RefPtr<CRSprite>> buttons = m_aButtons;
    bool followed = false;
    for (const auto& b : buttons) {
        if (!b->isPressed()) continue;
        if (followed) {
            b->cancel();
            continue;
        }
        followed = true;
        if (b->hitTest(p)) {
            b->bigger();
            forward(Phase::Moved, b->getParent() ? b->getParent()->getPosition() : p);
        } else {
            b->smaller();
            // Lets the screen below see the drag leave its button; coming back inside sends the
            // hand's place again.
            forward(Phase::Moved, eng::Vec2(kAway, kAway));
        }
    }
}

void PopupTutorial::onTouchEnded(eng::Touch* touch, eng::Event*) {
    eng::RefPtr<PopupTutorial> self(this);
    const TutorialRow* r = row();
    // On narration and emphasis steps a release anywhere moves on; on a select step only a release
    // on the hand does.
    if (!r || r->kind != kKindSelect) {
        Next();
        return;
    }
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    for (const auto& b : m_aButtons) {
        if (!b->isPressed()) continue;
        eng::RefPtr<CRSprite> held(b);
        if (held->hitTest(p)) {
            // Read before Next, which may show another select step and remove this hand with its
            // holder.
            const eng::Vec2 at = held->getParent() ? held->getParent()->getPosition() : p;
            held->choice();
            // The step advances before the tap is forwarded, so forward sees the new step: a tap
            // made at 2/2 arrives there as 2/3.
            Next();
            forward(Phase::Ended, at);
        } else {
            held->cancel();
            forward(Phase::Ended, eng::Vec2(kAway, kAway));
        }
        // Next may have changed m_aButtons, so the loop must not go on.
        return;
    }
}

void PopupTutorial::forward(Phase phase, eng::Vec2 p) {
    auto* map = dynamic_cast<MenuMap*>(getLayer());
    if (!map) return;
    eng::RefPtr<MenuMap> heldMap(map);
    // The point on the screen below: the hand's place there, or far outside.
    const eng::Vec2 world = p.x == kAway && p.y == kAway ? p : convertToWorldSpace(p);
    auto send = [&](MenuLayer* screen) {
        // kAway is passed on unconverted, so that no layer's scale or offset can bring it near a
        // button.
        const eng::Vec2 q = p.x == kAway && p.y == kAway ? p : screen->convertToNodeSpace(world);
        switch (phase) {
            case Phase::Began: screen->didTouchBegan(q); break;
            case Phase::Moved: screen->didTouchMoved(q); break;
            case Phase::Ended: screen->didTouchEnded(q); break;
        }
    };

    struct Candidate {
        int tag;
        bool (*fits)(MenuLayer*);
    };
    // The first entry whose tag and class both fit takes the touch, so the order sets the
    // priority. The class is checked as well because a tag can be shared, as 10250 is by four
    // popups.
    static constexpr Candidate kPopups[] = {
        {31010, &isOneOf<PopupNewCard>},
        {PopupOperatorUp::kId, &isOneOf<PopupOperatorUp>},
        {10250, &isOneOf<PopupDeckOperator, PopupDeckDevelopment, PopupDeckRemodelingDecomposition, PopupDeckProgress>},
        {PopupOperatorConf::kId, &isOneOf<PopupOperatorConf>},
        {PopupGacha::kId, &isOneOf<PopupGacha>},
        {PopupMail::kLayerId, &isOneOf<PopupMail>},
        {PopupShowPlane::kId, &isOneOf<PopupShowPlane>},
        {PopupReady2::kId, &isOneOf<PopupReady2>},
    };
    for (const Candidate& c : kPopups) {
        MenuLayer* screen = mapScreen(map, c.tag, this);
        if (!screen || !c.fits(screen)) continue;
        // A hidden popup still ends the search: the touch does not fall through to the tabs.
        if (!screen->isVisible()) return;
        eng::RefPtr<MenuLayer> held(screen);
        send(screen);
        if (phase == Phase::Ended && dynamic_cast<PopupOperatorUp*>(screen)) {
            eng::ScrollView* list = screen->getScrollView();
            // Step 7 here means the tap made at 6/6, since Next has already run. The item is
            // pushed directly, in addition to the touch sent above.
            if (list && list->isTouchEnabled() && m_nChapter == 6 && m_nStep == 7)
                static_cast<PopupOperatorUp*>(screen)->pushItem(kOperatorUpItem);
        }
        return;
    }

    for (int tag : {MenuMap::kTagUi, MenuMap::kTagResult, MenuMap::kTagUnit, MenuMap::kTagDeck, MenuMap::kTagMain,
                    MenuMap::kTagHome}) {
        auto* tab = dynamic_cast<MenuLayer*>(map->getChildByTag(tag));
        if (!tab || !tab->isVisible()) continue;
        eng::RefPtr<MenuLayer> held(tab);
        send(tab);
    }
    if (phase != Phase::Ended) return;
    // The stage mark under the world hand is no button: the overlay starts the stage entry itself.
    CoreLayer* content = map->mapContent();
    eng::ScrollView* view = content ? content->getOwnerScrollView() : nullptr;
    if (!view || !view->isTouchEnabled() || m_nChapter != 2 || m_nStep != 3) return;
    if (MenuMapUi* bar = map->tabBar()) bar->hideUiLow(true);
    map->animatedNext(0);
}

// --- the end of a step ---

void PopupTutorial::Next() {
    eng::RefPtr<PopupTutorial> self(this);
    unschedule(kInputKey);
    // Off before anything changes, so a second tap cannot advance the next step before it is
    // shown.
    setInput(false);
    m_bInputHeld = true;
    const TutorialRow* r = row();
    if (!r) platform::log(platform::LogLevel::Warn, "PopupTutorial", "no row %d %d: the overlay closes", m_nChapter, m_nStep);
    if (!closing(r)) {
        setData();
        // Before checkStep: if the new step has no row, checkStep calls Next again, which cancels
        // this timer and closes. The other order would set a timer on a closed overlay.
        holdInputFor(kInputDelay);
        checkStep();
        return;
    }
    if (r) setData();
    MenuLayer* running = getLayer();
    m_bInputHeld = false;
    if (isMainLayer(running)) {
        setInput(true);
        MainLayer::touchPause = false;
    } else if (auto* map = dynamic_cast<MenuMap*>(running)) {
        // The timer belongs to the map because the overlay is about to be removed, and its own
        // timers would not outlive it.
        map->unschedule(kInputKey);
        map->scheduleOnce([](float) { setInput(true); }, kInputDelay, kInputKey);
    } else {
        setInput(true);
    }
    removePopup();
    removeFromParent();
}

void PopupTutorial::setData() {
    const TutorialRow* r = row();
    if (r && r->kind == kKindEmphasis) unschedule(kFlickerKey);
    // Must come before the step moves, because it judges the step just finished.
    saveTutorial();
    // With 12 rows in chapter 2, step 11 leads to 12 and step 12 to chapter 3, step 1. The last
    // row of chapter 8 leads to -1, -1, no current step.
    if (m_nStep < m_nRows) {
        ++m_nStep;
    } else if (m_nChapter >= 1 && m_nChapter <= kLastChained) {
        ++m_nChapter;
        m_nStep = 1;
    } else {
        m_nChapter = -1;
        m_nStep = -1;
    }
    PopupTutorialDataManager* keeper = PopupTutorialDataManager::In();
    keeper->chapter = m_nChapter;
    keeper->step = m_nStep;
}

void PopupTutorial::saveTutorial() {
    SaveManager* save = SaveManager::In();
    if (m_nChapter == kUpgradeChapter) {
        if (m_nStep == kUpgradeDoneStep) {
            userInfo[kChapterFlags + kUpgradeChapter] = 1;
            save->saveDataStruct();
        }
    } else {
        // Counted afresh because a chained chapter has its own number of rows, and setData uses
        // the count right after. Chapter 11 skips this; no chain reaches it, so the count from
        // init still holds.
        m_nRows = getCountTypeid(m_nChapter);
        if (m_nStep == m_nRows && m_nChapter >= 1 && m_nChapter <= kChapters) {
            // The gift goes out once: the flag tested here is set below, and a repeated chapter 4
            // finds it set.
            if (m_nChapter == kBasicEnd && userInfo[kChapterFlags + kBasicEnd] == 0) {
                GameManager* gm = GameManager::In();
                gm->firstTimeExperience("TutorialComplete");
                gm->adbrixRetention("TutorialComplete");
                hMailInsert(1, kGiftKind, 1, kGiftMessage, gm->getUtcMillis(), "", 0);
                save->saveMailInfo(1);
                optionInfo.mailNew = 1;
                hMailNewMark();
                optionInfo.dailyCheckFlag = 1;
                save->saveOptionInfo(1);
                // After the event that ended the chapter.
                platform::HandoverQueue::instance().post([] {
                    MenuLayer::addPopup(eng::createAutoreleased<PopupFirstGift>(), PopupFirstGift::kLayerId);
                });
            }
            userInfo[kChapterFlags + m_nChapter] = 1;
            save->saveDataStruct();
        }
    }
    // Entry 23 is cleared once chapters 1 to 18 are all done; chapter 19 has no say.
    for (int n = 1; n <= 18; ++n)
        if (userInfo[kChapterFlags + n] == 0) return;
    userInfo[kChapterFlags] = 0;
    save->saveDataStruct();
}
