// The screen toolkit's calls on the running screens (ui/host.h): the world
// map's children and the top popup, each found by type.
#include "app/entry/running_screens.h"
#include "infinite/popup_infinite_id_change.h"
#include "infinite/popup_infinite_login.h"
#include "infinite/popup_infinite_result.h"
#include "map/menu_map_cash.h"
#include "map/menu_map_home.h"
#include "map/popup_ready2.h"
#include "shop/popup_cash.h"
#include "ui/host.h"

// Null when the map is not running or its child with that tag is of another type.
MenuLayer* mapCurrencyBar() { return mapChildAs<MenuMapCash>(MenuLayer::kIdCashBar); }

// Two separate tests, not a choice: the shop can be the top popup while the home is still a child
// of the map, and then both refresh.
void refreshPackButtons() {
    if (auto* home = mapChildAs<MenuMapHome>(MenuMap::kTagHome)) home->setPacks();
    if (auto* shop = topPopupAs<PopupCash>()) shop->setPacks();
}

void homeFaceBookLike() {
    if (auto* home = mapChildAs<MenuMapHome>(MenuMap::kTagHome)) home->setFaceBookLike();
}

void readyFacebookButton() {
    if (auto* ready = topPopupAs<PopupReady2>()) ready->changeFacebookButton();
}

void duelResultFailed() {
    if (auto* result = topPopupAs<PopupInfiniteResult>()) result->setIFPlayerDie();
}

// The caller picks the tag; a child of another type under it is left alone, as is every screen but
// the map.
void idChangeSetUpUser(int tag) {
    if (auto* change = mapChildAs<PopupInfiniteIdChange>(tag)) change->setUpUser();
}

void duelLoginSetUpUser(int tag) {
    if (auto* login = mapChildAs<PopupInfiniteLogin>(tag)) login->setUpUser();
}
