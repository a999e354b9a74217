/*
 * Starts a full-screen advertisement once the scene's enter transition has finished. When none
 * shows, the scene change is queued at once. Otherwise leave and the frame count in update compete
 * to end the wait, and m_bWaiting lets just one of them queue it.
 */
#include "ui/menu_interstitial.h"

#include "app/sound/sound.h"
#include "online/native_utils.h"
#include "platform/base/handover.h"

eng::Scene* MenuInterstitial::scene(int kind) {
    return sceneOf<MenuInterstitial>(kind);
}

bool MenuInterstitial::init(int kind) {
    if (!MenuLayer::init(kLayerId, true)) return false;
    m_nKind = kind;
    return true;
}

void MenuInterstitial::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    MusicInit();
    const bool shown = m_nKind == 0 ? NativeUtils::showInterstitialAd() : NativeUtils::showInHouseAd();
    if (!shown) return delayOnScene(kNoAd);
    m_bWaiting = true;
    m_nFrames = 0;
    scheduleUpdate();
}

void MenuInterstitial::update(float) {
    if (!m_bWaiting || ++m_nFrames < kGiveUpFrames) return;
    // The end was never reported: go on as if no advertisement had shown.
    m_bWaiting = false;
    unscheduleUpdate();
    delayOnScene(kNoAd);
}

void MenuInterstitial::leave() {
    if (!m_bWaiting) return;
    m_bWaiting = false;
    unscheduleUpdate();
    delayOnScene(kAfterAd);
}

void nativeLeaveInterstitial() {
    // The layer is looked up when the task runs, not when it is posted, so a scene replaced
    // meanwhile is left alone.
    platform::HandoverQueue::instance().post([] {
        if (auto* layer = dynamic_cast<MenuInterstitial*>(MenuLayer::getLayer())) layer->leave();
    });
}
