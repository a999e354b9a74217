#pragma once
// The deck job progress popup (10250): the job of one slot of the selected
// kind counted down, ended early for rubies, a quick ticket or a watched
// video, and collected: a developed plane added, an upgraded plane raised a
// level, a dismantled plane turned into its drawn rewards.
#include <array>
#include <cstdint>

#include "hangar/deck_slots.h"
#include "ui/menu_layer.h"

class PopupDeckProgress : public MenuLayer {
public:
    static constexpr int kId = 10250;
    static constexpr int kZShowPlane = 10031, kZBox = 10000;

    using MenuLayer::init;
    // popping: open with the pop-in animation; lockIdle: the idle slots cannot be chosen.
    bool init(bool popping, bool lockIdle);
    ~PopupDeckProgress() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void postPopup() override;

    // Re-reads the selected slot's end time and shows the time a video took off.
    void setSlotCompleteTime();
    // The stage rebuilt for the plane now at g_nSelPlane, the previous plane's sheet released.
    void setCenterPlane();

    // --- buttons ---
    void onHammer_B(CRSprite* sprite);
    void onLock_B(CRSprite* sprite);
    void onNext_B(CRSprite* sprite);
    void onVideoPlay_B(CRSprite* sprite);
    void onClose(CRSprite* sprite);
    // The slot button s, as its tap does.
    void pressSlot(int s);

    // The quick-finish price in rubies for that many ms left: 0 in the
    // development and upgrade lessons.
    static int quickPrice(std::int64_t remainMillis);
    // The development or upgrade lesson runs for the selected kind.
    static bool inLesson();

    // --- state ---
    std::array<std::int8_t, 3> m_abOpen{};
    int m_nSavedPlane = -1;
    bool m_bPopping = false;
    bool m_bLockIdle = false;
    std::int64_t m_nEndTime = 0, m_nRemainTime = 0, m_nTotalTime = 0;
    double m_dGearTime = 0;
    int m_nPlaneId = -1;  // the plane the stage shows, -1 none
    std::array<std::int8_t, 3> m_anRewardKind{}, m_anRewardCount{};
    bool m_bRunning = false, m_bVideoReady = false;
    int m_nVideoTime = 0;
    bool m_bUpdating = false;

    DeckSlotBar m_bar;
    int m_nNameTag = 0, m_nStageTag = 0, m_nStateTag = 0, m_nStateLabel = 0;
    int m_nGearL = 0, m_nGearS = 0, m_nPercentLabel = 0;
    std::array<int, 3> m_anRewardTag{}, m_anRewardLabel{};
    int m_nNextTag = 0, m_nNextTextTag = 0, m_nCountLabel = 0, m_nPriceTag = 0;
    int m_nTimeTag = 0, m_nTimeLabel = 0;
    int m_nVideoTag = 0, m_nVideoLabel = 0, m_nVideoTextTag = 0;

    // The engine's draw stays visible beside the popup's own redraw.
    using MenuLayer::draw;

private:
    // g_nOperatorNo and, when a plane carries the slot's mark, g_nSelPlane.
    static void readSlotCrew();
    void readTime();
    void draw();
    void videoState();
    void finishTime();
    void collect();
    void showRewards();
    void quickStep(bool ticket, int price);
    void closeNow();
    // The kind's analytics event with that ending.
    static void sendEvent(const char* ending);
};
