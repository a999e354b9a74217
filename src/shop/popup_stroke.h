#pragma once
// The achievements list (layer 10051): per chain its first tier not claimed,
// claimable or in progress, and the claimed tiers at the bottom; a claim
// pays the tier's reward. Opened from the map's home and stage-map tabs; the
// tutorial points at its first row. Engine thread only.
#include "ui/menu_layer.h"

class PopupStroke : public MenuLayer {
public:
    static constexpr int kLayerId = 10051;
    // Children of a row, by tag.
    static constexpr int kTagText = 1, kTagProgress = 2, kTagIcon = 3, kTagAmount = 4, kTagState = 5;
    static constexpr int kTagArrow = 32768;

    ~PopupStroke() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void initStroke();
    void initStrokeScroll();
    // Recomputes the rows' states and their order on the list; the rows shown.
    static int calcStrokeData();

    // The list's callbacks: a tap in content units (y down from the top), a
    // row coming into view, a row leaving it.
    void pushItem(eng::Vec2 p);
    void createItem(eng::Node* row, int index);
    void destroyItem(eng::Node* row);

    // The tutorial's arrow on the first row, and its move to the home button.
    void setArrow();
    void clearArrow();

    // An operator's name text and grade letter; null for none.
    static const char* getOperatorName(int id);
    static const char* getOperatorGrade(int id);

    int rows() const { return m_nRows; }
    int homeTag() const { return m_nHomeTag; }

private:
    int m_nRows = 0;
    int m_nHomeTag = 0;
    bool m_bSheets = false;
};
