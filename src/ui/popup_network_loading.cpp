/*
 * Builds a one-line label inside a holder node, then lets a repeating timer change its text and
 * add up the elapsed time until the popup takes itself down. The tags stored while the label is
 * built are what each tick uses to find it again.
 */
#include "ui/popup_network_loading.h"

namespace {
constexpr const char* kTexts[] = {"loading.", "loading..", "loading..."};
constexpr int kDots = 3;
constexpr float kFontSize = 20;
constexpr LabelAlign kCentred = 0x5;
constexpr float kFilmTime = 0.24f;
constexpr std::uint8_t kFilmOpacity = 124;
}  // namespace

int PopupNetworkLoading::dotIndex = 0;

PopupNetworkLoading* PopupNetworkLoading::create() {
    return eng::createAutoreleased<PopupNetworkLoading>();
}

bool PopupNetworkLoading::init() {
    if (!MenuLayer::init(kLayerId, true)) return false;
    initOn();
    dotIndex = 0;
    m_fElapsed = 0;
    initNetworkLoading();
    return true;
}

void PopupNetworkLoading::initNetworkLoading() {
    m_nHolder = addNodeCenter(301, {320, 512});
    m_nLabel = addLabelCenter(kTexts[0], kFontSize, m_nHolder, kCentred, {0, 0}, {0, 0}, kCentred);
}

void PopupNetworkLoading::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    schedule([this](float dt) { setLoading(dt); }, kTick, "_network_loading");
    initOff();
    addFilm(kFilmTime, kFilmOpacity, 1);
}

void PopupNetworkLoading::setLoading(float dt) {
    // The label starts on entry 0, so the first tick shows entry 1, and after entry 2 the index
    // returns to 0.
    dotIndex = (dotIndex + 1) % kDots;
    changeLabelString(m_nHolder, m_nLabel, kTexts[dotIndex]);
    m_fElapsed += dt;
    if (m_fElapsed < kLife) return;
    unschedule("_network_loading");
    // Keeps the object alive to the end of this method, since the two removals below may drop the
    // last other reference.
    eng::RefPtr<PopupNetworkLoading> self(this);
    removePopup();
    removeFromParent();
}
