#pragma once
// The Infinite Duel's previous day and own record (12400), opened from the
// hub. Page 0: the previous day's top list with the player's own row under
// it; page 1: the player's results of the last year, read the first time the
// page opens, and the registration's flag and name (with the button that
// edits a name registered without the social network).
#include <cstdint>
#include <string>

#include "ui/menu_layer.h"

struct InfiniteRanking;

class PopupInfiniteRankHistory : public MenuLayer {
public:
    static constexpr int kId = 12400;
    static constexpr int kRowPitch = 46;
    // Child tags: the flag and the name in the user info and in the own row,
    // the own row's rank and score.
    static constexpr int kTagFlag = 1002, kTagName = 1001, kTagOwnRank = 1003, kTagOwnScore = 1004,
                         kTagUserName = 1005;
    // The number shown for a day is the day less this.
    static constexpr std::int32_t kDayBase = 17354;

    ~PopupInfiniteRankHistory() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Leaving the screen empties both lists and drops the previous day's own entry.
    void onExit() override;

    // Rebuilds the list when page is the page shown.
    void updateHistoryScroll(int page);
    // The own row of page 0 from the previous day's own entry, with the local name and flag.
    void drawOwnerRankingInfo();
    void removeOwnerRankingInfo();
    // The user info's flag and name after a change of the registration.
    void changeUserInfo();
    void changeModeBtn();

    void onModeChange(CRSprite* sprite);
    void onUserInfoChange(CRSprite* sprite);
    void pushItem(eng::Vec2 point);
    void createItem(eng::Node* row, int r);
    void destroyItem(eng::Node* row);
    void drawTopHistoryScore(eng::Node* row, const InfiniteRanking* entry);
    void drawMyHistoryScore(eng::Node* row, const InfiniteRanking* entry);

    int page() const { return m_nPage; }
    int rows() const { return m_nRows; }
    int backTag() const { return m_nBack; }
    int headerLabel() const { return m_nHeader; }
    int pageButton(int m) const { return m_nPageButton + m; }
    int ownBoxTag() const { return m_nOwnBox; }
    // The change button, 0 for a social registration.
    int changeButtonTag() const { return m_nChange; }
    // The node holding the user info's flag and name.
    eng::Node* userInfoHolder() const;

private:
    void initRankHistory();
    void initUserInfo();
    void placeUserFlag();

    int m_nPage = 0;
    int m_nRows = 0;
    int m_nBack = 0, m_nHeader = 0, m_nPageButton = 0, m_nPageText = 0, m_nOwnBox = 0, m_nChange = 0;
    bool m_bSocial = false;
    bool m_bSheets = false;
};
