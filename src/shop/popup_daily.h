#pragma once
// The daily attendance reward (layer 31998): one reward a local day through
// an 18-day cycle of three weeks of six, granted when the popup is made, and
// the cycle's table shown week by week with today's stamp flying in. Opened
// by the home tab.
#include <cstdint>

#include "ui/menu_layer.h"

struct DailyEventData {
    std::int16_t day, week, slot, kind;  // kind: an item kind
    std::int32_t count;
};
inline constexpr int kDailyDays = 18;
// Row 0 the sentinel, rows 1..18 the days.
extern const DailyEventData g_aDailyEventData[kDailyDays + 1];

class PopupDaily : public MenuLayer {
public:
    static constexpr int kLayerId = 31998;
    static constexpr int kWeeks = 3, kSlots = 6;
    static constexpr int kTagFlying = 911;  // the flying stamp inside today's tile

    // This run's daily check is done; the no-clock toast was shown.
    static inline bool m_bShowed = false;
    static inline bool m_bMessageShowed = false;

    ~PopupDaily() override;
    using MenuLayer::init;
    // Fails only when today was claimed already and the check of this run was not done.
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void initDaily();
    // Draws the shown week anew.
    void showItems();
    void onStep(CRSprite* sprite);
    // The close: back to the popup below, or through the interstitial to the home.
    void onClose_P(CRSprite* sprite);

    int today() const { return m_nToday; }
    int shownWeek() const { return m_nWeek; }
    int claimState() const { return m_nClaim; }
    void setShownWeek(int week) { m_nWeek = week; }
    int tabTag(int week) const { return m_anTab[week - 1]; }
    int tileTag(int slot) const { return m_anTile[slot - 1]; }
    int stampTag(int slot) const { return m_anStamp[slot - 1]; }
    int frameTag() const { return m_nFrame; }

private:
    void removeItems();
    int m_nToday = 1, m_nWeek = 1, m_nClaim = 0;
    int m_anTab[kWeeks] = {}, m_anTile[kSlots] = {}, m_anStamp[kSlots] = {};
    int m_nFrame = 0;
    bool m_bSheets = false;
};
