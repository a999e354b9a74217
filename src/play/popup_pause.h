#pragma once
// The pause popup, opened by the HUD at id and z 10071 with the three
// missions' values and targets and whether it is the stage's mission intro.
//
// The pause form shows the stage (or the Infinite Duel round) with the
// missions' progress or the day's top ranking, and offers resume, quit, the
// movement sensitivity and the button layout. The intro form presents the
// stage's missions, then an optional special-mission notice, and closes
// itself; in the Infinite Duel it is a short ready-and-go.
//
//   popup_pause.cpp        opening, the pause form, its buttons, the back key
//   popup_pause_intro.cpp  the intro forms
//   popup_pause_rank.cpp   the Infinite Duel's ranking list
#include <cstdint>
#include <string>

#include "ui/menu_layer.h"

struct InfiniteRanking;

class PopupPause : public MenuLayer {
public:
    static constexpr int kId = 10071;
    static constexpr int kGaugeFull = 450;
    static constexpr int kRowPitch = 38;
    static constexpr int kTagIntroAnim = 1005;
    static constexpr int kTagFlag = 101;
    static constexpr int kTagBar = 1;  // the bar inside its gauge box

    ~PopupPause() override;
    using MenuLayer::init;
    bool init(const int values[3], const int targets[3], bool intro);
    void onEnterTransitionDidFinish() override;
    void onBackPressed() override;

    void onResume_B(CRSprite* button);
    void onMenu_B(CRSprite* button);
    void onSensitivity_B(CRSprite* button);
    void onButton_B(CRSprite* button);
    void onSkip_B(CRSprite* button);

    // The gauge's width for value v of target t, 0 to 450.
    static int gaugeWidth(int v, int t);
    // The rank as the list shows it: a top percentage, a place, or empty.
    static std::string rankText(std::int32_t rank);
    // Where the ranking list rests after a touch: offset (in the bounds) cut
    // to whole rows scrolled from the list's top offset, unless noBack.
    static eng::Vec2 restOnRow(eng::Vec2 offset, float top);

    // Ranking list callbacks.
    void pushItem(eng::Vec2 point);
    void createItem(eng::Node* row, int r);
    void destroyItem(eng::Node* row);
    void drawTopRankingInfo(eng::Node* row, const InfiniteRanking* entry);

    int values[3] = {};
    int targets[3] = {};
    bool intro = false;

    // ---- state read by tests ----
    struct Row {
        int textBox = 0, missionBox = 0, gaugeBox = 0;
        int width = -1;  // of the bar; -1 no gauge
        int label = 0;   // in the gauge box
    };
    int introState() const { return m_nState; }
    int presented() const { return m_nPresented; }
    int box(int i) const { return m_aBox[i]; }
    int animNode() const { return m_nAnimNode; }
    int noticeNode() const { return m_nNotice; }
    int sensitivityButton() const { return m_nSensitivity; }
    int layoutButton() const { return m_nLayout; }
    int rankRows() const { return m_nRows; }
    const Row& row(int i) const { return m_aRow[i]; }
    // The pad picture of a button layout.
    static const char* padPicture(int layout);

private:
    void initPause();
    void initIfRank();
    void buildPauseForm(const char* box, int number);
    void buildMissionRows();
    void initRaking();
    void buildIntro();
    void buildInfiniteIntro();
    void setSkipMission();
    void setSpecialMission();
    void closeIntro();
    eng::Node* introAnimation() const;

    bool m_bLoaded = false;
    bool m_bClosed = false;
    int m_nState = 0;
    int m_nPresented = 0;
    int m_aBox[3] = {};  // the presented boxes' tags, 0 past the last
    int m_nAnimNode = 0;
    int m_nNotice = 0;
    int m_nSensitivity = 0, m_nLayout = 0;
    int m_nRows = 0;
    Row m_aRow[3];
};
