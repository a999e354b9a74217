#include "play/popup_pause.h"

#include "platform/base/log.h"

bool PopupPause::init(const int v[3], const int t[3], bool isIntro) {
    if (!MenuLayer::init(kId, false)) return false;
    for (int k = 0; k < 3; ++k) values[k] = v[k], targets[k] = t[k];
    intro = isIntro;
    platform::log(platform::LogLevel::Debug, "PopupPause", "init %d/%d %d/%d %d/%d %d", v[0], t[0], v[1], t[1], v[2],
                  t[2], int(isIntro));
    return true;
}
