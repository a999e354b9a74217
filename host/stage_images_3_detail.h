#pragma once
// What copy 3's generated stage holds, for the tests that play it: the
// enemy's values, the ship's shot record and where the records lie.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/stage_art.h"
#include "host/stage_background.h"
#include "host/stage_images.h"
#include "platform/base/files.h"
#include "support/arcade_image.h"
#include "support/seq_asm.h"

namespace stage3 {

inline constexpr int kStageBank3 = 1;  // the map's graphics bank and schedule entry
inline constexpr int kPictures = 32;
// The art's pictures end the run; the ones before show the ship.
inline constexpr int kArtFirst = kPictures - stage_art::kPictures;
// A bullet animates through the twelve pictures from its first: they lie
// apart from the pictures above, at the resource image's end.
inline constexpr int kBulletFrames3 = 12;
inline constexpr std::uint16_t kPictureCode = 0x0100;
inline constexpr std::size_t kShipRecordBytes = 216;
inline constexpr std::size_t kPodRecordBytes = 92;
inline constexpr int kPods = 4;
// The base sprite graphics: the art's tiles from code kPictureCode on.
inline constexpr std::size_t kBaseBytes = (kPictureCode + 16) * 128;
// The art's palettes, and the fixed block list that loads them with the map.
inline constexpr int kArtPalette3 = 16;
inline constexpr std::size_t kArtPaletteList3 = 0x42900;
inline constexpr std::size_t kResourceBytes = 0x42B00;  // past the fixed palette block lists
// Bank 1's stage image at the size of its graphics window (the map image:
// stage_background::MapGraphics).
inline constexpr std::size_t kStageBankBytes = 0xC15400 - 0x832900;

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
// Its first bullet flies while the shots do and passes the ship before the
// start's invincibility ends; the second comes after it.
inline constexpr int kFirstFireWait = 55;
inline constexpr int kFireWait = 150;  // frames before its second bullet
inline constexpr int kBattleEndWait = 240;  // frames from the death to the battle's end
inline constexpr int kStageEndWait = 30;

// The shot-down ship's wreck: sixteenths of a pixel a frame, to the right.
inline constexpr int kWreckSpeed = 16;

// The stage definition's auto-fire speed and the mission's target score.
inline constexpr int kAutoFireSpeed = 100;
inline constexpr int kMissionScore = 500;

struct Layout3 {
    platform::Bytes resource, sequence;
    std::size_t shipRecord = 0, shipTable = 0, enemyScript = 0;  // offsets in the sequence image
    std::string errors;  // the scripts' assembly errors; empty when they built
};

// The images while they are built, for the stage scripts written into them.
struct Build {
    testing_support::ArcadeImage res{testing_support::ArcadeWindow::Resource3};
    testing_support::ArcadeImage seq{testing_support::ArcadeWindow::Sequence3};
    std::size_t pictures = 0;  // the run of one-part pictures in the resource image
    std::size_t idle = 0;      // a script that ends at once
    std::size_t groundList = 0, topList = 0;  // the background's map lists in the sequence image
    Layout3 out;

    std::uint32_t picture(int i) const { return res.address(pictures + 12 * std::size_t(i)); }
    std::uint32_t art(stage_art::Picture p) const { return picture(kArtFirst + p); }
    std::size_t words16(std::initializer_list<std::uint16_t> w) {
        const std::size_t at = seq.append(2 * w.size(), 2);
        std::size_t k = at;
        for (std::uint16_t v : w) seq.put16(k, v), k += 2;
        return at;
    }
    // An 8-byte area entry: offset, chain flags, size, and the count of the
    // list in the first entry.
    std::size_t area(std::int16_t ox, std::int16_t oy, std::uint8_t flags, std::uint8_t w, std::uint8_t h,
                     std::uint8_t count = 1) {
        const std::size_t at = seq.append(8);
        seq.put16(at, std::uint16_t(ox));
        seq.put16(at + 2, std::uint16_t(oy));
        seq.data()[at + 4] = flags;
        seq.data()[at + 5] = w;
        seq.data()[at + 6] = count;
        seq.data()[at + 7] = h;
        return at;
    }
    // Assembles copy-3 script text at the end of the sequence image.
    std::size_t script(const std::string& text) {
        const std::size_t at = seq.append(0, 2);
        testing_support::SeqAsm a(seq, 3, at);
        a.text(text);
        seq.append(a.here() - at, 2);  // room for the words, then they go in
        a.finish();
        out.errors += a.errors();
        return at;
    }
};

inline std::string hex(std::uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%X", v);
    return b;
}

// Writes the stage's records and scripts and enters the schedule of bank
// kStageBank3 in the schedule table at `schedules`.
using StageScripts = void (*)(Build& b, std::size_t schedules);

// Builds the two images (before enciphering); the stage is the one enemy
// unless `stage` writes another.
Layout3 BuildImages3(StageScripts stage = nullptr);
// The stage definition's JSON text.
std::string Definition3();
// The images and banks of a build with the stage definition text beside them.
std::vector<GeneratedImage> StageImages3(Layout3 layout, const std::string& definition);
// The stage as a worst case for one frame, four players and every pool at
// its limit, for the whole-frame benchmark (stage_images_3_bench.cpp).
std::vector<GeneratedImage> StageImages3Bench();

}  // namespace stage3
