/*
 * Drives the arcade engine from the scene's frame clock. update() turns the frame time into one to
 * three engine steps, and each step() first runs doing(), which presses shot keys and moves the
 * ships, and then the engine's main loop. Player 1 travels toward a target held in PartRef under
 * the touch state shared through MainLayer, while partners are moved by their MovePartner
 * functions. draw() is separate and presents the result or the paused picture.
 */
#include "play/main_layer_game.h"

#include <cmath>
#include <numbers>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "arcade/actv.h"
#include "arcade/game/boot.h"
#include "arcade/game_state.h"
#include "arcade/iokey.h"
#include "arcade/math.h"
#include "arcade/now_frame.h"
#include "arcade/player/jiki_2.h"
#include "arcade/player/player.h"
#include "arcade/player/ship_rec.h"
#include "online/native_utils.h"
#include "play/main_layer.h"
#include "play/partner.h"
#include "play/video/display.h"
#include "save/step_data.h"

namespace {
constexpr int kNoDirection = 0xFFFF;
constexpr int kUserDifficult = 17;  // userInfo: the chosen difficulty
constexpr int kGameAutoFire = 4;    // gameInfo words 4..7: auto-fire periods in steps
constexpr int kAiGlide = 6;
constexpr int kAiFixedY = 4;
constexpr std::uint16_t kPauseNoMove = 10;
constexpr std::uint16_t kPauseNoInput = 29;

int aiKind(int player) { return stepI8(step_at::kAi + player); }

// Without gameInfo the period is 0, which autoFireStep() treats as a single shot.
int autoFirePeriod(int player) { return gameInfo ? gameInfo[kGameAutoFire + player] : 0; }

// The charge shot's hold in steps, from the ship record of the ship's copy;
// false for copy 3, whose ships have none, or a ship without its record.
bool chargeDelay(const PlayerRec* p, int& delay) {
    const std::uint8_t* rec = p->Copy == 2 ? p->ShipData2 : p->Copy == 4 ? p->ShipData4 : nullptr;
    if (!rec) return false;
    delay = ShipWord16(rec, p->Copy == 2 ? 28 : 72);
    return true;
}

// One auto-fire count; true when this step presses the shot key. A period of
// 0 fires once, -1 every step; a running burst makes the press wait.
bool autoFireStep(int& counter, int period, const PlayerRec* p) {
    // With period 4 the shot is due at counts 0, 4, 8 and so on. Period 0 is tested apart, which
    // also avoids a modulo by zero. If a burst is still running, the old count is put back so that
    // the same shot is due again on the next step instead of being lost.
    const int n = counter;
    counter = n + 1;
    const bool due = period == 0 ? n == 0 : n % period == 0;
    if (!due) return false;
    if (p->ShotTimer != 0) {
        counter = n;
        return false;
    }
    return true;
}

// The integer halves of the position clamped to the field, the fractions
// kept; a fixed height instead when fixedY is not negative.
void clampToField(PlayerRec* p, int fixedY) {
    auto clampInt = [](std::int32_t& v, int lo, int hi) {
        const std::int32_t i = v >> 16;
        const std::int32_t c = i < lo ? lo : i > hi ? hi : i;
        // The value is rebuilt in unsigned arithmetic so that a negative position does not disturb
        // the bits. An x of 214.5 becomes 213.5: the whole part is limited and the half remains.
        v = std::int32_t(std::uint32_t(c) << 16 | (std::uint32_t(v) & 0xFFFF));
    };
    clampInt(p->PosX, 10, 213);
    if (fixedY >= 0) {
        p->PosY = std::int32_t(std::uint32_t(fixedY) << 16 | (std::uint32_t(p->PosY) & 0xFFFF));
    } else {
        clampInt(p->PosY, 24, 278);
    }
}

}  // namespace

// Gives one of eight directions, 0 to 7, or kNoDirection without movement. A turn counts 255
// units, and adding 16 centres each 32-unit sector on its direction: +x gives 16 / 32 = 0, +y
// gives (63 + 16) / 32 = 2, and -y gives (-63 + 16 + 255) / 32 = 6.
int PlayerMoveDirection(double dx, double dy) {
    if (dx == 0 && dy == 0) return kNoDirection;
    const int v = int(std::atan2(dy, dx) * 180.0 / std::numbers::pi * 255.0 / 360.0);
    int u = v + 16;
    if (v < -16) u += 255;
    return u / 32;
}

int PartnerMoveDirection(std::int32_t dx, std::int32_t dy) {
    if (dx == 0 && dy == 0) return kNoDirection;
    // The angle's 0 lies along +y; swapped, it counts from +x like player 1's.
    int u = GetTrueAngle_2_(dy, dx) + 16;
    // Wraps the last half sector back to direction 0: an angle of 250 becomes 266, then 11, and 11
    // / 32 is 0.
    if (u > 255) u -= 255;
    return u / 32;
}

bool MainLayerPaused(const eng::Node* node) {
    // A node that is not running does not count as paused, and a null node leaves the decision to
    // touchPause alone.
    return MainLayer::touchPause || (node && node->isRunning() && node->isPaused());
}

bool MainLayerGame::init() {
    if (!eng::Node::init()) return false;
    for (int& c : autoFire) c = 0;
    carry = 0;
    m_bEntered = false;
    scheduleUpdate();
    return true;
}

void MainLayerGame::onEnterTransitionDidFinish() {
    eng::Node::onEnterTransitionDidFinish();
    m_bEntered = true;
}

void MainLayerGame::onExit() {
    eng::Node::onExit();
    m_bEntered = false;
}

void MainLayerGame::step() {
    doing();
    MainLoop_2_();
}

void MainLayerGame::update(float dt) {
    // The update is scheduled from init() on, so this flag keeps the engine from stepping while
    // the scene is still in transition.
    if (!m_bEntered) return;
    if (MainLayerPaused(this)) {
        // Repeated on each paused frame, so a finger or charge from before the pause does not
        // steer the ship afterwards.
        InitTouchValue();
        return;
    }
    // The first minutes of the first stage at the easy level stay at one
    // step a frame however slow the device is.
    const bool gentle = stepU16(step_at::kStage) == 1 && SystemTimer < 600 &&
                        (!userInfo || userInfo[kUserDifficult] == 0) && endlessMode == 0;
    if (!gentle) {
        // carry is the time the last frame's steps covered beyond its dt. A frame of 0.03 s with
        // carry 0 runs two steps and leaves 1/30 - 0.03 = 0.0033; a following frame of 0.027 s
        // then counts as 0.0237 and needs just one. Frames above 1/23 s run three steps.
        const float late = dt - carry;
        if (late > 1.0f / 23) {
            screenFrame |= kScreenNoDraw;
            step();
            step();
            carry = 0.05f - dt;
        } else if (late > 1.0f / 39) {
            screenFrame |= kScreenNoDraw;
            step();
            carry = 1.0f / 30 - dt;
        } else {
            carry = 1.0f / 60 - dt;
        }
    }
    // The catch-up steps run with the no-draw bit set; it must be cleared before the last step,
    // which is the one meant to be drawn.
    screenFrame &= std::uint16_t(~kScreenNoDraw);
    step();
}

void MainLayerGame::doing() {
    if (NowGameMode_2_ != kModeGame) {
        // A stage starts with a clean touch state, without a target step or charge left from the
        // stage before.
        if (NowGameMode_2_ == kModeStageInit) InitTouchValue();
    } else if (NowPause <= kPauseNoInput) {
        bool own = true;
        // After the stage's end in multiplayer the score is sent once, with multiAction as the
        // latch. Player 1 is then no longer controlled, but the partners keep moving.
        if (multiMode && StageEnd) {
            if (multiAction == 0) {
                NativeUtils::multiSendDone(getNMS(Player1->ScoreSlot));
                multiAction = 1;
            }
            own = false;
        }
        if (own && (Player1->PlayFlags & kPlayBody)) {
            shotKey();
            movePlayer1();
        }
        movePartners();
    }
    // Outside the mode and pause branches, so it goes on counting when no ship may move. The test
    // uses the count before the increment, so starting from 0 the first 60 steps send nothing.
    if (multiMode && multiAlive++ >= 60) NativeUtils::multiSendAlive();
}

void MainLayerGame::shotKey() {
    PlayerRec* p = Player1;
    // touchKey1wait runs through both phases of a charge shot. With a delay of 30, a request at 0
    // holds the shot key for 31 steps, then the value jumps to -30 and climbs back to 0. A ship
    // going down ends the hold early, and for a ship without a charge delay the hold is not ended
    // here.
    if (MainLayer::touchKey1wait < 0) ++MainLayer::touchKey1wait;
    if (MainLayer::touchKey1wait > 0 || MainLayer::touchKey1more) {
        const int before = MainLayer::touchKey1wait++;
        if (before < 0) return;  // a request during the cool-down waits for its end
        MainLayer::touchKey1more = false;
        IOKey[0] |= kIOKeyShot;
        int delay = 0;
        if (chargeDelay(p, delay) && (before >= delay || p->JikiState == kJikiDown)) MainLayer::touchKey1wait = -delay;
        return;
    }
    // In multiplayer a ship shaken by damage neither fires nor advances its auto-fire count.
    if (multiMode && p->DamageWobble > 0) return;
    if (autoFireStep(autoFire[0], autoFirePeriod(0), p)) IOKey[0] |= kIOKeyShot;
}

void MainLayerGame::movePlayer1() {
    PlayerRec* p = Player1;
    const int kind = aiKind(0);
    auto* layer = dynamic_cast<MainLayer*>(getParent());
    bool moving = MainLayer::touchBool;
    // The call has a side effect: it moves the target along the glide. The ship therefore keeps
    // moving after touchBool has been cleared, as long as the glide runs.
    if (kind == kAiGlide && layer && layer->touchSmokeDelay()) moving = true;
    if (!moving) {
        JikiDirect1_2_(kNoDirection);
        return;
    }
    int direction = kNoDirection;
    double d2 = 0;
    if (NowPause > kPauseNoMove || (p->JikiFlags & kJikiFrozen)) {
        // The target is pulled onto the ship while it may not move, so that it does not leap
        // toward an old target when released.
        p->PartRef[0] = p->PosX;
        p->PartRef[1] = p->PosY;
        MainLayer::touchDist = 14;
    } else {
        const double dx = double(p->PartRef[0]) - double(p->PosX);
        const double dy = double(p->PartRef[1]) - double(p->PosY);
        d2 = dx * dx + dy * dy;
        const double angle = std::atan2(dy, dx);
        const double reach = double(MainLayer::touchDist);
        // Positions are 16.16, so a squared distance carries a factor of 2 to the 32nd, which is
        // the constant here. The reach starts at 14 pixels and grows by 1 per step until the ship
        // catches the target and snaps onto it.
        if (d2 > reach * reach * 4294967296.0) {
            p->PosX += std::int32_t(std::cos(angle) * 65536.0 * reach);
            p->PosY += std::int32_t(std::sin(angle) * 65536.0 * reach);
            MainLayer::touchDist += 1;
            // Once the finger is lifted, this step is the last one; the ship does not travel the
            // rest of the way.
            if (MainLayer::touchMove < 0) MainLayer::touchBool = false;
        } else {
            p->PosX = p->PartRef[0];
            p->PosY = p->PartRef[1];
            MainLayer::touchBool = false;
            MainLayer::touchDist = 14;
        }
        direction = PlayerMoveDirection(dx, dy);
    }
    JikiDirect1_2_(direction);
    // Clamped after the move, because the target itself may lie outside the field.
    clampToField(p, kind == kAiFixedY ? 48 : -1);
    if (d2 != 0 && p->Copy == 3) PlayerPosHstRegist(p);
}

void MainLayerGame::movePartners() {
    const bool leaderControlled = (Player1->PlayFlags & kPlayBody) != 0;
    for (int i = 1; i < kPlayers; ++i) {
        PlayerRec* p = &Player[i];
        if (!(p->PlayFlags & kPlayBody)) continue;
        const int period = autoFirePeriod(i);
        if (p->DamageWobble > 0) {
            // During the wobble the count is held at half the period. With period 8 it stays at 4,
            // so four more steps pass after the wobble before the next shot.
            autoFire[i] = period >> 1;
        } else if (autoFireStep(autoFire[i], period, p) && leaderControlled) {
            IOKey[i] |= kIOKeyShot;
        }
        if (NowPause > kPauseNoMove || (p->JikiFlags & kJikiFrozen)) {
            JikiDirect2_2_(p, kNoDirection);
            continue;
        }
        const std::int32_t x0 = p->PosX, y0 = p->PosY;
        MovePartner[i](i);
        // The direction is read back from how far MovePartner moved the ship, before the clamp, so
        // a partner pushing against the edge still leans that way.
        const int direction = PartnerMoveDirection(p->PosX - x0, p->PosY - y0);
        JikiDirect2_2_(p, direction);
        clampToField(p, aiKind(i) == kAiFixedY ? 24 : -1);
        if (direction != kNoDirection && p->Copy == 3) PlayerPosHstRegist(p);
    }
}

void MainLayerGame::draw(eng::Renderer&, const eng::AffineTransform&, std::uint32_t) {
    // A paused scene is presented regardless of RealDrawing; otherwise nothing is shown while that
    // flag is off.
    if (MainLayerPaused(this)) {
        PauseUpdate();
    } else if (RealDrawing) {
        DisplayUpdate();
    }
}
