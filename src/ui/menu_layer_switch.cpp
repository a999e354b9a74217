// Scene switch, the wait guards, the back key, the invitation prompt and the
// sign-in wait: services on the running layer found at the moment of the call.
#include <algorithm>
#include <cstring>

#include "app/text/text_utils.h"
#include "online/firebase_manager.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transition.h"
#include "play/video/czemgrp.h"
#include "ui/host.h"
#include "ui/menu_door.h"
#include "ui/menu_layer.h"
#include "ui/menu_load.h"
#include "ui/popup_box.h"

namespace {

// In seconds, as are the turn time, the invitation delay and the sign-in tick below.
constexpr float kCrossFade = 0.14f;
constexpr std::uint8_t kDimOpacity = 96;
constexpr float kSpinTurn = 0.7f;
constexpr float kSpinTextBelow = 20;
// Each layer holds its delayed calls under these two keys, and cancelWaits drops both together.
constexpr const char* kNetworkDelayKey = "_network_delay";
constexpr const char* kNotouchDelayKey = "_notouch_delay";
constexpr float kInvitationDelay = 0.01f;
// 617 is 0x269: 0x200 gives the cancel and OK pair, the low byte 0x69 is 105, and with 0x4000
// clear the box can also be closed by a tap outside.
constexpr int kInvitationBox = 617;  // message 105, cancel and OK
constexpr int kAliasWidth = 20;
constexpr float kSignTick = 1;
constexpr int kSignTicks = 15;
// 364 is 0x16C: 0x100 for the single OK, and 0x6C is 108.
constexpr int kSignFailedBox = 364;  // message 108, OK
constexpr int kMapHomeScene = 12;

void addDim(MenuLayer* layer) {
    const eng::Size& w = CZEMGrp::szWindow;
    layer->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kDimOpacity), w.width, w.height), MenuLayer::kTagDim,
                    MenuLayer::kTagDim);
}

// The tag test lets callers run this without knowing whether a dim is up, as the no-touch calls
// do.
void removeDim(MenuLayer* layer) {
    if (layer->getChildByTag(MenuLayer::kTagDim)) layer->removeChildByTag(MenuLayer::kTagDim, true);
}

// A picture of the spinner; a missing file is logged and leaves the node without it.
void addSpinnerPicture(eng::Node* spinner, const char* file, eng::Vec2 at, bool turning) {
    eng::Sprite* picture = eng::Sprite::create(file);
    if (!picture) {
        platform::log(platform::LogLevel::Error, "MenuLayer", "network wait: no picture %s", file);
        return;
    }
    picture->setPosition(at);
    if (turning) picture->runAction(eng::RepeatForever::create(eng::RotateBy::create(kSpinTurn, 360)));
    spinner->addChild(picture);
}

// The delayed end (or start) of a wait: one run, the key cancelled by both ends.
void scheduleWait(MenuLayer* layer, const char* key, float t, void (*then)()) {
    // The function finds its layer again when it fires, so it acts on whatever layer runs then,
    // while the key itself belongs to the layer passed here.
    layer->schedule([then](float) { then(); }, 0, 1, t, key);
}

// One sign-in tick a second.
void runSignTick(MenuLayer* layer) {
    // A tick is a one-shot action, and callSignCount starts the next one. At most one is pending
    // per wait, so stopping the tag ends the whole chain.
    eng::Action* tick = eng::Sequence::create(eng::DelayTime::create(kSignTick),
                                              eng::CallFunc::create([layer] { layer->callSignCount(); }));
    tick->setTag(MenuLayer::kTagSignTick);
    layer->runAction(tick);
}

void cancelWaits(MenuLayer* layer) {
    layer->unschedule(kNetworkDelayKey);
    layer->unschedule(kNotouchDelayKey);
}

}  // namespace

// --- scene switch ---

void MenuLayer::addDoorClose(int sceneId) {
    MenuLayer* running = getLayer();
    if (!running) return;
    // Whatever shows now ignores input until the scene is replaced.
    if (MenuLayer* top = getPopup()) top->initOn();
    // The door becomes a sibling of the running layer, not its child.
    eng::Node* scene = running->getParent();
    PopupDoorClose* door = PopupDoorClose::create(sceneId);
    if (scene && door) scene->addChild(door, kIdDoorClose);
}

// The wait is an action on this layer, and nextScene is read only when it ends, so the id may
// still change during the delay.
void MenuLayer::delayOnScene(float t) {
    runAction(eng::Sequence::create(eng::DelayTime::create(t), eng::CallFunc::create([] { callOnScene(); })));
}

void MenuLayer::callOnScene() {
    eng::Scene* router = MenuLoad::scene(nextScene);
    if (!router) return;
    eng::Director::getInstance()->replaceScene(eng::TransitionCrossFade::create(kCrossFade, router));
}

// --- waits ---

void MenuLayer::networkOn() {
    MenuLayer* layer = getLayer();
    // Locks are not counted. A second call on a locked layer adds no second dim or spinner, and a
    // single networkOff ends the wait however many calls asked for it.
    if (!layer || layer->m_bLock) return;
    layer->m_bLock = true;
    // Placed after the lock test, so a layer already waiting keeps its scheduled end, while a
    // fresh wait cannot be cut short by an older one's timer.
    cancelWaits(layer);
    addDim(layer);
    // The dim goes on the layer but the spinner goes on its scene, so networkOff has to look in
    // both places.
    eng::Node* scene = layer->getParent();
    if (!scene) return;
    eng::Node* spinner = eng::Node::create();
    spinner->setScale(CZEMGrp::fMenuScaleY);
    addSpinnerPicture(spinner, "ihd/loading.png", CZEMGrp::ptMenuCenter, true);
    addSpinnerPicture(spinner, "ihd/loading_txt.png", CZEMGrp::ptMenuCenter - eng::Vec2(0, kSpinTextBelow), false);
    scene->addChild(spinner, kTagSpinner, kTagSpinner);
}

void MenuLayer::networkOff() {
    MenuLayer* layer = getLayer();
    if (!layer) return;
    // Cancelled even without a lock: a late wait that has not shown yet must not show at all.
    cancelWaits(layer);
    if (!layer->m_bLock) return;
    layer->m_bLock = false;
    removeDim(layer);
    if (eng::Node* scene = layer->getParent(); scene && scene->getChildByTag(kTagSpinner))
        scene->removeChildByTag(kTagSpinner, true);
}

// With late false the wait shows at once and ends after t. With late true nothing shows until t
// has passed, and the wait then lasts until something calls networkOff. For example,
// networkDelay(3, true) answered by networkOff after one second shows nothing.
void MenuLayer::networkDelay(float t, bool late) {
    MenuLayer* layer = getLayer();
    if (!layer) return;
    // Must come before the scheduling: networkOn cancels both keys and would otherwise drop the
    // end just set.
    if (!late) networkOn();
    scheduleWait(layer, kNetworkDelayKey, t, late ? &MenuLayer::networkOn : &MenuLayer::networkOff);
}

// Uses the same lock as the network wait but shows nothing. While it is held, networkOn returns
// early.
void MenuLayer::notouchOn() {
    if (MenuLayer* layer = getLayer()) {
        layer->m_bLock = true;
        removeDim(layer);
    }
}

// Releases the lock but leaves the scheduled keys alone, which networkOff would cancel.
void MenuLayer::notouchOff() {
    if (MenuLayer* layer = getLayer()) {
        layer->m_bLock = false;
        removeDim(layer);
    }
}

void MenuLayer::notouchDelay(float t) {
    MenuLayer* layer = getLayer();
    if (!layer) return;
    layer->m_bLock = true;
    // Ends through networkOff, so the timer also clears whatever dim, spinner or scheduled key the
    // layer has by then.
    scheduleWait(layer, kNotouchDelayKey, t, &MenuLayer::networkOff);
}

// Takes the lock with no timer to give it back, for a layer about to be replaced, as in
// MenuLoad::update.
void MenuLayer::swapping() {
    if (MenuLayer* layer = getLayer()) {
        layer->m_bLock = true;
        layer->disableTouch();
    }
}

// --- back key ---

void MenuLayer::onKeyPressed(eng::KeyCode key, eng::Event* event) {
    CoreLayer::onKeyPressed(key, event);
    if (key != eng::KeyCode::Back || noBack() || m_bClosing) return;
    // Held until the key is released, because noBack reads it: repeated press events from one long
    // press act once.
    backClick = true;
    onBackPressed();
}

void MenuLayer::onKeyReleased(eng::KeyCode key, eng::Event* event) {
    CoreLayer::onKeyReleased(key, event);
    if (key == eng::KeyCode::Back) backClick = false;
}

// Refuses during a transition, under a lock, while the key is still down, and when the top popup
// is absent or already closing.
bool MenuLayer::noBack() {
    MenuLayer* running = getLayerNoTransition();
    if (!running || running->m_bLock || backClick) return true;
    MenuLayer* top = getPopup();
    return !top || top->m_bClosing;
}

void MenuLayer::onBack_B(CRSprite*) {
    MenuLayer* running = getLayer();
    // The map handles its own back step first; on a layer that is neither the map nor the infinite
    // hub the press does nothing here.
    if (mapBack(running)) return;
    if (isInfiniteHub(running)) {
        FirebaseManager::In()->readMailbox();
        addDoorClose(kMapHomeScene);
        StoreManager::clearCurrTopRanking();
        StoreManager::clearCurrMyRanking();
        StoreManager::In()->currOwnerRanking.reset();
    }
}

// --- invitation ---

void MenuLayer::friendInvitation(const char* alias) {
    // Borrows the back key's test, so the prompt cannot open over a locked, changing or closing
    // screen.
    if (noBack()) return;
    MenuLayer* running = getLayer();
    // No prompt during play or loading; the id stays for later.
    if (isMainLayer(running) || dynamic_cast<MenuLoad*>(running)) return;
    // A null alias keeps the name stored earlier, which is what localInvitation relies on.
    if (alias) setInvitationAlias(alias);
    addPopup(PopupBox::create(kInvitationBox, 0), kIdBox);
}

void MenuLayer::localInvitation() { friendInvitation(nullptr); }

void MenuLayer::delayOnInvitation() {
    runAction(eng::Sequence::create(eng::DelayTime::create(kInvitationDelay),
                                    eng::CallFunc::create([] { localInvitation(); })));
}

bool MenuLayer::setInvitationId(std::string_view id) {
    // A cut id would name another invitation.
    if (id.size() >= sizeof invitationId) {
        platform::log(platform::LogLevel::Error, "MenuLayer", "invitation id of %zu bytes refused", id.size());
        return false;
    }
    // The view need not end in a zero, so its length is copied and the terminator written
    // separately.
    std::memcpy(invitationId, id.data(), id.size());
    invitationId[id.size()] = '\0';
    return true;
}

void MenuLayer::setInvitationAlias(std::string_view alias) {
    const char* cut = splitUTF8(alias, kAliasWidth);
    // Unlike the id, a long name is shortened: first by splitUTF8, then to the bytes that fit
    // before the terminator.
    const std::size_t n = std::min(std::strlen(cut), sizeof invitationAlias - 1);
    std::memcpy(invitationAlias, cut, n);
    invitationAlias[n] = '\0';
}

// --- sign-in wait ---

void MenuLayer::signOn() {
    MenuLayer* layer = getLayerNoTransition();
    if (!layer || layer->m_bLock) return;
    layer->m_bLock = true;
    addDim(layer);
    // Zero or more means a sign-in wait is running, and -1 means none.
    layer->m_nSignCount = 0;
    runSignTick(layer);
}

void MenuLayer::callSignCount() {
    if (m_nSignCount < 0) return;
    // Counting from 0, the first 14 ticks read 0 to 13 and start another. The 15th reads 14 and
    // gives up, about 15 seconds after signOn.
    if (m_nSignCount++ >= kSignTicks - 1) {
        // The lock goes before the box opens, since a locked layer refuses the back key.
        signOff();
        addPopup(PopupBox::create(kSignFailedBox, 0), kIdBox);
        return;
    }
    runSignTick(this);
}

void MenuLayer::signOff() {
    MenuLayer* layer = getLayerNoTransition();
    if (!layer || !layer->m_bLock) return;
    layer->m_bLock = false;
    layer->m_nSignCount = -1;
    removeDim(layer);
    // A tick left pending would join the chain of a signOn made within the same second, and two
    // chains would use up the count twice as fast.
    layer->stopActionByTag(kTagSignTick);
}

// Moves the count of a running wait: 0 allows a full 15 more ticks, 10 leaves 5. Without force an
// idle layer keeps its -1.
void MenuLayer::signInit(int count, bool force) {
    MenuLayer* layer = getLayerNoTransition();
    if (layer && (layer->m_nSignCount >= 0 || force)) layer->m_nSignCount = count;
}
