#pragma once
// The base of every scene root, map tab and popup. Over CoreLayer it adds a
// layer id, touch and the back key switched on and off, a closing flag under
// which handlers ignore input, the one popup stack of the program, the open
// and close animations, the scene switch, the wait guards and the back key.
//
// The running layer is the running scene's child 0 when it is a MenuLayer;
// every scene of the meta-game is a plain scene holding one under tag 0.
//
//   menu_layer.cpp         init, touch, closing flag, once bits, finding layers
//   menu_layer_popups.cpp  the popup stack, the open and close animations
//   menu_layer_switch.cpp  scene switch, wait guards, back key, invitation, sign-in wait
//   menu_layer_cash.cpp    currency buttons, the bar's counters, purchase crediting, deferred popups
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "ui/core_layer.h"

class MenuLayer : public CoreLayer {
public:
    // Layer ids with a meaning here (a popup's id is also its z and tag).
    static constexpr int kIdLoad = 1500, kIdMap = 2001, kIdInfinite = 2101, kIdTitle = 7000, kIdBox = 10000,
                         kIdCashBar = 31000, kIdFlex = 31980, kIdDoorClose = 31999;
    // Fixed child tags: the in-play popup host, the wait's dim layer, the spinner node.
    static constexpr int kTagPlayHost = 20410, kTagDim = 32030, kTagSpinner = 39010;
    // Action tags: the sign-in tick and the closing timer.
    static constexpr int kTagSignTick = 5011, kTagClosing = 5013;
    // The menu sound of a popup opening.
    static constexpr int kSoundOpen = 820;

    // The open popups, the last one on top; the list holds a reference to each.
    static std::vector<eng::RefPtr<MenuLayer>> popupArray;
    // Deferred popups.
    static std::vector<std::string> popupDelay;
    // The router's scene id for the cross-fade switch.
    static std::int32_t nextScene;
    // A back-key press is being handled.
    static bool backClick;
    // First-time-this-run bits claimed by checkOn.
    static std::int32_t onceIn;
    // The stage editor's switch (never set in this program), and the bomb
    // count the in-play HUD shows, set at stage start.
    static bool editorMode;
    static std::int32_t editorBomb;
    // The pending multiplayer invitation: asked for, the inviter's name (cut),
    // and the id (read with getInvitationId, written through setInvitationId).
    static bool invitationAsk;
    static char invitationAlias[112];

    using CoreLayer::init;
    // CoreLayer::init(200), the id, the sub-layer flag from the id. The flag is not used.
    virtual bool init(int layerId, bool flag);

    void onEnter() override;
    void onExit() override;
    void onKeyPressed(eng::KeyCode key, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // The back key reached this layer: on the running layer onBack_B, on a
    // popup the close.
    virtual void onBackPressed();
    // Called on the parent before a popup opens over it and after one over it closed.
    virtual void prePopup(MenuLayer*) {}
    virtual void postPopup() {}
    // Touch, the keyboard (not on a sub-layer) and the scroll views' touch.
    virtual void enableTouch();
    virtual void disableTouch();
    virtual void setCountry(int, int) {}
    // The closing flag, set now and cleared t seconds later (tag 5013).
    virtual void initOn(float t);
    virtual void initOn();
    virtual void initOff();
    // The open or close animation has finished.
    virtual void postPopping() {}
    virtual void postRapping() {}
    // The back behaviour of the running layer found now.
    virtual void onBack_B(CRSprite* sprite);

    bool noInit() const { return m_bClosing; }
    bool isSubLayer() const { return m_bSubLayer; }
    int layerId() const { return m_nLayerId; }
    // True when this layer is the first since the bits were cleared to claim mask.
    bool checkOn(std::int32_t mask);
    bool isOnce() const { return m_bOnce; }

    // The running scene's child 0 as a menu layer (during a transition, the
    // incoming scene's); null when there is none.
    static MenuLayer* getLayer();
    // The same, null while a transition runs.
    static MenuLayer* getLayerNoTransition();
    // The top of the popup stack; with none open the running layer, in play its child 20410.
    static MenuLayer* getPopup();

    // A plain scene holding a new T, made with T's init(args...), under tag 0;
    // the scene stays empty when T cannot be initialised.
    template <class T, class... A>
    static eng::Scene* sceneOf(A&&... args) {
        eng::Scene* scene = eng::Scene::create();
        if (!scene) return nullptr;
        if (T* root = eng::createAutoreleased<T>(std::forward<A>(args)...)) scene->addChild(root, 0, 0);
        return scene;
    }

    // Does nothing. As a release handler it marks a decorative button: never
    // registered for touch, and silent.
    void onNull(CRSprite*) {}

    // --- the popup stack (menu_layer_popups.cpp) ---
    // Opens a popup above everything else, with z order and tag z. Returns the
    // popup; null for a null popup or with no layer to open it over.
    static MenuLayer* addPopup(MenuLayer* popup, int z);
    // The same over this layer instead of the top of the stack.
    MenuLayer* childPopup(MenuLayer* popup, int z);
    // Off the stack, the parent's touch back, the buttons and listeners dropped;
    // the node stays until it is removed.
    void removePopup();
    // The stack forgets every popup; with close their nodes are removed first.
    static void clearPopup(bool close);
    // The close button's press (off the stack) and release (node removed, parent told).
    void onClose_B(CRSprite* sprite);
    void onClose_P(CRSprite* sprite);
    void onRemove(CRSprite* sprite);
    void delayOnClose();
    void delayHeed(int n);
    void callHeed(int) {}
    MenuLayer* load() { return this; }
    // Drops every cached sprite frame and texture.
    static void unload();

    // The open animation: style 0 to 4 a scale from the table's start, 5 in
    // from the left, 7 in place, 6 and above in from the right; from 4 the
    // children fade in. postPopping follows.
    void Popping(int style, bool centreAnchor);
    // The children fade out over t; postRapping follows.
    void Rapping(float t);
    // Over the in-play HUD: play-area scale and position.
    void scalePopup();

    // --- scene switch, waits and back key (menu_layer_switch.cpp) ---
    // Locks what shows now and closes the doors over the running scene; then routes to sceneId.
    static void addDoorClose(int sceneId);
    // After t, the cross-fade to the router with nextScene.
    void delayOnScene(float t);
    static void callOnScene();
    // The network wait on the running layer: lock, dim layer and spinner.
    static void networkOn();
    static void networkOff();
    // late: the wait shows only after t; else it shows now and ends after t.
    static void networkDelay(float t, bool late);
    // The lock without the dim layer.
    static void notouchOn();
    static void notouchOff();
    static void notouchDelay(float t);
    // Lock and touch off before the scene is replaced.
    static void swapping();
    // Whether the screen refuses the back key now.
    static bool noBack();

    // The multiplayer invitation prompt (refused in play, while routing and under noBack).
    static void friendInvitation(const char* alias);
    static void localInvitation();
    void delayOnInvitation();
    // The id is kept only whole: an id longer than 39 bytes is refused (false, logged).
    static bool setInvitationId(std::string_view id);
    static const char* getInvitationId() { return invitationId; }
    static void clearInvitationId() { invitationId[0] = '\0'; }
    // The inviter's name cut to 20 characters, "…" added when cut.
    static void setInvitationAlias(std::string_view alias);

    // The sign-in wait on the running layer: a tick a second, a failure box on the 15th.
    static void signOn();
    static void signOff();
    void callSignCount();
    // The counter to count when a wait runs, or always with force.
    static void signInit(int count, bool force);

    // --- currencies and the shop (menu_layer_cash.cpp) ---
    // Credits a completed store purchase of product i (0 to 9), or reports a failed one.
    static void costSuccess(int i);
    static void costFailed(int code);
    // Count the currency bar of the running layer to the held wings, gold or rubies.
    static void editWing();
    static void editGold();
    static void editRuby();
    // Touch of the running map's currency bar.
    static void enableUi();
    static void disableUi();
    // Opens the oldest deferred popup of popupDelay; false when none opened.
    static bool addPopupDelay();
    // The currency buttons: the shop on the wings, gold or rubies tab.
    virtual void onWing_B(CRSprite* sprite);
    virtual void onGold_B(CRSprite* sprite);
    virtual void onRuby_B(CRSprite* sprite);
    // A setting of the build (an address the menus open): the first line of
    // the packaged file, blanks around it dropped; empty without the file.
    static std::string settingLine(const char* path);
    // The sign-in box, the store's review page, the publisher's social page.
    void onLogin_B(CRSprite* sprite);
    void onReview_B(CRSprite* sprite);
    void onFace_B(CRSprite* sprite);
    void onMore_B(CRSprite*) {}
    void onShare_B(CRSprite*) {}

protected:
    bool m_bSubLayer = false;
    bool m_bOnce = false;
    int m_nLayerId = 0;

private:
    static char invitationId[40];
    // Touch, keyboard and scroll views on or off.
    void switchTouch(bool on);
    // Steps 2 and 3 of opening over parent.
    static MenuLayer* openOver(MenuLayer* parent, MenuLayer* popup, int z);
};
