#pragma once
// The plane detail popup (10031): one plane's picture, upgrade level with
// the ten level bonuses, its status gauges and shot style, and its lock.
#include "ui/menu_layer.h"

struct PlaneInfo;

class PopupShowPlane : public MenuLayer {
public:
    static constexpr int kId = 10031;
    using MenuLayer::init;
    // The plane shown; held by the owned list.
    bool init(PlaneInfo* plane);
    ~PopupShowPlane() override;
    void onEnterTransitionDidFinish() override;

    void onLock_B(CRSprite* sprite);
    void onClose(CRSprite* sprite);

    PlaneInfo* m_pPlane = nullptr;
    int m_nLockTag = 0, m_nLevelTag = 0, m_nLevelLabel = 0, m_nFirstBonus = 0;
    int m_nAttackTag = 0, m_nSpeedTag = 0, m_nStyleTag = 0;
    int m_nSheetId = -1;  // the id whose own sheet was loaded, -1 none
};
