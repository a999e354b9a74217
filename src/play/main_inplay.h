#pragma once
// The in-play HUD, the in-play root's child 20000. So far only its type and
// the button queries: a popup over it draws itself in play-area scale, and
// the scene asks it whether a press on the bomb, charge or tame button is
// taken. The HUD's buttons come with the HUD; until then none is taken.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

namespace eng {
class Sprite;
}

class MainInplay : public MenuLayer {
public:
    static constexpr int kTag = 20000;
    virtual bool showBomb() { return false; }
    virtual bool showCharge() { return false; }
    virtual bool showTame() { return false; }

    // The item marks: a chest for equipment item record `item` with the
    // chest picture set `kind` (its sprite, kept by the item record), the
    // chest taken off, a pick-up mark at an arcade point. Logged, and no
    // sprite, until the HUD's marks are built.
    virtual eng::Sprite* addEquipItem(int item, int kind) {
        platform::log(platform::LogLevel::Debug, "MainInplay", "addEquipItem %d %d", item, kind);
        return nullptr;
    }
    virtual void removeEquipItem(eng::Sprite* sprite) {
        if (sprite) platform::log(platform::LogLevel::Debug, "MainInplay", "removeEquipItem");
    }
    virtual void addGotItem(int x, int y) {
        platform::log(platform::LogLevel::Debug, "MainInplay", "addGotItem %d %d", x, y);
    }
};
