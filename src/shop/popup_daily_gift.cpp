/*
 * Offers a limited number of reward videos with a cool-down between them. Stored user values hold
 * the count taken, the end of the cool-down and the reward marker, and the flag read by
 * loadVungleOn() says whether a tap may start a video. A tap starts both video and cool-down;
 * update() then runs the countdown each frame and raises the flag again when it ends.
 * updateVideo() redraws stamps and frame from the stored count, which this popup only reads.
 */
#include "shop/popup_daily_gift.h"

#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/core/video_values.h"
#include "app/text/text_utils.h"
#include "online/native_utils.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "save/save_manager.h"
#include "shop/small_popup.h"
#include "ui/popup_box.h"

namespace {
constexpr const char* kSheet = "ihd/71_video";
constexpr int kRewardZ = 601, kPlayZ = 602, kFrameZ = 610, kStampZ = 611;
constexpr int kNoteMessage = 217;
constexpr float kFadeIn = 0.45f, kFadeRate = 2.8f;
constexpr LabelAlign kCentred = 0x5;
constexpr const char* kPlayOn = "video_play_cash_on";
constexpr const char* kPlayOff = "video_play_cash_off";

// The count of videos taken today, held to the ten pictures (a damaged or
// cloud-loaded profile may hold anything).
int videosTaken() { return std::clamp(getNMS(userInfo[kUserVideoDayStep]), 0, PopupDailyGift::kVideos); }
}  // namespace

PopupDailyGift::~PopupDailyGift() {
    if (m_bSheet) unloadPList(kSheet);
}

bool PopupDailyGift::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    loadPList(kSheet);
    m_bSheet = true;
    return true;
}

void PopupDailyGift::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;  // built once
    m_bBuilt = true;
    scalePopup();
    Popping(4, true);
    addFilm(0, 124, 1);
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    initPopupDailyGift();
    // Started last, because each update uses the play button and the timer label made above.
    scheduleUpdate();
}

void PopupDailyGift::initPopupDailyGift() {
    addButtonCenter("video_btn_close", shop::kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    m_nBox = shop::addBoxFrame(this, "video_box");
    addSpriteCenter("video_title", shop::kButtonZ);
    addSpriteCenter("video_list_reward", kRewardZ);
    m_nPlay = addButtonCenter(kPlayOn, kPlayZ, nullptr, crButton(&PopupDailyGift::onVideoPlay_B));
    addLabelCenter(shop::messageText(kNoteMessage), 20, m_nBox, kCentred, eng::Vec2(0, 125), eng::Size::ZERO, kCentred);
    // The timer hangs on the play button, so the later label calls pass both tags.
    m_nTimer = addLabelCenter("00:00:00", 20, m_nPlay, kCentred, eng::Vec2(180, 0), eng::Size::ZERO, kCentred);
    updateVideo(false);
}

// Just the picture changes: the off button still takes taps, which onVideoPlay_B() drops by
// testing the flag.
void PopupDailyGift::showPlay(bool on) { changeSprite(m_nPlay, on ? kPlayOn : kPlayOff); }

void PopupDailyGift::onVideoPlay_B(CRSprite*) {
    if (loadVungleOn() == 0) return;
    // An offset of 0 is treated as having no server time, and the player gets a message instead of
    // a video.
    if (GameManager::In()->getServerClockOffset() == 0) {
        if (PopupBox* box = PopupBox::create(kNoServerTimeBox, 0)) addPopup(box, kIdBox);
        return;
    }
    // The flag and the cool-down are touched only after the call reports success; on failure the
    // player can try again at once.
    if (!NativeUtils::PlayVungle()) {
        if (PopupBox* box = PopupBox::create(kNoAdBox, 0)) addPopup(box, kIdBox);
        return;
    }
    // Numbered from 1: with no video taken yet the event is FreeReward1.
    GameManager::In()->adbrixRetention(strFormat("FreeReward%d", getNMS(userInfo[kUserVideoDayStep]) + 1));
    storeVungleOn(0);
    userInfo[kUserVideoReward] = kVideoRewardDaily;
    // The cool-down runs from the start of the video, not its end, and is saved as an absolute
    // time so that it holds across a restart.
    m_nCoolEnd = std::int32_t(GameManager::In()->getUtcSecond() + kCoolSeconds);
    setNMS(userInfo[kUserVideoCoolTime], m_nCoolEnd);
    SaveManager::In()->saveDataStruct();
}

void PopupDailyGift::updateVideo(bool animate) {
    // Traced: the completion step's redraw is read back by the callbacks' tests.
    platform::log(platform::LogLevel::Debug, "PopupDailyGift", "updateVideo %d", animate ? 1 : 0);
    m_nCoolEnd = getNMS(userInfo[kUserVideoCoolTime]);
    const int n = videosTaken();
    showPlay(loadVungleOn() != 0);
    if (m_nFrame) removeChildByTag(m_nFrame), m_nFrame = 0;
    for (int& tag : m_anStamp)
        if (tag) removeChildByTag(tag), tag = 0;
    // With 3 taken, pictures 0 to 2 are stamped and the frame marks picture 3; with all taken
    // there is no frame.
    if (n < kVideos) m_nFrame = addSpriteCenter(strKind("video_frame_00", n), kFrameZ);
    if (n == 0) return;
    for (int i = 0; i < n; ++i) m_anStamp[i] = addSpriteCenter(strKind("video_clear_00", i), kStampZ);
    if (!animate) return;
    eng::Node* last = getChildByTag(m_anStamp[n - 1]);
    if (!last) return;
    // Lets the opacity reach the stamp's child nodes as well, so that the whole stamp fades in.
    last->setCascadeOpacityEnabled(true);
    last->setOpacity(0);
    last->runAction(eng::Sequence::create(eng::EaseIn::create(eng::FadeIn::create(kFadeIn), kFadeRate),
                                          eng::CallFunc::create([] { shop::shakeScene(true); })));
}

void PopupDailyGift::update(float) { updateCoolTime(); }

void PopupDailyGift::updateCoolTime() {
    std::int64_t remaining = 0;
    // At the limit the button stays off and remaining stays 0, so no countdown is shown.
    if (getNMS(userInfo[kUserVideoDayStep]) > kVideos - 1) {
        storeVungleOn(0);
        showPlay(false);
    } else {
        // With the end at 1000 and the clock at 940, 60 seconds remain; time spent with the popup
        // closed counts too.
        remaining = std::int64_t(m_nCoolEnd) - GameManager::In()->getUtcSecond();
        if (remaining > 0) {
            storeVungleOn(0);
            showPlay(false);
        } else {
            // Saved only on the change: the popup's frames would write the profile each time.
            if (getNMS(userInfo[kUserVideoCoolTime]) != 0 || loadVungleOn() == 0) {
                // These two writes make the test above false on the next frame, so the profile is
                // not saved again. m_nCoolEnd can keep its old value, as it is no longer ahead of
                // the clock.
                setNMS(userInfo[kUserVideoCoolTime], 0);
                storeVungleOn(1);
                SaveManager::In()->saveDataStruct();
            }
            showPlay(true);
        }
    }
    const bool counting = loadVungleOn() == 0 && remaining > 0;
    changeLabelVisible(m_nPlay, m_nTimer, counting);
    if (counting) changeLabelString(m_nPlay, m_nTimer, intToTime(remaining, true));
}
