// The Infinite Duel's side of the core's port: the days the run screen
// shows, and the registration popups the entry check opens.
#include "app/core/host.h"

#include "infinite/menu_infinite.h"
#include "infinite/popup_infinite_id_change.h"
#include "infinite/popup_infinite_login.h"

namespace {
// Added straight on the running layer (the world map) with their ids as z
// and tag, where the consent box finds them.
template <class T, class... A>
void openOnLayer(A... args) {
    MenuLayer* layer = MenuLayer::getLayer();
    if (!layer) return;
    if (auto* popup = eng::createAutoreleased<T>(args...)) layer->childPopup(popup, T::kId);
}
}  // namespace

void openInfiniteLogin() { openOnLayer<PopupInfiniteLogin>(); }

void openInfiniteIdChange(bool otherAccount) { openOnLayer<PopupInfiniteIdChange>(otherAccount); }

void setEndlessDays(std::int32_t day) {
    MenuInfinite::endlessCurrTimes = day;
    MenuInfinite::endlessPrevTimes = day - 1;
}
