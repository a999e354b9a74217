/*
 * Runs the slot bar, plane stage and open and close steps that the job popups share, together with
 * the removal of an owned plane. DeckSlotBar::build must come first: it stores the tags by which
 * select, refresh, slotOf and lockOf find their widgets again. A tap goes from slotOf to move,
 * which redraws the bar through select and then records the choice in the global g_nSelSlot. The
 * open flags are read from the save by deckSlotOpen and passed in, so after a purchase they have
 * to be read again before refresh.
 */
#include "hangar/deck_slots.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/rules/deck_state.h"
#include "app/rules/list_views.h"
#include "app/rules/planes.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "hangar/plane_picture.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"
#include "shop/popup_slot_buy.h"

namespace {

constexpr int kHammer = 0, kSquare = 1, kPulse = 2;
const eng::Color3B kDim(135, 100, 57), kWhite(255, 255, 255);
constexpr int kStageZ = 324;
const eng::Vec2 kStagePoint(320, 482);
constexpr float kBobTime = 1.55f, kBobRate = 1.8f, kBobDistance = 9;
constexpr int kSoundFactory = 797, kZSlotBuy = 11130;
constexpr float kFilmTime = 0.24f;
constexpr std::uint8_t kFilmOpacity = 124;

eng::Sprite* frame(const char* name) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name);
    return s ? s : eng::Sprite::create();
}

// Colours the hammer and the square only; the pulse is shown or hidden by select instead.
void tint(eng::Node* slot, const eng::Color3B& c) {
    for (int tag : {kHammer, kSquare})
        if (eng::Node* n = slot->getChildByTag(tag)) n->setColor(c);
}

}  // namespace

std::array<std::int8_t, 3> deckSlotOpen(int kind) {
    std::array<std::int8_t, 3> out{};
    // A kind outside 1 to 3 gives three closed slots rather than a read outside the flags.
    if (kind < 1 || kind > 3) return out;
    const auto& flags = SaveManager::In()->slotOpen;
    // The save keeps three flags per kind in one row: kind 2, slot 1 is flag (2 - 1) * 3 + 1 = 4.
    for (int s = 0; s < 3; ++s) out[std::size_t(s)] = flags[std::size_t((kind - 1) * 3 + s)];
    return out;
}

void deckHammerAnimation(eng::Node* slot) {
    if (!slot) return;
    eng::Sprite* hammer = frame("+/hammer");
    const eng::Size& h = hammer->getContentSize();
    hammer->setAnchorPoint(eng::Vec2(0.25f, 0.4f));
    hammer->setPosition(eng::Vec2(-0.25f * h.width, -0.1f * h.height));
    hammer->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::EaseInOut::create(eng::RotateTo::create(1, -30), 3),
                              eng::EaseIn::create(eng::RotateTo::create(1, 30), 3))));
    slot->addChild(hammer, 0, kHammer);

    slot->addChild(frame("+/sq"), 1, kSquare);

    eng::Sprite* pulse = frame("+/effect");
    const eng::Size& e = pulse->getContentSize();
    pulse->setAnchorPoint(eng::Vec2(0.35f, 0.35f));
    pulse->setPosition(eng::Vec2(-0.15f * e.width, -0.15f * e.height));
    // The pulse starts transparent, so the first fade has nothing to show. Each round lasts 2
    // seconds: 0.9 growing and fading, then 1.1 waiting. The callback at its end restores scale
    // and opacity for the next round; without it the pulse would stay faded out. The callback may
    // hold a plain pointer because the action runs on the pulse itself.
    pulse->setOpacity(0);
    pulse->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Spawn::create(eng::EaseInOut::create(eng::ScaleTo::create(0.9f, 1.55f), 1.8f),
                           eng::EaseOut::create(eng::FadeOut::create(0.9f), 1.8f)),
        eng::DelayTime::create(1.1f), eng::CallFunc::create([pulse] {
            pulse->setScale(1);
            pulse->setOpacity(255);
        }))));
    slot->addChild(pulse, 2, kPulse);
}

void DeckSlotBar::build(CoreLayer* popup, int z, SEL_CRButton onSlot, SEL_CRButton onLock,
                        const std::array<std::int8_t, 3>& open) {
    for (int s = 0; s < 3; ++s) {
        const int tag = popup->addButtonCenter(strKind("deckcm_btn_work1", s + 1), z, nullptr, onSlot);
        popup->changeEffectSoundNum(tag, 0);
        deckHammerAnimation(popup->getChildByTag(tag));
        slot[std::size_t(s)] = tag;
    }
    // Locks are added in a second pass, after all three slot buttons, which keeps the slot tags
    // consecutive.
    for (int s = 0; s < 3; ++s) {
        // Zero stands for a slot without a lock button; refresh and lockOf both test for it.
        lock[std::size_t(s)] = 0;
        if (open[std::size_t(s)]) continue;
        lock[std::size_t(s)] = popup->addButtonCenter(strKind("deckcm_btn_lock1", s + 1), z + 1, nullptr, onLock);
        if (eng::Node* holder = popup->getChildByTag(slot[std::size_t(s)]))
            for (int tag : {kHammer, kSquare})
                if (eng::Node* n = holder->getChildByTag(tag)) n->setVisible(false);
    }
}

void DeckSlotBar::select(CoreLayer* popup, int selected) const {
    for (int s = 0; s < 3; ++s) {
        eng::Node* holder = popup->getChildByTag(slot[std::size_t(s)]);
        if (!holder) continue;
        eng::Node* hammer = holder->getChildByTag(kHammer);
        eng::Node* pulse = holder->getChildByTag(kPulse);
        const bool on = s == selected;
        tint(holder, on ? kWhite : kDim);
        if (pulse) pulse->setVisible(on);
        // The animations are paused, not removed, so a hammer stops at its current angle and
        // swings on from there when its slot is selected again.
        for (eng::Node* n : {hammer, pulse}) {
            if (!n) continue;
            if (on)
                n->resume();
            else
                n->pause();
        }
    }
}

void DeckSlotBar::refresh(CoreLayer* popup, const std::array<std::int8_t, 3>& open) const {
    for (int s = 0; s < 3; ++s) {
        // Works in one direction only: a closed slot is left as it is, and no lock is ever put
        // back. The lock button is hidden and disabled but its tag is kept, so calling this again
        // does no harm.
        if (!open[std::size_t(s)]) continue;
        if (eng::Node* holder = popup->getChildByTag(slot[std::size_t(s)]))
            for (int tag : {kHammer, kSquare})
                if (eng::Node* n = holder->getChildByTag(tag)) n->setVisible(true);
        if (lock[std::size_t(s)]) {
            popup->changeVisible(lock[std::size_t(s)], false);
            popup->changeEnable(lock[std::size_t(s)], false);
        }
    }
}

bool DeckSlotBar::move(CoreLayer* popup, int pos) const {
    if (pos < 0 || pos > 2 || pos == g_nSelSlot) return false;
    // Sounds are stopped before the new one starts, otherwise it would be cut off too. g_nSelSlot
    // is written last, since the test above compares against the old selection.
    EffectStopNew();
    EffectPlayNew(kSoundFactory, false);
    select(popup, pos);
    g_nSelSlot = pos;
    return true;
}

void DeckSlotBar::openLock(const CRSprite* button) const {
    const int s = lockOf(button);
    if (s >= 0) MenuLayer::addPopup(PopupSlotBuy::create(s), kZSlotBuy);
}

int DeckSlotBar::slotOf(const CRSprite* button) const {
    // The tags belong to the holders, not to the pressed sprites, so the button's parent is what
    // gets compared.
    for (int s = 0; s < 3; ++s)
        if (button && button->getParent() && button->getParent()->getTag() == slot[std::size_t(s)]) return s;
    return -1;
}

int DeckSlotBar::lockOf(const CRSprite* button) const {
    // The zero test comes first so that a holder tagged 0 is not taken for the lock of an open
    // slot.
    for (int s = 0; s < 3; ++s)
        if (lock[std::size_t(s)] && button && button->getParent() && button->getParent()->getTag() == lock[std::size_t(s)])
            return s;
    return -1;
}

int addPlaneStage(CoreLayer* popup, int id) {
    const int tag = popup->addNodeCenter(kStageZ, kStagePoint);
    eng::Node* stage = popup->getChildByTag(tag);
    if (!stage) return tag;
    addPlanePicture(stage, id);
    // Ids 0 to 5 move up 30, 20 and above up 50, 6 to 9 and 16 to 19 down 30; 10 to 15 stay. Id 20
    // therefore rests at y 532 and id 12 at 482.
    eng::Vec2 move;
    if (id >= 0 && id <= 5)
        move = eng::Vec2(0, 30);
    else if (id >= 20)
        move = eng::Vec2(0, 50);
    else if ((id >= 6 && id <= 9) || (id >= 16 && id <= 19))
        move = eng::Vec2(0, -30);
    stage->setPosition(stage->getPosition() + move);
    // Both moves are relative and cancel out, so the loop does not drift away from the shifted
    // position.
    auto* up = eng::EaseInOut::create(eng::MoveBy::create(kBobTime, eng::Vec2(0, kBobDistance)), kBobRate);
    auto* down = eng::EaseInOut::create(eng::MoveBy::create(kBobTime, eng::Vec2(0, -kBobDistance)), kBobRate);
    stage->runAction(eng::RepeatForever::create(eng::Sequence::create(up, down)));
    return tag;
}

bool eraseOwnedPlane(int i) {
    SaveManager* save = SaveManager::In();
    auto& planes = save->planeList;
    if (i < 0 || std::size_t(i) >= planes.size()) return false;
    // The filtered list points into the owned records: it is let go before the record is.
    save->planeFilterList.clear();
    planes.erase(planes.begin() + i);
    // Each record carries its own place in the list. Erasing plane 1 of four leaves the former 2
    // and 3 with indexes 1 and 2. This must be done before saving, or the file would keep the old
    // numbers.
    for (std::size_t k = 0; k < planes.size(); ++k) planes[k]->index = std::int32_t(k);
    save->savePlaneInfo(1);
    hPlaneSetList();
    return true;
}

int blueprintDevelopments(int pieces) { return pieces / kDevelopPieces; }

int blueprintPercent(int pieces) {
    // Whole developments drop out through the remainder, so an exact multiple shows 0. One third
    // of a set gives 333.3 + 0.5, floored to 333, then 33.3, returned as 33.
    const float part = float(pieces % kDevelopPieces) / float(kDevelopPieces) * 100.0f * 10.0f + 0.5f;
    return int(std::floor(part) / 10.0f);
}

bool deckPopupShown(const MenuLayer* popup) {
    // The pointer is only compared with the stack's entries, not followed.
    for (const auto& p : MenuLayer::popupArray)
        if (p.get() == popup) return true;
    return false;
}

void openDeckPopup(MenuLayer* popup, bool popping) {
    popup->initOff();
    if (popping) {
        popup->Popping(4, true);
        popup->addFilm(kFilmTime, kFilmOpacity, 0);
    } else {
        popup->addFilm(0, kFilmOpacity, 0);
    }
}

void closeDeckPopup(MenuLayer* popup) {
    // The extra reference keeps the popup alive until both close steps have run. It ends with this
    // function, so a method that closes its own popup and goes on needs a reference of its own.
    eng::RefPtr<MenuLayer> held(popup);
    popup->onClose_B(nullptr);
    popup->onClose_P(nullptr);
}
