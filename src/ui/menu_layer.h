#pragma once
// The base of every menu screen and popup. Only what the application core
// calls is here so far; the screen toolkit fills in the rest.
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "ui/core_layer.h"

class MenuLayer : public CoreLayer {
public:
    // The open popups, the last one on top; the list holds a reference to each.
    static std::vector<eng::RefPtr<MenuLayer>> popupArray;
    // A back-key press is being handled.
    static bool backClick;

    // The back key reached this layer.
    virtual void onBackPressed() {}

    // The running scene's child 0 as a menu layer (during a transition, the
    // incoming scene's); null when there is none.
    static MenuLayer* getLayer();

    // The network-wait overlay of the running layer.
    static void networkOn();
    static void networkOff();
    // late false: the wait now, off after t seconds; late true: the wait
    // only once the request has lasted t seconds.
    static void networkDelay(int t, bool late);
    // Credits a completed store purchase of product i, or reports a failed one.
    static void costSuccess(int i);
    static void costFailed(int code);
    // The running scene's menu layer, or null while a transition runs or none is running.
    static MenuLayer* getLayerNoTransition();
    // Does nothing. As a release handler it marks a decorative button: never
    // registered for touch, and silent.
    void onNull(CRSprite*) {}
    static void signInit(int count, bool on);

    // --- currencies ---
    // The top of the popup stack; with none open, the running layer.
    static MenuLayer* getPopup();
    // Count the currency bar of the running layer to the held wings, gold or rubies.
    static void editWing();
    static void editGold();
    static void editRuby();
    // The gold and ruby buttons' actions: open the shop on that tab.
    virtual void onGold_B(CRSprite* sprite);
    virtual void onRuby_B(CRSprite* sprite);

    // --- popups and doors ---
    // Opens a popup above everything else: under the top of the stack, or
    // with an empty stack under the running layer, with z order and tag z; the
    // stack takes a reference. Returns the popup, or null with no parent.
    static MenuLayer* addPopup(MenuLayer* popup, int z);
    // Closes the doors over the running scene, then routes to the scene id.
    static void addDoorClose(int sceneId);
    // The close button's press: the popup leaves the popup stack.
    void onClose_B(CRSprite* sprite);
};
