#pragma once
// The world map's home tab (child 2011): the plane and operator in use, the
// mode buttons, the sundry buttons and their popups, the pack buttons, the
// area ranking panel and the game-service panel. Its first entry of a run
// offers the tutorial, grants the first-visit gift and runs the daily check.
//
//   menu_map_home.cpp         init, layout, entry sequence, daily check, buttons, arrows
//   menu_map_home_panels.cpp  daily reset, plane and operator displays, lucky box,
//                             ad arrows, packs, like button, ranking, game-service panel
#include <cstdint>
#include <string>
#include <vector>

#include "ui/menu_layer.h"

struct AreaScore;
struct OperatorInfo;

class MenuMapHome : public MenuLayer {
  public:
    static constexpr int kId = 2011;
    // Popups opened from the tab, by z.
    static constexpr int kZStroke = 10051, kZMail = 10061, kZFriend = 10104, kZOption = 10103, kZBox = 10000,
                         kZDaily = 31998, kZFirstGift = 31990, kZTutorial = 31900, kZLuckyBoxGet = 11180,
                         kZCashStarter = 31981, kZDailyGift = 31998, kZLike = 31983, kZRanking = 31910;
    static constexpr int kNoClockBox = 8449;  // the daily event without the server time
    static constexpr int kTagFlag = 101;      // the flag inside the ranking button
    static constexpr int kTagCenterSlide = 1051;
    static constexpr float kCenterSlide = 0.75f, kCenterDrop = 252;
    static constexpr int kLuckySeconds = 7200;
    static constexpr int kArrowPlays = 4;  // an ad arrow goes after more plays than this
    static constexpr int kPlaneHolderZ = 313;
    static constexpr int kAreaPlane = 901, kAreaOperator = 902;

    ~MenuMapHome() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void postPopup() override;
    void postRapping() override;

    // The running world map's home tab, null when the map or the tab is not there.
    static MenuMapHome* running();

    void initHome();
    // The reward step: the daily popup, the first gift or the no-clock notice, then the arrows.
    void dailyCheck();
    void setTutoArrow();
    // Takes the tutorial's arrow off the tab (the mailbox and the achievements list were reached).
    void clearTutoArrow();
    // The new marks of claimable achievements and unread mail.
    void changeSundryNewMark();
    // The mode buttons in the current language's pictures.
    void changeLanguage();

    // --- buttons ---
    void onMissionMode_B(CRSprite*);
    void onModeLock_B(CRSprite*) {}
    void onInfiniteMode_B(CRSprite*);
    void onSundryAchieve(CRSprite*);
    void onSundryMail(CRSprite*);
    void onSundryFriend(CRSprite*);
    void onSundryOption(CRSprite*);
    void onSundryLuckybox(CRSprite*);
    void onDailyEvent_B(CRSprite*);
    void onMoreGame(CRSprite*);
    void onFreeBuy(CRSprite* button);
    void onFBLike(CRSprite*);
    void onRanking_B(CRSprite*);
    void onRankingArrow_B(CRSprite* button);
    void onCenterShow(CRSprite*);
    void onCenterLeader(CRSprite*);
    void onCenterAchieve(CRSprite*);
    void onMoveMenu_B(CRSprite* button);

    // --- panels (menu_map_home_panels.cpp) ---
    // The daily reset of the Infinite Duel plays and the video counters, on a new UTC day.
    static void initGlobalDayUtc();
    void initPlaneAni();
    void initOperatorScroll();
    // An invisible touch area at a canvas point (x from the left, y down); its holder's tag.
    int addAniButton(int z, SEL_CRButton press, SEL_CRButton release, eng::Vec2 point, eng::Rect touch);
    void initAdArrow();
    // The starter, lucky pack and event pack buttons, shown or hidden by the pack flags.
    void setPacks();
    // The like button, shown while the social network is signed in and its reward not taken.
    void setFaceBookLike();
    // Redraws the area ranking panel from the entries held for m_nArea.
    void updateRanking();
    // A game-service sign-in change: the panel closes on a sign-out.
    void changePlatformButton(bool signedIn);
    void showCenter();
    void hideCenter();
    void showDragCenter();
    void hideDragCenter();

    // --- state ---
    static inline std::uint8_t second_scene = 0;
    static inline std::uint8_t m_bCenterShow = 0;
    static inline int rankCnt = 0;

    OperatorInfo* m_pOperator = nullptr;  // owned by the save store
    int m_nFace = 0;
    std::string m_strCard;
    int m_nPlaneId = -1;
    int m_nArea = 0;
    int m_nLuckySec = 0;
    int m_nLuckyPack = 1;
    std::vector<AreaScore*> m_pAreaScores;
    int m_anAdArrow[2] = {};
    int m_anAdArrowPlays[2] = {};
    int m_nHomeArrow = 0;

    // Tags.
    int m_nMulti = 0, m_nMission = 0, m_nInfinite = 0;
    int m_nAchieve = 0, m_nMail = 0, m_nFriend = 0, m_nOption = 0, m_nLuckybox = 0, m_nDailyEvent = 0;
    int m_nNewAchieve = 0, m_nNewMail = 0;
    int m_nPlaneHolder = 0, m_nOperatorScroll = 0;
    int m_nLuckyLabel = 0;
    int m_nFirstPack = 0;  // starter; lucky pack, free ruby and event pack follow
    int m_nLike = 0;
    int m_nRanking = 0, m_nRankLeft = 0;  // the right arrow follows the left
    int m_nAreaLabel = 0, m_nRankLabel = 0, m_nNameLabel = 0, m_nScoreLabel = 0, m_nOfflineLabel = 0;
    int m_anCenter[5] = {};  // box, show, hide, leaderboard, achievements
    eng::Vec2 m_avCenterHome[5];
    int m_nFirstArea = 0;    // the plane's touch area; the operator's follows

  private:
    void openFirstEntry();
    void grantFirstGift();
    void addHomeArrow(int buttonTag);
    // The entry of rankCnt in the labels and the flag.
    void showRankEntry();
    void flipRanking();
    void removeAdArrow(int i);
    void addAdArrow(int i, int buttonTag, int direction, eng::Vec2 offset);
    void slideCenter(float dy, bool in);
    bool m_bSheets = false;
};
