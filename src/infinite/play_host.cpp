// The Infinite Duel's side of the in-play scene's calls (play/host.h): the hub's
// ranking rows and the run's result popup.
#include "play/host.h"

#include "infinite/menu_infinite.h"
#include "infinite/popup_infinite_result.h"

eng::Label* addRankingRowLabel(const std::string& text, const std::string& font, eng::Node* row, int align,
                               eng::Vec2 offset, bool flag, float scale) {
    return MenuInfinite::addLabelListCenter(text, font, row, align, offset, flag, scale);
}

void openEndlessResultPopup() {
    if (auto* popup = eng::createAutoreleased<PopupInfiniteResult>(1))
        MenuLayer::addPopup(popup, PopupInfiniteResult::kZ);
}
