#pragma once
// What the screen toolkit and the scene flow ask of the in-play scene and of
// the screens above them: the scenes the router makes, the type checks on
// the running layer and the popups, and the screen calls of the popup stack,
// the currency bar and the message box. Each is defined in the layer named.

class MenuLayer;

namespace eng {
class Node;
class Scene;
}  // namespace eng

// --- the in-play scene (play/ui_host.cpp and the bridge) ---

// True when the node is the in-play scene root (play).
bool isMainLayer(const eng::Node* node);
// True when the node is the in-play HUD (play).
bool isInplayHud(const eng::Node* node);
// A plain scene holding a new in-play root (play).
eng::Scene* createPlayScene();
// Lets the in-play scene take touches and run the engine again (play).
void unfreezePlay();

// Stage start counters and flags at their starts before the engine boots:
// patternCnt, mapCnt, the mission counters, GameOver, GameBreak, GameExit,
// StageClear (play/bridge.cpp).
void GameAwake();
// The arcade's exit when a screen object exists; nothing otherwise (play/bridge.cpp).
void GameClose();
// Every copy's stage graphics banks released (play).
void releaseStageBanks();

// --- the world map (map/ui_host.cpp) ---

// True when the popup is the tutorial overlay, which opens silently (map).
bool isTutorialPopup(const MenuLayer* popup);
// A plain scene holding a new world map on tab `tab` (map).
eng::Scene* createMapScene(int tab);
// The back key on the world map's tab shown; false when the layer is not the map (map).
bool mapBack(MenuLayer* running);
// The running map's or Infinite Duel hub's currency bar counts goods `kind` to the held amount (map).
void editCurrencyBar(int kind);

// --- the Infinite Duel (infinite/ui_host.cpp) ---

// True when the layer is the Infinite Duel hub (infinite).
bool isInfiniteHub(const MenuLayer* layer);
// A plain scene holding a new Infinite Duel hub (infinite).
eng::Scene* createInfiniteScene();

// --- the shop's popups (shop/ui_host.cpp) ---

// Opens the cash shop on tab `tab` (0 wings, 1 gold, 2 rubies) (shop).
void openCashPopup(int tab);
// Opens the pack offer `kind` in its bought state with the amounts a and b (shop).
void openCashOffer(int kind, int a, int b);
// Opens the game-service sign-in box (shop).
void openLoginPopup();
// Opens the options popup at z order and tag z (shop).
void openHomeOption(int z);
// Opens the terms popup of `kind` at z order and tag z (shop).
void openTermsPopup(int kind, int z);

// --- the running screens (app/entry/ui_host.cpp) ---

// The running world map's currency bar, null without one (entry).
MenuLayer* mapCurrencyBar();
// The pack buttons of the map's home tab and of the shop on top redrawn from the pack flags (entry).
void refreshPackButtons();
// The map's home tab told the like was rewarded (entry).
void homeFaceBookLike();
// The social button of the ready popup on top redrawn after a sign-in (entry).
void readyFacebookButton();
// The Infinite Duel result on top told the result could not be sent (entry).
void duelResultFailed();
// The map's Infinite Duel id change (child `tag`) reads the signed-in user (entry).
void idChangeSetUpUser(int tag);
// The map's Infinite Duel sign-in (child `tag`) reads the signed-in user (entry).
void duelLoginSetUpUser(int tag);
