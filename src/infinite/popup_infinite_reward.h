#pragma once
// The Infinite Duel reward table (layer 12100), opened from the hub: what a
// day's place, top percentage and number of plays earn. It only shows the
// table; the rewards come as mails sent from outside the game.
#include <span>
#include <string>

#include "app/rules/endless.h"
#include "ui/menu_layer.h"

class PopupInfiniteReward : public MenuLayer {
public:
    static constexpr int kLayerId = 12100;
    // Rows 0..5 are the ranking rewards, 6 and 7 the participation rewards.
    static constexpr int kRankingRows = 6;

    using MenuLayer::init;
    // Over the balance table.
    bool init() override;
    // Over the eight rows of table; they must outlive the popup.
    bool init(std::span<const IfWarRewardRow, kIfWarRewardRows> table);
    ~PopupInfiniteReward() override;
    void onEnterTransitionDidFinish() override;
    void initInfiniteReward();

    // The condition text of a row: its place or top percentage in the
    // ranking section, else its number of plays.
    static std::string conditionText(const IfWarRewardRow& row, bool ranking);
    // The holder tag of row r's sprite (0 before the popup is built).
    int rowTag(int r) const { return r >= 0 && r < kIfWarRewardRows ? m_anRow[r] : 0; }

private:
    void drawRow(int r, bool ranking);

    const IfWarRewardRow* m_pTable = g_aIfWarRewardData;
    int m_anRow[kIfWarRewardRows] = {};
    bool m_bBuilt = false;
};
