#pragma once
// The world map's result tab (child 2081), shown when a stage ends: the
// failure view, or the result view with the play's stars, missions and
// scores and then the reward sequence (the stage's fixed rewards and one per
// chest collected). The sequence ends with the area ranking, the lucky-pack
// offer and the buttons that lead back to the map or to the next stage.
//
//   menu_map_result.cpp          the views, the end of the sequence, routes, share
//   menu_map_result_rewards.cpp  the reward list, its timeline, the skip, the chest table
#include <cstdint>

#include "ui/menu_layer.h"

namespace eng {
class Node;
}  // namespace eng

// One row of the chest table: a per-mille weight, the amount and the item kind.
struct ChestRate {
    std::int16_t weight;
    std::uint16_t amount;
    std::int8_t kind;
    std::int8_t reserved;
};
inline constexpr int kChestRateRows = 45;
inline constexpr int kChestKinds = 16;
extern const ChestRate g_aChestRate[kChestRateRows];
// The first row of chest kinds 1 to 16.
extern const std::int8_t g_anChestIndexFromKind[kChestKinds];
// The row a draw r (0..999) gives for a chest kind; null for a kind outside 1..16.
const ChestRate* chestRowFor(int kind, int r);

class MenuMapResult : public MenuLayer {
public:
    static constexpr int kTag = 2081;
    static constexpr int kFixedSlots = 3, kChestSlots = 8, kPairs = kFixedSlots + kChestSlots;
    static constexpr int kTagChestOpen = 901;  // + chest: the opening animation's node

    // Set by whoever opens a ranking popup over the tab: the lucky-pack
    // offer follows when it closes.
    static std::uint8_t updateSignal;

    ~MenuMapResult() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onBackPressed() override;
    void postPopup() override;

    // --- buttons ---
    void onNext_P(CRSprite* sprite);
    void onTryAgain_P(CRSprite* sprite);
    void onExit_P(CRSprite* sprite);
    void onSkip(CRSprite* sprite);
    void onShowOff_P(CRSprite* sprite);
    void onFreeBuy(CRSprite* sprite);
    void onUpgradeOper(CRSprite* sprite);
    void onUpgradePlane(CRSprite* sprite);
    void onMission_P(CRSprite*) {}

    // After a successful share of the stage result: its reward once.
    void afterShowOff();
    // Shares the stage result through the social bridge.
    static void changeShowOff();

    // The end of the sequence: the area ranking, then the buttons. Runs once per result.
    void showRankingPopup();
    void showLuckyPack();
    // The reward sequence after the star animation (menu_map_result_rewards.cpp).
    void initResultItem(bool success, bool firstClear, bool firstStars);
    void resultAnimSkip();

    // The current value of a mission kind in the finished play.
    static std::int32_t resultstarValue(int kind);

    // --- what the tab shows (for the tests) ---
    struct Pair {
        int kind = -1, amount = -1;
    };
    bool failed() const { return m_bFailView; }
    bool ended() const { return m_bEnded; }
    const Pair& pair(int i) const { return m_aPairs[i]; }
    int lastGranted() const { return m_nLastGranted; }
    bool granted(int i) const { return m_abGranted[i]; }
    int rewardCount() const { return m_nRewardCount; }
    float delay() const { return m_fDelay; }
    int boxTag(int i) const { return m_anBox[i]; }
    int captionTag(int i) const { return m_anCaption[i]; }
    int chestExtensionTag() const { return m_nChestAdd; }
    int closeTag() const { return m_nClose; }
    int shareTag() const { return m_nShare; }
    int shareBadgeTag() const { return m_nShareBadge; }
    int nextTag() const { return m_nNext; }
    int tryAgainTag() const { return m_nTryAgain; }
    int freeRubyTag() const { return m_nFreeRuby; }
    int skipTag() const { return m_nSkip; }
    int starAnimationTag() const { return m_nStarAnim; }
    int bestBadgeTag() const { return m_nBest; }

private:
    void initResult();
    void initFail();
    void initClear();
    void showStars();
    void showBest();
    void reviewPrompt();
    // The stars of the current mode.
    int stars() const;
    int stageIndex() const;
    // Leaves through the interstitial to a scene, when ads are due.
    bool throughAd(int scene);
    void showTab(int tab);

    // The reward timeline (menu_map_result_rewards.cpp).
    void addFixedSlot(int i, const char* box, const char* caption, bool captionShown, int kind, int amount);
    void addChest(int i, int j);
    void grant(int i);
    void openChest(int i);

    bool m_bSuccess = false;
    bool m_bFailView = false;
    bool m_bEnded = false;
    int m_nOldBest = 0;
    float m_fDelay = 0;
    int m_nRewardCount = 0;
    int m_nChests = 0;
    Pair m_aPairs[kPairs];
    int m_nLastGranted = -1;
    // Each pair's grant: a chest that opens quickly can be granted before a
    // fixed slot's fade has ended, so the last index alone does not tell
    // what a skip still owes.
    bool m_abGranted[kPairs] = {};
    int m_anBox[kPairs] = {};
    int m_anCaption[kFixedSlots] = {};
    int m_nChestAdd = 0;
    int m_nClose = 0, m_nShare = 0, m_nShareBadge = 0, m_nNext = 0, m_nTryAgain = 0, m_nFreeRuby = 0, m_nSkip = 0;
    int m_nStarAnim = 0, m_nBest = 0;
};
