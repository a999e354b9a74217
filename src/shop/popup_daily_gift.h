#pragma once
// The video gifts (layer 31972): up to ten rewarded videos a day, 180 s
// apart; the ten rewards in one picture, the taken ones stamped, the next one
// framed and the cool time counted down. The reward itself is granted by the
// rewarded-video completion step, which redraws the popup on top.
#include <cstdint>

#include "ui/menu_layer.h"

class PopupDailyGift : public MenuLayer {
public:
    static constexpr int kLayerId = 31972;
    static constexpr int kOpenZ = 31998;  // where the home and result tabs open it
    static constexpr int kVideos = 10;
    static constexpr int kCoolSeconds = 180;
    static constexpr int kNoServerTimeBox = 16674, kNoAdBox = 16673;

    ~PopupDailyGift() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void initPopupDailyGift();
    void onVideoPlay_B(CRSprite* sprite);
    // Redraws the frame and the stamps; animated, the last stamp fades in and the scene shakes.
    void updateVideo(bool animate);
    void update(float dt) override;
    void updateCoolTime();

    int playTag() const { return m_nPlay; }
    int frameTag() const { return m_nFrame; }
    int stampTag(int i) const { return m_anStamp[i]; }
    int timerTag() const { return m_nTimer; }
    std::int32_t coolEnd() const { return m_nCoolEnd; }

private:
    void showPlay(bool on);
    std::int32_t m_nCoolEnd = 0;
    int m_nPlay = 0, m_nTimer = 0, m_nFrame = 0, m_nBox = 0;
    int m_anStamp[kVideos] = {};
    bool m_bSheet = false, m_bBuilt = false;
};
