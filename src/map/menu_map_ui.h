#pragma once
// The world map's tab bar (child 2099): the five tab buttons at the bottom
// (home, stage map, planes, operators, items) with their icons, labels and
// new marks, the box behind the currency bar at the top, and the tutorial
// arrows over the stage-map and operators tabs. It lives as long as the map
// scene; its buttons are never rebuilt, they only move and change frames.
//
// The calls the map, the tabs and the tutorial make on it are traced in the
// log, so that they can be followed.
#include "ui/menu_layer.h"

class MenuMap;

class MenuMapUi : public MenuLayer {
public:
    static constexpr int kId = 2099;
    static constexpr int kTabs = 5;
    // Inside a tab button's holder: the selected spot and the icon.
    static constexpr int kTagSpot = 1, kTagIcon = 2;
    // The stage-map tab's new mark is an empty placeholder that never moves.
    static constexpr int kTabMap = 1, kTabOperators = 3;

    ~MenuMapUi() override = default;
    void onEnter() override;
    using MenuLayer::init;
    bool init() override;

    // Slides the bar in with tab `tab` selected, or away.
    void showUiLow(int tab, bool animate);
    void hideUiLow(bool animate);
    // The new marks of the home, planes, operators and items tabs.
    void changeSundryNewMark();
    // The tutorial's arrows over the operators and stage-map tabs, by the
    // tutorial flags; which = 3 takes the stage-map arrow down, 2 the
    // operators arrow, any other value nothing.
    void setTutoArrow();
    void clearTutoArrow(int which);

    void onLowButton_B(CRSprite* button);

    // Tags of the first tab button, label and new mark (each five in a row)
    // and of the two arrows (0 none).
    int m_nLowButton = 0, m_nLowLabel = 0, m_nLowMark = 0;
    int m_nArrowOperators = 0, m_nArrowMap = 0;

private:
    MenuMap* map() const;
    eng::Node* icon(int i) const;
    void refreshMarks();
    void showArrows(bool on);
    int addArrow(int tab);
};
