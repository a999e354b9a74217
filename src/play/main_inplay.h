#pragma once
// The in-play HUD, the in-play root's child 20000: face, HP gauge, score,
// chain, stage, missions, charge gauges, the bomb, skill and tame buttons,
// the pause button, partner markers, shields, item marks and, in the
// Infinite Duel, the next rival to overtake. It reads the arcade state once
// a displayed frame and changes a label or picture only when its value
// changed.
//
//   main_inplay_build.cpp   construction, buttons, marks, pause entry
//   main_inplay_update.cpp  the per-frame refresh, end banners, count-down
//   main_inplay_items.cpp   chest marks, pick-up effects, the rival panel
#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/types.h"
#include "ui/menu_layer.h"

namespace eng {
class Sprite;
class ProgressTimer;
}  // namespace eng

class MainInplay : public MenuLayer {
public:
    static constexpr int kTag = 20000;
    static constexpr int kTagPause = 10071;  // the pause popup's id and z
    static constexpr int kTagHpGauge = 101;
    static constexpr int kTagMarkGauge = 1;
    static constexpr int kTagFlag = 1004;
    static constexpr int kTagRankAnim = 221;
    static constexpr int kActionFlash = 5012;
    static constexpr int kActionWave = 5021;
    static constexpr int kHpFirst = int(0x80000001u);

    ~MainInplay() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void onBackPressed() override;

    void initButton();
    void initMark();
    void onPause_B(CRSprite* button);
    // Whether the button takes a touch now (the scene's touch code asks).
    virtual bool showBomb();
    virtual bool showCharge();
    virtual bool showTame();
    // The 3-2-1 count-down after a resume.
    void showContinue();

    // Item marks: a chest over equipment item record `item` in picture set
    // `kind` (kept by the item record), its removal, a pick-up effect at an
    // arcade point.
    virtual eng::Sprite* addEquipItem(int item, int kind);
    virtual void removeEquipItem(eng::Sprite* sprite);
    virtual void addGotItem(int x, int y);

    // The rival panel (Infinite Duel).
    void setRank();
    void changeNextRank();
    void visibleNextRank(bool on);
    void showRankup();
    // The next rival index above index i; -1 past place 1.
    static int nextRankIndex(int i);

    // ---- state read by the pause popup and tests ----
    struct Mission {
        int bar = 0;           // bar tag; 0: slot not shown
        int shortLabel = 0;
        int progressLabel = 0;
        int icon = 0;
        int kind = 0;
        int value = 0;
        int target = 0;
        int clearMark = 0;
        bool cleared = false;
        int clearId = 0;  // of the kind, looked up once
    };
    struct Charge {
        int off = 0, on = 0;
        eng::Sprite* blink = nullptr;     // in the on container
        eng::ProgressTimer* bar = nullptr;  // in the off container
        eng::Rect rect;
    };
    const Mission& mission(int k) const { return m_mission[k]; }
    int missionFrame() const { return m_nMissionFrame; }
    int layoutIndex() const { return m_nLayout; }
    int bombButton() const { return m_nBombTag; }
    int skillButton() const { return m_nSkillTag; }
    int tameButton() const { return m_nTameTag; }
    int bombLabel() const { return m_nBombLabel; }
    int chargeLevel() const { return m_nChargeLevel; }
    int chargeStep() const { return m_nChargeStep; }
    const Charge& charge(int k) const { return m_charge[k]; }
    int stateBox() const { return m_nStateBox; }
    int scoreLabel() const { return m_nScoreLabel; }
    int chainLabel() const { return m_nChainLabel; }
    int stageLabel() const { return m_nStageLabel; }
    int shownScore() const { return m_nScore; }
    eng::ProgressTimer* hpGauge() const;
    int hitFlash() const { return m_nHitFlash; }
    bool bannerShown() const { return m_bBanner; }
    bool introPending() const { return m_bIntroPending; }
    eng::Sprite* marker(int i) const { return m_pMarker[i]; }
    eng::Sprite* shield(int i) const { return m_pShield[i]; }
    const std::vector<eng::RefPtr<eng::Sprite>>& items() const { return m_aItems; }
    int rivalIndex() const { return m_nRival; }
    int rankScoreBox() const { return m_nRankScore; }
    int rankFlagBox() const { return m_nRankFlag; }
    int rankNameBox() const { return m_nRankName; }
    int rankUpBox() const { return m_nRankUp; }
    int rankScoreLabel() const { return m_nRankScoreLabel; }
    int rankRankLabel() const { return m_nRankRankLabel; }
    int rankNameLabel() const { return m_nRankNameLabel; }
    bool rankUpRunning() const { return m_bRankUp; }

private:
    // build
    void buildState();
    void buildMissions();
    void buildCharges();
    void buildRival();
    void handRects();
    // update steps
    bool active() const { return m_bTouchOn; }
    void updateRival(int score);
    void updateMarkers();
    void updateShields();
    void updateItems();
    void updateMissions();
    void updateHp();
    void updateCharge();
    void updateBombPicture();
    void updateButtons();
    void updateEnd();
    void updateHit();
    void showGameOver();
    void showStageClear();
    void missionCleared(int k);
    void tickContinue();
    int proximity(bool skill) const;
    // The arcade point in HUD units.
    static eng::Vec2 arcadePoint(float x, float y);

    int m_nStateBox = 0, m_nFaceBox = 0, m_nHpBox = 0;
    int m_nScoreLabel = 0, m_nChainLabel = 0, m_nStageLabel = 0;
    int m_nScore = 0;
    int m_nChain = 0;
    int m_nHp = kHpFirst;
    int m_nMissionFrame = 0;
    Mission m_mission[3];
    bool m_bIntroPending = true;
    bool m_bBanner = false;
    bool m_bShown = false;
    int m_nHitFlash = 0;
    int m_nLayout = -1;
    int m_nBombTag = 0, m_nSkillTag = 0, m_nTameTag = 0;
    int m_nBombLabel = 0;
    int m_aBombCache[4] = {-1, -1, -1, -1};
    bool m_bSkillFixed = false;
    Charge m_charge[3];
    int m_aChargeT[5] = {};  // T1, T2, T3, T2 - T1, T3 - T2; T1..T3 0 until read
    bool m_bChargeRead = false;
    int m_nChargeLevel = -1, m_nChargeStep = -1;
    int m_nSkillLit = -1, m_nTameLit = -1;
    int m_nFailId = 0;  // of the main mission, looked up once
    // What the three action buttons last showed: visible (0, 1) and opacity; -1 none yet.
    int m_aButtonShown[3] = {-1, -1, -1};
    int m_aButtonOpacity[3] = {-1, -1, -1};
    void showButton(int i, int tag, bool on, int opacity);
    int m_nContinueTag = 0, m_nContinueCount = 0;
    eng::Sprite* m_pMarker[3] = {};
    int m_aMarkerWidth[3] = {-1, -1, -1};
    eng::Rect m_rcMarkGauge;
    eng::Sprite* m_pShield[4] = {};
    std::vector<eng::RefPtr<eng::Sprite>> m_aItems;

    // rival panel
    int m_nRankScore = 0, m_nRankFlag = 0, m_nRankName = 0, m_nRankUp = 0;
    int m_nRankScoreLabel = 0, m_nRankRankLabel = 0, m_nRankNameLabel = 0;
    int m_nRival = -1;
    int m_nRivalShownScore = -1;
    bool m_bRankUp = false;
    bool m_bNameRunning = true;
    int m_nRankRound = -1;
    eng::Vec2 m_ptNameHome;
};
