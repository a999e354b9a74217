#pragma once
// The operator upgrade picker (10280) and its confirmation (10290). So far
// their ids and the operators they are opened for, logged until the popups
// are built.
#include "platform/base/log.h"
#include "ui/menu_layer.h"

class PopupOperatorUp : public MenuLayer {
public:
    static constexpr int kId = 10280;
    using MenuLayer::init;
    // The owned index of the operator to upgrade.
    bool init(int index) override {
        platform::log(platform::LogLevel::Debug, "PopupOperatorUp", "init %d", index);
        m_nTarget = index;
        return MenuLayer::init(kId, true);
    }
    int m_nTarget = -1;
};

class PopupOperatorConf : public MenuLayer {
public:
    static constexpr int kId = 10290;
    using MenuLayer::init;
    // Owned indexes of the operator to upgrade and of the material, -1 none.
    bool init(int target, int material) {
        platform::log(platform::LogLevel::Debug, "PopupOperatorConf", "init %d %d", target, material);
        m_nTarget = target;
        m_nMaterial = material;
        return MenuLayer::init(kId, true);
    }
    int m_nTarget = -1;
    int m_nMaterial = -1;
};
