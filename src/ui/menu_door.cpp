/*
 * Draws and moves the doors that hide a change of scene. MenuDoor and PopupDoorClose build the
 * same six parts from one table and share the helpers that dress, shift and turn them. In a full
 * change the popup slides the doors shut over the old scene and replaces it with the title or the
 * router, whose own doors stand closed in the same place. TransitionOpenDoor later finds that door
 * layer in the running scene and has it open onto the next one. The helpers find the parts by tag
 * and skip any that is absent.
 */
#include "ui/menu_door.h"

#include "app/core/plist_registry.h"
#include "app/sound/sound.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "ui/logo_title.h"
#include "ui/menu_load.h"

namespace {

// One entry serves both layers, which is why it has two z values. In both, the halves stand in
// front of the gears.
struct Part {
    const char* frame;
    eng::Vec2 pos;
    int zDoor;   // in MenuDoor
    int zPopup;  // in PopupDoorClose
    bool upper;
    float closeTurn;  // seconds per turn while closing, signed by direction; 0 for a half
};

constexpr Part kParts[door::kParts] = {
    {"title_high", {0, 0}, 403, 321, true, 0},        {"title_low", {0, 0}, 402, 322, false, 0},
    {"title_h_gear0", {60, 0}, 302, 302, true, 9},    {"title_h_gear1", {60, 0}, 301, 301, true, -6},
    {"title_l_gear0", {-60, 0}, 312, 312, false, 12}, {"title_l_gear1", {-60, 0}, 311, 311, false, -5},
};
// Entries below this index are the halves and the rest are gears. The loops rely on that order, so
// a new part must go on the right side of it.
constexpr int kFirstGear = 2;
constexpr eng::Vec2 kDesignCentre{320, 512};

// The signed distance for opening: 770 up for upper parts, 480 down for lower ones. Closing uses
// the negated value.
float travel(const Part& p) {
    return p.upper ? door::kUpperTravel : -door::kLowerTravel;
}

// A part is a holder with a picture inside. The holder slides and the picture turns or is scaled,
// so the two do not disturb each other.
eng::Node* pictureOf(CoreLayer* layer, int tag) {
    eng::Node* holder = layer->getChildByTag(tag);
    return holder ? holder->getChildByTag(CoreLayer::kTagPicture) : nullptr;
}

// The halves keep their width on every screen; both click silently.
void dressHalves(CoreLayer* layer, const int* tags) {
    for (int i = 0; i < kFirstGear; ++i) {
        layer->changeEffectSoundNum(tags[i], 0);
        if (eng::Node* picture = pictureOf(layer, tags[i])) picture->setScaleX(CZEMGrp::fMenuScaleR);
    }
}

void addGears(CoreLayer* layer, int* tags, bool popup) {
    for (int i = kFirstGear; i < door::kParts; ++i) {
        const Part& p = kParts[i];
        tags[i] = layer->addSpriteCenter(p.frame, popup ? p.zPopup : p.zDoor, p.pos);
        // Gears stay hidden until moveParts() shows them at the start of a move.
        layer->changeVisible(tags[i], false);
    }
}

// Every part moves by its travel (sign: +1 opening, -1 closing) over t less
// the short; the gears show and turn.
void moveParts(CoreLayer* layer, const int* tags, float sign, float t) {
    // The slide ends just before the full time: closing in 1.2 seconds moves for 1.19, so the
    // parts are at rest when the scene is switched. t must be greater than kMoveShort.
    const float moveTime = t - door::kMoveShort;
    for (int i = 0; i < door::kParts; ++i) {
        const Part& p = kParts[i];
        eng::Node* holder = layer->getChildByTag(tags[i]);
        if (!holder) continue;
        holder->runAction(
            eng::EaseIn::create(eng::MoveBy::create(moveTime, {0, sign * travel(p)}), door::kEaseRate));
        if (i < kFirstGear) continue;
        holder->setVisible(true);
        if (eng::Node* picture = pictureOf(layer, tags[i])) {
            // The size of closeTurn is the seconds per turn and its sign the direction. For -6,
            // closing turns by -360 degrees every 6 seconds and opening by +360. The turning has
            // no end of its own; MenuDoor stops it once a transition has finished.
            const float period = p.closeTurn < 0 ? -p.closeTurn : p.closeTurn;
            const float turn = (p.closeTurn < 0 ? -360.f : 360.f) * (sign > 0 ? -1.f : 1.f);
            picture->runAction(eng::RepeatForever::create(eng::RotateBy::create(period, turn)));
        }
    }
}

// The doors out of sight at once, then sliding back in.
void closeParts(CoreLayer* layer, const int* tags, float t) {
    EffectStopNew();
    EffectPlayNew(door::kSoundClose, false);
    // Jumps each part by its opening distance, then moves it back by the same amount. A lower half
    // at 0 goes to -480 and slides up 480 to 0, so the parts must be in their closed places when
    // this is called.
    for (int i = 0; i < door::kParts; ++i)
        if (eng::Node* holder = layer->getChildByTag(tags[i]))
            holder->setPosition(holder->getPosition() + eng::Vec2{0, travel(kParts[i])});
    moveParts(layer, tags, -1, t);
}

}  // namespace

// --- MenuDoor ---

MenuDoor::~MenuDoor() {
    // Balances the load in onEnter(); a layer that was never entered has nothing to unload.
    if (m_bSheet) unloadPList(door::kSheet);
}

void MenuDoor::onEnter() {
    MenuLayer::onEnter();
    purgeData();
    // The sheet is loaded before initDoor(), which creates its parts from frame names.
    loadPList(door::kSheet);
    m_bSheet = true;
    initDoor();
}

void MenuDoor::initDoor() {
    // A static member, so the value applies to other CRSprite objects too and stays set after this
    // layer is gone.
    CRSprite::m_scaleBigger = 1;
    for (int i = 0; i < kFirstGear; ++i)
        m_aParts[i] =
            addButtonCenter(kParts[i].frame, kParts[i].zDoor, crButton(&MenuDoor::onTouch_B), nullptr);
    dressHalves(this, m_aParts);
    addGears(this, m_aParts, false);
}

void MenuDoor::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // Brings the gears to rest: the holder's slide and the picture's endless turn are separate
    // actions and have to be stopped separately.
    for (int i = kFirstGear; i < door::kParts; ++i) {
        eng::Node* holder = getChildByTag(m_aParts[i]);
        if (!holder) continue;
        holder->setVisible(false);
        holder->stopAllActions();
        if (eng::Node* picture = pictureOf(this, m_aParts[i])) picture->stopAllActions();
    }
    // The old scene's picture is of use only during the transition. The tag goes back to 0 so that
    // a later call finds nothing to remove.
    if (m_nBackTag != 0) {
        if (getChildByTag(m_nBackTag)) removeChildByTag(m_nBackTag, true);
        m_nBackTag = 0;
    }
}

// Moves the parts from where they stand, so the doors must be shut when it is called.
void MenuDoor::openDoor(float t) {
    EffectPlayNew(door::kSoundOpen, false);
    moveParts(this, m_aParts, 1, t);
}

void MenuDoor::closeDoor(float t) {
    closeParts(this, m_aParts, t);
}

void MenuDoor::initBack(eng::Texture2D* texture) {
    if (!texture) return;
    // The tag is stored before the picture is made, so even an empty holder is removed when the
    // transition ends.
    m_nBackTag = addNodeCenter(0, kDesignCentre);
    eng::Node* holder = getChildByTag(m_nBackTag);
    eng::Sprite* picture = eng::Sprite::createWithTexture(texture);
    if (!holder || !picture) return;
    picture->setScale(CZEMGrp::fMenuInvScaleY, -CZEMGrp::fMenuInvScaleY);
    holder->addChild(picture);
}

// --- PopupDoorClose ---

PopupDoorClose::~PopupDoorClose() {
    if (m_bSheet) unloadPList(door::kSheet);
}

PopupDoorClose* PopupDoorClose::create(int sceneId) {
    return eng::createAutoreleased<PopupDoorClose>(sceneId);
}

bool PopupDoorClose::init(int sceneId) {
    if (!MenuLayer::init(kIdDoorClose, true)) return false;
    // Kept until the doors are shut, when switchScene() uses it to choose the next scene.
    m_nSceneId = sceneId;
    return true;
}

void PopupDoorClose::onEnter() {
    MenuLayer::onEnter();
    setScale(CZEMGrp::fMenuScaleY);
    addButtonWhole(nullptr, nullptr);
    loadPList(door::kSheet);
    m_bSheet = true;
    for (int i = 0; i < kFirstGear; ++i)
        m_aParts[i] = addSpriteCenter(kParts[i].frame, kParts[i].zPopup, kParts[i].pos);
    dressHalves(this, m_aParts);
    addGears(this, m_aParts, true);
    closeDoor(kCloseTime);
    // Timed to the full close time, 0.01 seconds after the slide ends, so the old scene is
    // replaced behind shut doors.
    scheduleOnce([this](float) { switchScene(); }, kCloseTime, "_door_close");
}

void PopupDoorClose::closeDoor(float t) {
    closeParts(this, m_aParts, t);
    scheduleOnce([this](float) { onLight(); }, t - door::kMoveShort, "_title_light_");
}

void PopupDoorClose::switchScene() {
    clearPopup(false);
    swapping();
    // Id 9 goes straight to the title; any other id is passed on to the router, MenuLoad.
    eng::Scene* next = m_nSceneId == kTitleScene ? LogoTitle::scene() : MenuLoad::scene(m_nSceneId);
    if (next) eng::Director::getInstance()->replaceScene(next);
}

// --- TransitionOpenDoor ---

TransitionOpenDoor* TransitionOpenDoor::create(float t, eng::Scene* scene) {
    return eng::createWith<TransitionOpenDoor>(
        [&](TransitionOpenDoor* o) { return o->initWithDuration(t, scene); });
}

bool TransitionOpenDoor::initWithDuration(float t, eng::Scene* scene) {
    // While the transition is being set up, the running scene is still the outgoing one, the scene
    // that holds the doors.
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (!eng::TransitionScene::initWithDuration(t, scene)) return false;
    // The cast gives null when child 0 is some other kind of layer, and onEnter() then just waits
    // out the time.
    m_pDoor = running ? dynamic_cast<MenuDoor*>(running->getChildByTag(0)) : nullptr;
    return true;
}

void TransitionOpenDoor::onEnter() {
    eng::TransitionScene::onEnter();
    const float t = getDuration();
    auto finishIt = eng::CallFunc::create([this] { finish(); });
    // With doors, the closing callback runs on the door layer after t, by which time the slide of
    // t less 0.01 has ended. Without them the transition runs the same delay on itself, so
    // finish() is called either way.
    if (m_pDoor) {
        m_pDoor->openDoor(t);
        m_pDoor->runAction(eng::Sequence::create(eng::DelayTime::create(t), finishIt));
    } else {
        runAction(eng::Sequence::create(eng::DelayTime::create(t), finishIt));
    }
}
