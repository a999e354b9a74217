#pragma once
// The Infinite Duel hub. So far only the day numbers of the daily rankings,
// which entering the mode sets, the layer the back key recognises, and the
// refreshes of its operator list and plane strip (logged).
#include <cstdint>
#include <string>

#include "platform/base/log.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class MenuInfinite : public MenuLayer {
public:
    // Days since 1970-01-01 UTC of today's and yesterday's ranking.
    static std::int32_t endlessCurrTimes;
    static std::int32_t endlessPrevTimes;

    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kIdInfinite, false); }
    // A plain scene holding a new hub under tag 0; empty when the hub cannot
    // be initialised.
    static eng::Scene* scene();
    // Rebuilds the hub's operator list after the operator in use changed;
    // logged until the hub's lists are built.
    void initOperatorScroll() { platform::log(platform::LogLevel::Debug, "MenuInfinite", "initOperatorScroll"); }
    // Redraws the strip of planes after the plane in use changed; logged
    // until the hub's strip is built.
    void initFighterScroll() { platform::log(platform::LogLevel::Debug, "MenuInfinite", "initFighterScroll"); }
    // Redraws the ranking list (0 today's top list, 1 the entries around the
    // player) and the player's own entry; logged until the lists are built.
    void updateRaking(int mode) { platform::log(platform::LogLevel::Debug, "MenuInfinite", "updateRaking %d", mode); }
    void drawOwnerRankingInfo() { platform::log(platform::LogLevel::Debug, "MenuInfinite", "drawOwnerRankingInfo"); }

    // A bitmap-font label on a list row node: anchored and aligned by the
    // LabelAlign code, at the offset, scaled. flag is the hub lists' own
    // choice and changes nothing here yet. Null without a node.
    static eng::Label* addLabelListCenter(const std::string& text, const std::string& font, eng::Node* node,
                                          int align, eng::Vec2 offset, bool flag, float scale);
};
