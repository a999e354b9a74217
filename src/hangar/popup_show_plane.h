#pragma once
// The plane detail popup. So far its id and its opening, logged until the
// popup is built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

struct PlaneInfo;

class PopupShowPlane : public MenuLayer {
public:
    static constexpr int kId = 10031;
    using MenuLayer::init;
    // The plane shown; held by the owned list.
    bool init(PlaneInfo* plane) {
        m_pPlane = plane;
        platform::log(platform::LogLevel::Debug, "PopupShowPlane", "init");
        return MenuLayer::init(kId, false);
    }
    PlaneInfo* m_pPlane = nullptr;
};
