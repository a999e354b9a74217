#pragma once
// A small "loading" box whose dots move every 0.1 s; it closes itself after
// 3 s.
#include "ui/menu_layer.h"

class PopupNetworkLoading : public MenuLayer {
public:
    static constexpr int kLayerId = 32010;
    static constexpr float kTick = 0.1f, kLife = 3;

    static PopupNetworkLoading* create();
    using MenuLayer::init;
    bool init() override;
    // The holder and its label again, without the layer's initialisation.
    void initNetworkLoading();
    void onEnterTransitionDidFinish() override;
    void setLoading(float dt);
    void onBackPressed() override {}

    int holderTag() const { return m_nHolder; }
    int labelTag() const { return m_nLabel; }
    // One index for every such box.
    static int dotIndex;

private:
    int m_nHolder = 0;
    int m_nLabel = 0;
    float m_fElapsed = 0;
};
