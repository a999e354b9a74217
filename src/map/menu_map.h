#pragma once
// The world map scene's root: the tab host over the stage map. It keeps one
// tab layer at a time under its id, the tab bar (2099) and the currency bar
// (31000) for the scene's life, forwards the popup and touch hooks to them,
// moves the player's plane from mark to mark and hands a chosen stage to the
// ready screen with its definition loaded.
//
//   menu_map.cpp        scene, tabs, hooks, the plane's motion, the stage hand-over
//   menu_map_stage.cpp  the stage map: scroll view, marks, islands, fog, friends, taps
#include <cstdint>
#include <vector>

#include "map/menu_map_result.h"
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class MenuMapUi;
namespace eng {
class Sprite;
}  // namespace eng

// Content positions of the 105 stage marks in the map's scroll view (y up),
// filled when the map is built.
inline constexpr int kMapStages = 105;
extern eng::Vec2 g_aMarkPos[kMapStages];

class MenuMap : public MenuLayer {
public:
    static constexpr int kLayerId = 2001;
    // Tabs, in tab order, and the bars.
    static constexpr int kTagHome = 2011;
    static constexpr int kTagMain = 2021;
    static constexpr int kTagDeck = 2031;
    static constexpr int kTagUnit = 2041;
    static constexpr int kTagItem = 2051;
    static constexpr int kTagResult = 2081;
    static constexpr int kTagUi = 2099;
    static constexpr int kTabIds[6] = {kTagHome, kTagMain, kTagDeck, kTagUnit, kTagItem, kTagResult};
    // Friends popups.
    static constexpr int kTagFriends = 10101;
    static constexpr int kTagFriendInfo = 10102;
    // The ready screen and the tutorial overlay over the map.
    static constexpr int kZReady = 10011;
    static constexpr int kZTutorial = 31900;
    // Stages in one area.
    static constexpr int CHAPTER_LIMIT_STAGE = 15;

    // Children of the map's content, by tag.
    static constexpr int kTagPlane = 5;
    static constexpr int kTagFriend = 6;
    static constexpr int kTagFog = 2147483647;
    static constexpr int kTagTile = -1;
    // Inside a mark holder.
    static constexpr int kTagMarkSprite = 1, kTagStars = 2, kTagNumber = 3, kTagTutoArrow = 32768;

    // Read by the home tab's pack buttons; set by every init.
    static std::uint8_t s_bIsTimeEventDay;

    // Tabs 0 home, 1 stage map, 2 planes, 3 operators, 4 items, 5 result.
    static eng::Scene* scene(int tab);
    using MenuLayer::init;
    // The first tab to show.
    bool init(int tab) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    void prePopup(MenuLayer* popup) override;
    void postPopup() override;
    void enableTouch() override;
    void disableTouch() override;
    void initOn(float t) override;
    void initOn() override;
    void initOff() override;

    int viewTab() const { return m_nTab; }
    // Shows a tab: only its layer exists afterwards.
    void viewSubLayer(int tab, bool animate);
    // Back to the last of the home and stage-map tabs created.
    void setOldViewSubLayer();
    // Moves the plane towards a stage and opens its ready screen; a negative
    // stage continues the hop chain.
    void animatedNext(int stage);

    // --- the stage map (menu_map_stage.cpp) ---
    void updateMap();
    void findFriends();
    void showMapMark(bool showMarks, bool showOverlay, bool animate);
    // The scroll view's per-frame pass and its tap (p from the content's top).
    void createItem(eng::Node* container, int);
    void pushItem(eng::Vec2 p);
    void gotoStage();
    void drawPlane(int planeId);
    void setDrawPlane();
    void setTutoArrow(int n);
    void clearTutoArrow(int n);

    // --- state ---
    int m_nTab = 0;
    int m_nPrevTab = -1;
    int m_nReturnTab = 0;
    int m_nPopKind = 4;
    int m_nMapView = 0;
    int m_anFriendMark[kMapStages] = {};
    bool m_bShowMarks = false;
    bool m_bShowOverlay = false;
    eng::Sprite* m_pPlane = nullptr;  // held by the map's content
    bool m_bPlaneMoving = false;
    float m_fPlaneAngle = 0;
    float m_fHopTime = 0;
    eng::Vec2 m_vPlaneLast;
    eng::Vec2 m_avHop[3];
    int m_nTargetStage = 0;

    // The map's content layer, null before the map is built.
    CoreLayer* mapContent() const;
    MenuMapUi* tabBar() const;

private:
    // Builds the map's scroll view, replacing one there.
    void addMapView();
    // The hop's end at stage r.
    void arriveAt(int r);
    // The sheet of the ready screen, then the screen; unlock as well after a hop.
    void openReadyWhenLoaded(bool afterHop);
    void openReady();
    // The mark of stage index i, held to the table.
    static eng::Vec2 markAt(int i);
    void touchMap(bool on);

    // The content's children as the per-frame pass sees them, taken once
    // after the build: each one's vertical extent around its y and the flag
    // that allows it (marks, overlay, or never). The plane is not among them.
    struct MapItem {
        eng::Node* node;  // held by the content
        float below, above;
        std::uint8_t group;
    };
    std::vector<MapItem> m_aItems;
    std::size_t m_nItemChildren = 0;  // the content's child count the list was taken at
    void takeMapItems(CoreLayer* content);
};
