#pragma once
// What copy 3's generated stage holds, for the tests that play it: the
// enemy's values, the ship's shot record and where the records lie.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/files.h"

namespace stage3 {

inline constexpr int kStageBank3 = 1;  // the map's graphics bank and schedule entry
inline constexpr int kPictures = 32;
inline constexpr std::uint16_t kPictureCode = 0x0100;
inline constexpr std::size_t kShipRecordBytes = 216;
inline constexpr std::size_t kPodRecordBytes = 92;
inline constexpr int kPods = 4;
inline constexpr std::size_t kBaseBytes = 256;
inline constexpr std::size_t kResourceBytes = 0x42B00;  // past the fixed palette block lists
// Bank 1's stage and map images at the sizes of their graphics windows.
inline constexpr std::size_t kStageBankBytes = 0xC15400 - 0x832900;
inline constexpr std::size_t kMapBankBytes = 0x30FA900 - 0x2F12D00;

// Gauge thresholds of every ship, enemy defence, kill factor, invincibility.
inline constexpr std::int32_t kGauge[3] = {120, 200, 360};
inline constexpr std::int32_t kDefence = 1024;
inline constexpr std::int32_t kKillMul = 3;
inline constexpr std::int32_t kInvincible = 0;  // + 180 frames at the start
inline constexpr std::int32_t kItemLines[8] = {160, 170, 180, 190, 200, 210, 220, 230};

// Shots of every power: two a volley, at most kMostMain standing.
inline constexpr int kShotsAVolley = 2;
inline constexpr int kMostMain = 6;
inline constexpr int kShotPhases = 3;
inline constexpr std::uint32_t kShotSpeed = 8;
inline constexpr std::int32_t kShotPower = 0x10000;

// The enemy.
inline constexpr int kEnemyX = 112;
inline constexpr int kEnemyY = 240;
inline constexpr std::uint16_t kEnemyHp = 6;
inline constexpr std::uint16_t kEnemyPoints = 1000;
inline constexpr int kFireWait = 150;  // frames before its bullet, past the start's invincibility
inline constexpr int kBattleEndWait = 240;  // frames from the death to the battle's end
inline constexpr int kStageEndWait = 30;

// The stage definition's auto-fire speed and the mission's target score.
inline constexpr int kAutoFireSpeed = 100;
inline constexpr int kMissionScore = 500;

struct Layout3 {
    platform::Bytes resource, sequence;
    std::size_t shipRecord = 0, shipTable = 0, enemyScript = 0;  // offsets in the sequence image
    std::string errors;  // the scripts' assembly errors; empty when they built
};

// Builds the two images (before enciphering).
Layout3 BuildImages3();

}  // namespace stage3
