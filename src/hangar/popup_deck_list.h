#pragma once
// The plane list popup (10260): every owned plane in a two-column list under
// the level-group, lock and order switches; two taps on a free plane put it
// in use. The switches are static: they live for the process, are not saved,
// and the list views read them.
#include <array>
#include <cstdint>

#include "ui/menu_layer.h"

struct PlaneInfo;

class PopupDeckList : public MenuLayer {
public:
    static constexpr int kId = 10260;
    static constexpr int kRowPitch = 130, kCellWidth = 294;
    // Entries 0 to 2: nonzero shows planes of that level class (0 levels 1 to 9, 1 level 0, 2 level 10).
    static inline std::array<std::uint8_t, 3> m_baList{1, 1, 1};
    // Nonzero shows locked planes.
    static inline std::uint8_t m_nLock = 1;
    // Nonzero sorts by level highest first, zero lowest first.
    static inline std::uint8_t m_nUpgradeUpdown = 1;

    using MenuLayer::init;
    bool init() override;
    ~PopupDeckList() override;
    void onEnterTransitionDidFinish() override;

    void onGroup_B(CRSprite* sprite);
    void onLock_B(CRSprite* sprite);
    void onOrder_B(CRSprite* sprite);
    void onClose(CRSprite* sprite);
    // The list's callbacks (content units, y down from the top).
    void pushRow(eng::Vec2 p);
    void createRow(eng::Node* row, int i);
    void destroyRow(eng::Node* row);
    // The list rebuilt from the switches.
    void initList();

    PlaneInfo* m_pSelected = nullptr;  // touched once; held by the owned list
    int m_nCount = 0;
    int m_nFrameTag = 0, m_nGroupTag = 0, m_nLockTag = 0, m_nOrderTag = 0, m_nEmptyTag = 0, m_nEmptyLabel = 0;
    int m_nListTag = 0;

private:
    void drawCell(eng::Node* row, int entry, float x);
};
