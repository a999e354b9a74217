#pragma once
// What the hangar's three job popups share: the slot bar of the current job
// kind (slot buttons with their working hammers, lock buttons over the closed
// slots), the plane stage in the popup's centre, and the owned-list change
// of a dismantled plane.
#include <array>
#include <cstdint>

#include "ui/menu_layer.h"

// The slot-open flags of a job kind (1..3), as SaveManager holds them.
std::array<std::int8_t, 3> deckSlotOpen(int kind);

// The working hammer on a slot button's holder: child 0 the hammer swinging,
// 1 the square, 2 the pulse (invisible in its first round).
void deckHammerAnimation(eng::Node* slot);

class DeckSlotBar {
public:
    // The slot buttons' holder tags (consecutive) and the lock buttons' (0 where the slot is open).
    std::array<int, 3> slot{};
    std::array<int, 3> lock{};

    // Adds the three slot buttons with their hammers, then a lock button over each closed slot.
    void build(CoreLayer* popup, int z, SEL_CRButton onSlot, SEL_CRButton onLock, const std::array<std::int8_t, 3>& open);
    // The selected slot white with its hammer and pulse running; the others tinted, pulse hidden, paused.
    void select(CoreLayer* popup, int selected) const;
    // After a slot was bought: every open slot shows its hammer and square and hides its lock.
    void refresh(CoreLayer* popup, const std::array<std::int8_t, 3>& open) const;
    // Moves the selection to slot pos as a tap does (the menu sounds stopped,
    // 797 played, g_nSelSlot set); false, nothing done, for the selected slot
    // or one outside the bar.
    bool move(CoreLayer* popup, int pos) const;
    // The purchase popup for the slot under a lock button.
    void openLock(const CRSprite* button) const;
    // The slot of a slot or lock button, -1 for another button.
    int slotOf(const CRSprite* button) const;
    int lockOf(const CRSprite* button) const;
};

// The plane stage: an empty node at the design point (320, 482), z 324, with
// the picture of the plane id moved by its family's offset and bobbing.
// Returns its tag; the caller releases the id's sheet (releasePlanePicture) when it goes.
int addPlaneStage(CoreLayer* popup, int planeId);

// Removes owned plane i, renumbers the rest, saves the plane file and
// rebuilds the filtered list; false (nothing changed) outside the list.
bool eraseOwnedPlane(int i);

// The blueprint labels' numbers: whole developments held, and the share of
// the next one in whole percent (rounded to a tenth in single precision first).
int blueprintDevelopments(int pieces);
int blueprintPercent(int pieces);

// Whether the popup is still on the popup stack (a purchase step that runs a
// frame later does its screen work only then).
bool deckPopupShown(const MenuLayer* popup);
// The end of a job popup's build: touches on, and the pop-in with the film
// fading in, or the film at once.
void openDeckPopup(MenuLayer* popup, bool popping);
// Closes a hangar popup at once: off the stack, out of its parent, the opener told.
void closeDeckPopup(MenuLayer* popup);
