// The shop's side of the screen toolkit's calls (ui/host.h): its popups,
// opened over the top of the popup stack.
#include "app/core/records.h"
#include "shop/popup_cash.h"
#include "shop/popup_cash_starter.h"
#include "shop/popup_home_option.h"
#include "shop/popup_login.h"
#include "shop/popup_termsof_use.h"
#include "ui/host.h"
#include "ui/menu_layer.h"

void openCashPopup(int tab) {
    if (userInfo) userInfo[PopupCash::kTabCell] = tab;
    MenuLayer::addPopup(PopupCash::create(), PopupCash::kLayerId);
}

void openCashOffer(int kind, int a, int b) {
    MenuLayer::addPopup(PopupCashStarter::create(true, kind, a, b), PopupCashStarter::kLayerId);
}

void openLoginPopup() { MenuLayer::addPopup(PopupLogin::create(), PopupLogin::kLayerId); }

void openHomeOption(int z) { MenuLayer::addPopup(PopupHomeOption::create(), z); }

void openTermsPopup(int kind, int z) { MenuLayer::addPopup(PopupTermsofUse::create(kind), z); }
