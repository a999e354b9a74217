#pragma once
// The modal wait box shown while a cloud save or load runs. It cannot be
// closed; the next popup that opens takes its place. Should the cloud answer
// never come, box 0x2101 (message 1, which ends the network wait) takes its
// place after kGiveUpFrames frames, so the game is never locked.
#include "ui/menu_layer.h"

class PopupFlex : public MenuLayer {
public:
    static constexpr int kGiveUpFrames = 1800;
    static constexpr int kGiveUpBox = 0x2101;
    static constexpr const char* kSheet = "ihd/41_popup";

    ~PopupFlex() override;
    static PopupFlex* create(bool flag);
    using MenuLayer::init;
    // Closing from the start; the flag is kept and not used.
    virtual bool init(bool flag);
    bool flag() const { return m_bFlag; }
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    // The back key cannot close it.
    void onBackPressed() override {}

private:
    bool m_bFlag = false;
    bool m_bSheet = false;
    int m_nFrames = 0;
};
