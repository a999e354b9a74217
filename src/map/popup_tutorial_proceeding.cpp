#include "map/popup_tutorial_proceeding.h"

#include "platform/base/log.h"

bool PopupTutorialProceeding::init(bool firstOffer) {
    platform::log(platform::LogLevel::Debug, "PopupTutorialProceeding", "init %d", firstOffer ? 1 : 0);
    return MenuLayer::init(kId, true);
}
