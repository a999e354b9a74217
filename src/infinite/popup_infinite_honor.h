#pragma once
// The Infinite Duel's hall of fame (layer 12300), opened from the hub: the
// winner of every past day, one group of up to 50 days at a time, and over
// it the list of the groups (layer 31992). The winners live in the
// StoreManager's hall-of-fame list, which grows with every group read while
// the hall of fame is open and is emptied when it opens and closes. Engine
// thread only.
#include <vector>

#include "online/infinite_ranking.h"
#include "ui/menu_layer.h"

class PopupInfiniteHonor : public MenuLayer {
public:
    static constexpr int kLayerId = 12300;
    static constexpr int kRowPitch = 35;
    // Day numbers: players see day - kShownBase; groups of kGroupDays start at kFirstDay.
    static constexpr int kFirstDay = 17355, kShownBase = 17354, kGroupDays = 50;
    // The earliest previous day that has a group.
    static constexpr int kEarliestPrev = 17306;
    static constexpr float kWaitSeconds = 5;
    // The player's own wins and the "1st" mark.
    static constexpr eng::Color3B kOwnColour{80, 255, 245}, kFirstColour{247, 225, 110};

    using MenuLayer::init;
    bool init() override;
    ~PopupInfiniteHonor() override;
    void onEnterTransitionDidFinish() override;
    // Leaving the screen closes the hall of fame: its list goes with it.
    void onExit() override;
    void initInfiniteHonor();

    // Rebuilds the list from the StoreManager's winners in the range shown.
    void updateHonorScroll();
    // Shows the days from .. to (and their label).
    void changeTimes(int to, int from);
    // Opens the list of the groups.
    void onDropBox(CRSprite* sprite);
    // The list's callbacks; the rows take no touch.
    void pushItem(eng::Vec2) {}
    void createItem(eng::Node* row, int index);
    void destroyItem(eng::Node* row);
    void drawHonorScore(eng::Node* row, int index);

    int fromDay() const { return m_nFrom; }
    int toDay() const { return m_nTo; }
    int dropTag() const { return m_nDropTag; }
    int rangeLabel() const { return m_nRangeLabel; }
    const std::vector<InfiniteRanking*>& shown() const { return m_aList; }

    // The first day of the group holding day p (p at least kEarliestPrev).
    static int groupStart(int p) { return kFirstDay + kGroupDays * ((p - kFirstDay) / kGroupDays); }

private:
    int m_nFrom = 0, m_nTo = 0;
    int m_nDropTag = 0, m_nRangeLabel = 0;
    std::vector<InfiniteRanking*> m_aList;  // owned by the StoreManager, newest day first
    bool m_bBuilt = false;
};

// The groups of days, newest first; a pick shows that group in the hall of
// fame below, from memory when some of its winners are there already.
class PopupInfiniteHonorDay : public MenuLayer {
public:
    static constexpr int kLayerId = 31992;
    static constexpr int kRowPitch = PopupInfiniteHonor::kRowPitch;
    static constexpr float kRowHeight = 30;  // the touchable part of a row

    struct Group {
        int to, from;
        bool operator==(const Group&) const = default;
    };

    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void initInfiniteHonorDay();

    // Picks group index.
    void onDay(int index);
    void pushItem(eng::Vec2 p);
    void createItem(eng::Node* row, int index);
    void destroyItem(eng::Node* row);

    const std::vector<Group>& groups() const { return m_aGroups; }

private:
    // The hall of fame this list was opened over.
    PopupInfiniteHonor* honor() const;

    std::vector<Group> m_aGroups;
    bool m_bBuilt = false;
};
