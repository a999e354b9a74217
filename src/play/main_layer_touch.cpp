// The in-play scene's touches: the move finger becomes player 1's touch
// target, the HUD's buttons and the extra-finger and double-tap options
// become the arcade's button bits.
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/core/game_manager.h"
#include "arcade/actv.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/key.h"
#include "arcade/player/player.h"
#include "platform/base/system.h"
#include "platform/engine/event.h"
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/step_data.h"

namespace {
constexpr std::uint16_t kPlayContinue = 0x04;
constexpr std::uint16_t kJikiNoCharge = 0x01 | 0x02 | 0x08;
constexpr int kStarNoBomb = 51;
constexpr int kStarNoCharge = 52;
constexpr int kAiGlide = 6;
constexpr std::int64_t kDoubleWindowMicros = 300000;
// A sentinel rather than a time: touchDouble tests for it before subtracting, since now -
// INT64_MIN would overflow.
constexpr std::int64_t kNoTime = INT64_MIN;
constexpr double kFix = 65536.0;

int star0() { return stepI8(step_at::kStar); }
bool glideMode() { return stepI8(step_at::kAi) == kAiGlide; }
bool controlled() { return (Player1->PlayFlags & kPlayBody) != 0; }
bool inside(const eng::Rect& r, const eng::Touch* t) { return r.containsPoint(t->getLocation()); }
std::int64_t uptime() { return GameManager::In()->getSystemUptimeMillis(); }

void bombGesture() {
    if (star0() == kStarNoBomb) return;
    IOKey[0] |= kIOKeyBomb;
    // A bomb also drops a charge shot that was asked for but not yet taken up, by clearing the
    // flag and the request pair below.
    Player1->JikiFlags &= std::uint16_t(~kJikiCharging_2_);
    ++Player1->ChargeHold;
    MainLayer::touchKey1wait = 0;
    MainLayer::touchKey1more = false;
}

// The charge shot may be asked for: none pending, the gauge at its first step.
bool chargeAllowed() {
    // ChargeValue is 16.16, so its whole part is compared: with a ChargeStep1 of 10, 9.99 is
    // refused and 10.0 passes. Testing touchKey1more as well refuses a second request until the
    // first one's flag is cleared.
    const PlayerRec* p = Player1;
    return MainLayer::touchKey1wait == 0 && !MainLayer::touchKey1more && !(p->JikiFlags & kJikiNoCharge) &&
           (p->ChargeValue >> 16) >= p->ChargeStep1 && p->JikiState != kJikiDown;
}

void chargeRequest() {
    if (star0() == kStarNoCharge || !chargeAllowed()) return;
    MainLayer::touchKey1more = true;
    MainLayer::touchKey1wait = 0;
}

// The gesture of an option value: 1 bomb, 2 charge shot, 3 tame.
void gesture(int action) {
    switch (action) {
    case 1: bombGesture(); break;
    case 2: chargeRequest(); break;
    case 3: IOKey[0] |= kIOKeySecond; break;
    default: break;
    }
}

void clampTarget(std::int32_t* target) {
    target[0] = std::clamp(target[0], std::int32_t(10 << 16), std::int32_t(213 << 16));
    target[1] = std::clamp(target[1], std::int32_t(24 << 16), std::int32_t(278 << 16));
}

// The glide's easing at b (0..2 over the glide): slow, fast, slow.
double smokeEase(double b) {
    return b < 1 ? 0.5 * std::pow(b, 1.7) : 1 - 0.5 * std::pow(2 - b, 1.7);
}
}  // namespace

void MainLayer::beginMove(eng::Touch* touch) {
    touchMove = touch->getId();
    touchBool = true;
    touchDist = 14;
    if (glideMode()) {
        touchSmokeBegin(touch);
    } else {
        // Drags add finger deltas to PartRef, so it has to start at the craft; a target left from
        // an earlier finger would pull the craft away at the first move.
        Player1->PartRef[0] = Player1->PosX;
        Player1->PartRef[1] = Player1->PosY;
    }
}

void MainLayer::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (touchPause) return;
    if (SystemMode == 0) {
        if (CreditCheck_2_(0, 0)) {
            IOKey[0] |= kIOKeyStart;
            IOKey[1] |= kIOKeyStart;
        } else {
            NowCredit1 = 3;
        }
        return;
    }
    if (NowGameMode_2_ == 3) IOKey[0] |= kIOKeyShot;
    if (NowGameMode_2_ != kModeGame) return;
    if (NowPause == 0 && controlled()) {
        auto* hud = dynamic_cast<MainInplay*>(getChildByTag(MainInplay::kTag));
        for (eng::Touch* t : touches) {
            bool button = false;
            if (star0() != kStarNoBomb && inside(rcBomb, t)) {
                if (hud && hud->showBomb()) touchBomb = t, button = true;
            } else if (star0() != kStarNoCharge && inside(rcCharge, t)) {
                if (hud && hud->showCharge()) touchCharge = t, button = true;
            } else if (inside(rcTame, t)) {
                if (hud && hud->showTame()) touchTame = t, button = true;
            }
            // With no steering finger held, a new finger steers even when it lands on a button,
            // and may hold that button as well. Only further fingers that miss the buttons run the
            // two-finger option.
            if (touchMove < 0) {
                beginMove(t);
                touchDouble();
            } else if (!button) {
                gesture(optionInfo.twoTap);
            }
        }
    } else if (!controlled() && (Player1->PlayFlags & kPlayContinue)) {
        IOKey[0] |= CreditCheck_2_(0, 1) ? kIOKeyStart : kIOKeyShot;
    }
}

void MainLayer::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (touchPause || SystemMode != 1 || NowGameMode_2_ != kModeGame || !controlled()) return;
    for (eng::Touch* t : touches) {
        if (t->getId() == touchMove) {
            touchMoveJiki(t);
        } else if (touchMove < 0) {
            // No finger is steering, as when the steering finger lifted while another stayed down,
            // so this moving finger takes over. In glide mode beginMove has already set up the
            // glide, and this first move adds nothing more.
            beginMove(t);
            if (!glideMode()) touchMoveJiki(t);
            touchDouble();
        }
        for (auto [held, rect] : {std::pair{&touchBomb, &rcBomb}, {&touchCharge, &rcCharge}, {&touchTame, &rcTame}}) {
            // Sliding off a button gives it up for good: sliding back in does not press it,
            // because the held pointer is already null when the finger lifts.
            if (*held == t && !inside(*rect, t)) {
                *held = nullptr;
                touchDoubleCount = 0;
            }
        }
    }
}

void MainLayer::onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (touchPause || SystemMode != 1) return;
    for (eng::Touch* t : touches) {
        if (t->getId() == touchMove) {
            // The last delta is applied before the finger is let go. Clearing touchLine makes the
            // next finger's target pass its line again before it is held there.
            if (controlled()) touchMoveJiki(t);
            touchMove = -1;
            touchLine = false;
            touchDouble();
        }
        if (t == touchBomb) {
            if (inside(rcBomb, t)) IOKey[0] |= kIOKeyBomb;
            touchBomb = nullptr;
            // Comes after touchDouble above, so two quick taps on the button do not add up to a
            // double tap by themselves.
            touchDoubleCount = 0;
        }
        if (t == touchCharge) {
            if (inside(rcCharge, t) && chargeAllowed()) {
                touchKey1more = true;
                touchKey1wait = 0;
            }
            touchCharge = nullptr;
            touchDoubleCount = 0;
        }
        if (t == touchTame) {
            if (inside(rcTame, t)) IOKey[0] |= kIOKeySecond;
            touchTame = nullptr;
            touchDoubleCount = 0;
        }
    }
}

// Called when a finger starts steering and when it lifts, so a double tap is four calls: down sets
// the count to 0, up makes it 1, down 2, and the second up finds 2 and runs the gesture. A gap of
// 300 ms or more between two calls starts the count over.
void MainLayer::touchDouble() {
    if (optionInfo.doubleTap == 0) return;
    // The monotonic clock: a wall clock set back would make any gap look quick.
    const std::int64_t now = platform::sys::monotonicMicros();
    const std::int64_t gap = touchDoubleTime == kNoTime ? -1 : now - touchDoubleTime;
    if (gap >= 0 && gap < kDoubleWindowMicros) {
        if (touchDoubleCount++ >= 2) {
            touchDoubleCount = 0;
            gesture(optionInfo.doubleTap);
        }
    } else {
        touchDoubleCount = 0;
    }
    touchDoubleTime = now;
}

void MainLayer::smokeEnd(eng::Vec2 location) {
    const float w = CZEMGrp::szWindow.width, h = CZEMGrp::szWindow.height * 0.667f;
    // Touches with y beyond two thirds of the window count as that limit, so the window maps to x
    // 74 to 150 and y 24 to 105: a touch at half the width gives x 112.
    const float ty = std::min(location.y, h);
    m_smokeEnd[0] = std::int32_t((76.0 * location.x / w + 74) * kFix);
    m_smokeEnd[1] = std::int32_t((81.0 * ty / h + 24) * kFix);
}

void MainLayer::touchSmokeBegin(eng::Touch* touch) {
    smokeEnd(touch->getLocation());
    m_smokeStart[0] = Player1->PosX;
    m_smokeStart[1] = Player1->PosY;
    const double dx = double(m_smokeEnd[0] - std::int64_t(m_smokeStart[0])) / kFix;
    const double dy = double(m_smokeEnd[1] - std::int64_t(m_smokeStart[1])) / kFix;
    const std::int64_t distance = std::int64_t(std::sqrt(dx * dx + dy * dy));
    // The glide averages 76 pixels a second over the distance cut to whole pixels: 38 pixels take
    // 500 ms, and less than one pixel gives a duration of 0.
    m_smokeDuration = distance * 1000 / 76;
    smokeLastMillis = uptime() + m_smokeDuration;
}

bool MainLayer::touchSmokeDelay() {
    const std::int64_t remaining = smokeLastMillis - uptime();
    // A glide of no length has nothing to ease along.
    if (remaining <= 0 || m_smokeDuration <= 0) return false;
    smokeStep(remaining);
    return true;
}

void MainLayer::smokeStep(std::int64_t remaining) {
    // b is twice the elapsed share of the glide. With 375 of 500 ms left it is 0.5, and smokeEase
    // gives about 0.15 of the way. The clamp keeps pow from a negative base, and a zero duration
    // goes straight to the end.
    const double b = m_smokeDuration > 0
                         ? std::clamp(2.0 * double(m_smokeDuration - remaining) / double(m_smokeDuration), 0.0, 2.0)
                         : 2.0;
    const double e = smokeEase(b);
    for (int i = 0; i < 2; ++i)
        Player1->PartRef[i] = m_smokeStart[i] + std::int32_t(e * double(m_smokeEnd[i] - std::int64_t(m_smokeStart[i])));
}

void MainLayer::touchMoveJiki(eng::Touch* touch) {
    PlayerRec* p = Player1;
    if (NowPause > 10 || (p->JikiFlags & kJikiFrozen)) return;
    touchBool = true;
    const eng::Size win = CZEMGrp::szWindow;
    if (glideMode()) {
        // The end point follows the finger while start and duration stay, so the path bends toward
        // the new spot without restarting the ease. Once the time is up, the target is the
        // finger's mapped point itself.
        smokeEnd(touch->getLocation());
        if (uptime() >= smokeLastMillis) {
            p->PartRef[0] = m_smokeEnd[0];
            p->PartRef[1] = m_smokeEnd[1];
        } else {
            smokeStep(smokeLastMillis - uptime());
        }
    } else {
        static constexpr double kSensitivity[5] = {1.1, 1.3, 1.5, 1.7, 1.9};
        const double s = kSensitivity[std::clamp<int>(optionInfo.sensitivity, 0, 4)];
        const float marginY = CZEMGrp::ptPlayMargin.y;
        const double f = (touch->getLocation().y - marginY) / (win.height - marginY);
        const eng::Vec2 d = touch->getDelta();
        p->PartRef[0] += std::int32_t(224.0 * kFix * s * d.x / win.width);
        p->PartRef[1] += std::int32_t(480.0 * kFix * s * d.y / win.height);
        // The line follows the finger's place in the play area: at a quarter of it, 80 + 30 = 110
        // pixels. The target is kept from falling below the line only after it has once passed it;
        // without that latch, a drag starting below would jump up to it.
        const std::int32_t line = std::int32_t(f * 320.0 * kFix) + 30 * 65536;
        if (!touchLine) {
            if (p->PartRef[1] > line) touchLine = true;
        } else if (p->PartRef[1] < line) {
            p->PartRef[1] = line;
        }
    }
    clampTarget(p->PartRef);
}
