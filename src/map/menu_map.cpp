/*
 * Runs the map screen: one tab layer at a time beside the tab bar and the cash bar, with a plane
 * flying between stage marks. viewSubLayer swaps the tabs, and popup, touch and init hooks are
 * passed on to whichever layers are present. A stage change starts in animatedNext, update moves
 * the plane along the curve, and arriveAt ends the hop and leads to the ready popup. The current
 * stage in scoreInfo is shared by all of these and is rewritten in arriveAt, so during a flight it
 * still names the stage left behind.
 */
#include "map/menu_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/areas.h"
#include "app/sound/sound.h"
#include "map/menu_map_cash.h"
#include "map/menu_map_deck.h"
#include "map/menu_map_home.h"
#include "map/menu_map_item.h"
#include "map/menu_map_main.h"
#include "map/menu_map_ui.h"
#include "map/menu_map_unit.h"
#include "map/popup_ready2.h"
#include "map/popup_tutorial.h"
#include "map/stage_step.h"
#include "map/tutorial_data.h"
#include "online/firebase_manager.h"
#include "online/native_utils.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"

std::uint8_t MenuMap::s_bIsTimeEventDay = 0;

namespace {

constexpr int kCurStage = 2;  // scoreInfo entry
constexpr int kLastStage = kMapStages - 1;
constexpr int kOnceMap = 4;
constexpr int kBoxLowZ = 311;
constexpr int kSoundTab = 804, kSoundHop = 807;
constexpr int kRetryScene = 18, kNextScene = 17;
constexpr int kTutorialChapter = 2, kTutorialStep = 2, kTutorialFlags = 23;
constexpr float kHopTime = 1.5f, kHopRate = 1.7f, kHopRise = 400, kHopPulse = 1.4f;
constexpr float kRestRadius = 60;
constexpr float kTwoPi = 6.2831855f, kDegrees = 57.29578f, kHeadingEpsilon = 1.1920929e-07f;
const char* const kSheets[] = {"imap/90_mapback", "imap/90_mapfore", "imap/90_mapeffect", "imap/90_mapplane",
                               "ihd/01_ui",       "ihd/01_cash",     "ihd/56_mapfog"};
const char* const kReadySheet = "ihd/31_ready";

// The engine's ease-in-out of u with a rate.
float easeInOut(float u, float rate) {
    const float b = u * 2;
    if (b < 1) return 0.5f * std::pow(b, rate);
    return 1.0f - 0.5f * std::pow(2 - b, rate);
}

// A quadratic curve: e 0 gives p[0] and e 1 gives p[2]. The middle point only pulls, with a weight
// of one half at e 0.5.
eng::Vec2 bezier(const eng::Vec2 (&p)[3], float e) {
    const float a = (1 - e) * (1 - e), b = 2 * e * (1 - e), c = e * e;
    return eng::Vec2(a * p[0].x + b * p[1].x + c * p[2].x, a * p[0].y + b * p[1].y + c * p[2].y);
}

eng::ActionInterval* eased(eng::ActionInterval* a) { return eng::EaseInOut::create(a, kHopRate); }

// A tab's layer, made with its own init.
MenuLayer* createTab(int tab) {
    switch (tab) {
        case 0: return eng::createAutoreleased<MenuMapHome>();
        case 1: return eng::createAutoreleased<MenuMapMain>();
        case 2: return eng::createAutoreleased<MenuMapDeck>();
        case 3: return eng::createAutoreleased<MenuMapUnit>();
        case 4: return eng::createAutoreleased<MenuMapItem>();
        case 5: return eng::createAutoreleased<MenuMapResult>();
        default: return nullptr;
    }
}

bool overlayTab(int tab) { return tab >= 1 && tab <= 5; }

}  // namespace

eng::Scene* MenuMap::scene(int tab) { return sceneOf<MenuMap>(tab); }

bool MenuMap::init(int tab) {
    if (!MenuLayer::init(kLayerId, true)) return false;
    initOn();
    FirebaseManager::In()->mapReached = true;
    FirebaseManager::In()->analyticsMapView();
    GameManager::In()->easyTracker("MenuMap");
    GameManager::In()->checkNewday();
    checkOn(kOnceMap);
    setScale(CZEMGrp::fMenuScaleY);
    // Shared with the tabs and popups; never unloaded by the map.
    for (const char* sheet : kSheets) loadPList(sheet);
    m_nTab = tab;
    m_nMapView = 0;
    m_pPlane = nullptr;
    m_bPlaneMoving = false;
    m_fPlaneAngle = 0;
    // Marks that no tab has been shown; the first viewSubLayer reads it to stay silent and to
    // choose its own popup kind.
    m_nPrevTab = -1;
    s_bIsTimeEventDay = 1;
    return true;
}

void MenuMap::onEnter() {
    MenuLayer::onEnter();
    if (auto* ui = eng::createAutoreleased<MenuMapUi>()) addChild(ui, kTagUi, kTagUi);
    if (auto* cash = MenuMapCash::create()) addChild(cash, kIdCashBar, kIdCashBar);
    if (eng::Node* box = getChildByTag(addSpriteBottom("ui_box_low", kBoxLowZ))) box->setScaleX(CZEMGrp::fMenuScaleR);
    findFriends();
    updateMap();
    scheduleUpdate();
    // Comes last because it looks up the tab bar and the map view among the children and sets both
    // to suit the tab.
    viewSubLayer(m_nTab, false);
}

void MenuMap::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    initOff();
    NativeUtils::preloadInterstitialAd();
    // The request is cleared before it is acted on, so entering the map again does not repeat it.
    // A retry targets the current stage and opens the ready popup without a flight; the other case
    // flies one stage on.
    if (nextScene == kRetryScene) {
        nextScene = -1;
        animatedNext(scoreInfo[kCurStage]);
    } else if (nextScene == kNextScene) {
        nextScene = -1;
        animatedNext(scoreInfo[kCurStage] + 1);
    }
}

CoreLayer* MenuMap::mapContent() const {
    return m_nMapView ? innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nMapView))) : nullptr;
}

MenuMapUi* MenuMap::tabBar() const { return dynamic_cast<MenuMapUi*>(getChildByTag(kTagUi)); }

void MenuMap::touchMap(bool on) {
    if (!m_nMapView) return;
    if (auto* view = dynamic_cast<eng::ScrollView*>(getChildByTag(m_nMapView))) view->setTouchEnabled(on);
}

eng::Vec2 MenuMap::markAt(int i) { return g_aMarkPos[i < 0 ? 0 : i > kLastStage ? kLastStage : i]; }

// --- tabs ---

void MenuMap::viewSubLayer(int tab, bool animate) {
    // p is the previous tab from before this call, negative only on the first one. Starting on tab
    // 1, a change to 3 gives kind 6 because the number rises, and going on to 0 gives kind 5.
    const int p = m_nPrevTab;
    m_nPrevTab = m_nTab;
    m_nTab = tab;
    if (MenuMapUi* ui = tabBar()) {
        if (tab > 4)
            ui->hideUiLow(animate);
        else
            ui->showUiLow(tab, animate);
    }
    m_nPopKind = p < 0 ? 4 : m_nPrevTab > tab ? 5 : 6;

    bool shown = false;
    // A layer already present for the wanted tab is kept and enabled again. The others are removed
    // before a new one is created, so two tabs never stay side by side.
    for (int i = 0; i < 6; ++i) {
        auto* layer = dynamic_cast<MenuLayer*>(getChildByTag(kTabIds[i]));
        if (!layer) continue;
        if (i == tab) {
            layer->setVisible(true);
            layer->enableTouch();
            shown = true;
        } else {
            layer->removeFromParent();
        }
    }
    if (!shown && tab >= 0 && tab < 6) {
        if (p >= 0) EffectStopNew();
        if (MenuLayer* layer = createTab(tab)) addChild(layer, kTabIds[tab], kTabIds[tab]);
        // Only tabs 0 and 1 are remembered as places to return to; setOldViewSubLayer goes back to
        // the one created last.
        if (tab == 0) m_nReturnTab = 0;
        if (tab == 1) {
            m_nReturnTab = 1;
            PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
            // The tutorial opens over the main tab only while its data stands at chapter 2, step
            // 2, that step has data, and entry 25 (23 + 2) of userInfo is still zero.
            if (tutorial->chapter == kTutorialChapter && tutorial->step == kTutorialStep &&
                tutorial->getTutorialData(kTutorialChapter, kTutorialStep) &&
                userInfo[kTutorialFlags + kTutorialChapter] == 0)
                addPopup(eng::createAutoreleased<PopupTutorial>(), kZTutorial);
        }
        if (p >= 0) EffectPlayNew(kSoundTab, false);
    }
    if (m_nMapView && getChildByTag(m_nMapView)) {
        touchMap(tab == 1);
        showMapMark(tab == 1, overlayTab(tab), animate);
    }
}

void MenuMap::setOldViewSubLayer() {
    if (m_nPrevTab < 0) return;
    viewSubLayer(m_nReturnTab, true);
}

// --- hooks, forwarded to the tabs and then the tab bar ---

namespace {
constexpr int kHookOrder[] = {MenuMap::kTagMain, MenuMap::kTagHome, MenuMap::kTagDeck, MenuMap::kTagUnit,
                              MenuMap::kTagItem, MenuMap::kTagResult, MenuMap::kTagUi};

template <class F>
void forward(MenuMap* map, F&& f) {
    // Each layer is looked up right before its turn, so one removed by an earlier hook is skipped
    // instead of being reached through an old pointer.
    for (int id : kHookOrder)
        if (auto* layer = dynamic_cast<MenuLayer*>(map->getChildByTag(id))) f(layer);
}
}  // namespace

void MenuMap::prePopup(MenuLayer* popup) {
    // The tab bar stays in view under the tutorial popup; any other popup, or a null one, hides
    // it.
    if (!popup || popup->layerId() != kZTutorial)
        if (MenuMapUi* ui = tabBar()) ui->hideUiLow(true);
    showMapMark(false, overlayTab(m_nTab), true);
    forward(this, [popup](MenuLayer* l) { l->prePopup(popup); });
}

void MenuMap::postPopup() {
    // The same limit as in viewSubLayer: tab 5 has the bar hidden, so closing a popup there must
    // not bring it back.
    if (m_nTab <= 4)
        if (MenuMapUi* ui = tabBar()) ui->showUiLow(m_nTab, true);
    showMapMark(m_nTab == 1, overlayTab(m_nTab), true);
    forward(this, [](MenuLayer* l) { l->postPopup(); });
}

void MenuMap::enableTouch() {
    MenuLayer::enableTouch();
    forward(this, [](MenuLayer* l) { l->enableTouch(); });
    // The map scrolls only under tab 1; on the others its touches stay off even when the layers
    // get theirs back.
    touchMap(m_nTab == 1);
}

void MenuMap::disableTouch() {
    MenuLayer::disableTouch();
    forward(this, [](MenuLayer* l) { l->disableTouch(); });
    touchMap(false);
}

void MenuMap::initOn(float t) {
    MenuLayer::initOn(t);
    forward(this, [t](MenuLayer* l) { l->initOn(t); });
}

void MenuMap::initOn() {
    MenuLayer::initOn();
    forward(this, [](MenuLayer* l) { l->initOn(); });
}

void MenuMap::initOff() {
    MenuLayer::initOff();
    forward(this, [](MenuLayer* l) { l->initOff(); });
}

// --- the plane's motion ---

void MenuMap::update(float dt) {
    if (!m_pPlane) return;
    if (!m_bPlaneMoving) {
        m_fPlaneAngle += dt;
        if (m_fPlaneAngle >= kTwoPi) m_fPlaneAngle -= kTwoPi;
        // At rest the plane circles its mark at radius 60: angle 0 puts it straight above the
        // mark, a quarter turn puts it to the right. The angle is wrapped at a full turn so that
        // it does not grow without end.
        const float a = m_fPlaneAngle;
        m_pPlane->setRotation(a * kDegrees + 90);
        const eng::Vec2 mark = markAt(scoreInfo[kCurStage]);
        m_pPlane->setPosition(eng::Vec2(mark.x + kRestRadius * std::sin(a), mark.y + kRestRadius * std::cos(a)));
        return;
    }
    m_fHopTime += dt;
    // Held at 1, so a long frame cannot carry the plane past the end of the curve.
    const float u = std::min(m_fHopTime / kHopTime, 1.0f);
    const float e = easeInOut(u, kHopRate);
    const eng::Vec2 b = bezier(m_avHop, e);
    // The heading runs from the last kept point to the new one. Flying right is heading 0 and
    // rotation 90, flying straight up is rotation 0.
    float h = std::atan2(b.y - m_vPlaneLast.y, b.x - m_vPlaneLast.x);
    if (std::fabs(h) < kHeadingEpsilon) h = 0;
    m_pPlane->setRotation(-h * kDegrees + 90);
    m_pPlane->setPosition(b);
    // Near the end the last point is no longer moved. Otherwise frames at the end of the curve
    // would compare a point with itself, and the heading would drop to 0.
    if (e < 0.99f) m_vPlaneLast = b;
    // The resting branch also adds 90 to this angle, so the negated heading gives the same
    // rotation there.
    m_fPlaneAngle = -h;
}

// --- the stage hand-over ---

void MenuMap::animatedNext(int target) {
    if (target > kLastStage) return;
    bool jump = true;
    int s = scoreInfo[kCurStage];
    if (target < 0) {
        target = m_nTargetStage;
        jump = false;
    } else if (target != s) {
        m_bPlaneMoving = true;
        EffectPlayNew(kSoundHop, false);
        m_nTargetStage = target;
        jump = std::abs(target - s) > 1;
        notouchOn();
        if (auto* view = dynamic_cast<eng::ScrollView*>(m_nMapView ? getChildByTag(m_nMapView) : nullptr)) {
            const float height = view->getContentSize().height;
            // Scrolls the target mark to the middle of the view. In a view 900 high, a mark at
            // 2000 gives -1550; a mark at 300 would give 150 and is held at 0.
            const float y = std::clamp(view->getViewSize().height * 0.5f - markAt(target).y, -height, 0.0f);
            view->setContentOffsetInDuration(eng::Vec2(0, y), kHopTime);
            view->setTouchEnabled(false);
        }
    }
    m_fHopTime = 0;
    s = scoreInfo[kCurStage];
    if (target == s) {
        // No flight took place, so there are no blocked touches to give back, hence false.
        openReadyWhenLoaded(false);
        return;
    }

    const int dir = target > s ? 1 : -1;
    eng::Vec2 start, from, to;
    int end;
    if (!jump) {
        // The plane circles beside its mark, so the curve starts where it really is and not at the
        // mark, which would make it leap.
        start = m_pPlane ? m_pPlane->getPosition() : markAt(s);
        from = markAt(s);
        end = s + dir;
    } else {
        // A jump shows the last hop only, the plane fading in at the mark before it.
        start = from = markAt(target - dir);
        end = target;
        if (m_pPlane) {
            m_pPlane->setOpacity(0);
            m_pPlane->runAction(eased(eng::FadeIn::create(kHopTime)));
        }
    }
    to = markAt(end);
    m_avHop[0] = start;
    // The control point lies midway in x and 200 above the midpoint in y. Marks at heights 100 and
    // 300 put it at 400, and the curve passes 300 halfway, 100 above the straight line.
    m_avHop[1] = eng::Vec2((from.x + to.x) / 2, (from.y + to.y + kHopRise) / 2);
    m_avHop[2] = to;
    m_vPlaneLast = start;
    if (m_pPlane) {
        eng::ScaleBy* grow = eng::ScaleBy::create(kHopTime / 2, kHopPulse);
        // Grows by 1.4 over the first half and is reversed over the second, so the plane lands at
        // the scale it started with.
        m_pPlane->runAction(eng::Sequence::create(eased(grow), eased(grow->reverse())));
    }
    // Arrival hangs on this timer and not on update, which returns early without a plane; the
    // stage change thus goes through even then.
    runAction(eng::Sequence::create(eng::DelayTime::create(kHopTime),
                                    eng::CallFunc::create([this, end] { arriveAt(end); })));
}

void MenuMap::arriveAt(int r) {
    const int s = scoreInfo[kCurStage];
    // The areas must be compared before the current stage is overwritten below, while scoreInfo
    // still names the old one. A new area resets the rank count and requests that area's scores.
    if (hAreaInStage(m_nTargetStage) != hAreaInStage(s)) {
        if (auto* main = dynamic_cast<MenuMapMain*>(getChildByTag(kTagMain))) main->m_nArea = hAreaInStage(m_nTargetStage);
        MenuMapMain::rankCnt = 0;
        FirebaseManager::In()->readAreasScore(m_nTargetStage, false);
    }
    scoreInfo[kCurStage] = r;
    if (r != m_nTargetStage) {
        EffectPlayNew(kSoundHop, false);
        animatedNext(-1);
        return;
    }
    openReadyWhenLoaded(true);
}

void MenuMap::openReadyWhenLoaded(bool afterHop) {
    // The callback holds this reference, so the map stays alive until the sheet has loaded.
    eng::RefPtr<MenuMap> self(this);
    loadPListAsync(kReadySheet, [self, afterHop](app::TextureHandle) {
        // The scene may have been replaced while the sheet loaded.
        if (MenuLayer::getLayer() != self.get()) return;
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(kReadySheet) + ".plist");
        // Gives back the map touches that animatedNext switched off for the flight; notouchOff
        // below answers its notouchOn.
        if (afterHop) self->touchMap(true);
        self->openReady();
        if (afterHop) notouchOff();
    });
}

void MenuMap::openReady() {
    // After a hop arriveAt has already stored the new stage, so this loads the stage just reached.
    loadStageStep(scoreInfo[kCurStage]);
    addPopup(eng::createAutoreleased<PopupReady2>(), kZReady);
}
