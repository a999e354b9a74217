// Copy 3's generated stage: the resource and sequence images its boot and
// stage set-up read, written big-endian as the packaged images are (the
// boot's byte-order passes turn them), and the stage definition that plays
// bank 1 of them. Every ship entry names the one ship record; the stage
// script starts the background's two layers and one enemy in front of
// player 1.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/stage_images.h"
#include "host/stage_images_3_detail.h"
#include "host/stage_art.h"
#include "support/arcade_image.h"

namespace {

using testing_support::ArcadeImage;
using namespace stage3;

constexpr std::uint32_t kOne = 0x10000;

// Sequence directory entries (in their order).
enum Dir { kKnj, kMinFnt, kCst, kJik, kJsht, kOpt, kOsht, kSys, kSubAnm, kSeqStg, kSeqDem, kSeqDeb, kTst, kTstBgs };

// System-graphics entries the stage touches.
constexpr int kSysEntries = 101;  // through byte 400, read by a script function
constexpr int kSysBulletPictures = 23;  // + bullet class
constexpr int kSysPowerPicture = 33, kSysBombPicture = 34, kSysMedalPicture = 45;
constexpr int kSysItemBoxes[] = {57, 58, 59};
constexpr int kSysBulletBoxes = 60;  // 60..69
constexpr int kSysColourList = 77, kSysDebris = 78, kSysDamageScript = 79;
constexpr int kEffectEntries = 408;

// The pictures: one-part patterns of one 16 x 16 tile at (-8, -8),
// big-endian as the resource pass expects them; the last ones are the art's
// pictures in their own palettes, the others show the ship (its poses count
// on from its first picture).
void pictures(Build& b) {
    b.pictures = b.res.append(12 * kPictures);
    for (int i = 0; i < kPictures; ++i) {
        const std::size_t at = b.pictures + 12 * std::size_t(i);
        const auto art = stage_art::Picture(i >= kArtFirst ? i - kArtFirst : stage_art::kShip);
        b.res.put16(at, std::uint16_t(-8 & 0x3FF));
        b.res.put16(at + 2, std::uint16_t((1 << 10) | (-8 & 0x3FF)));
        b.res.data()[at + 8] = std::uint8_t(kArtPalette3 + stage_art::BankOf(art));
        b.res.put16(at + 10, std::uint16_t(kPictureCode + art));
    }
}

// A bullet's frames, every one the round bullet, at the resource image's
// end: the system graphics' bullet entries point at the first. They lie
// outside the picture table (a longer table shows in copy 2's play), so the
// resource pass does not turn them: they are written in the host's order,
// as the engine reads them after the pass.
void bulletPictures(Build& b, std::size_t sys) {
    const std::size_t first = b.res.append(12 * kBulletFrames3);
    const auto put = [&](std::size_t at, std::uint16_t v) { std::memcpy(b.res.data() + at, &v, sizeof v); };
    for (int i = 0; i < kBulletFrames3; ++i) {
        const std::size_t at = first + 12 * std::size_t(i);
        put(at, std::uint16_t(-8 & 0x3FF));
        put(at + 2, std::uint16_t((1 << 10) | (-8 & 0x3FF)));
        b.res.data()[at + 8] = std::uint8_t(kArtPalette3 + stage_art::BankOf(stage_art::kBullet));
        put(at + 10, std::uint16_t(kPictureCode + stage_art::kBullet));
    }
    for (int cls = 0; cls < 10; ++cls)
        b.seq.put32(sys + 4 * std::size_t(kSysBulletPictures + cls), b.res.address(first));
}

// The art's palettes, loaded with the map's palette blocks from palette
// kArtPalette3 on; the colour blocks lie past the fixed lists.
void palettes(Build& b) {
    const platform::Bytes banks = stage_art::PaletteBytes(3);
    const std::size_t colours = b.res.append(banks.size());
    std::copy(banks.begin(), banks.end(), b.res.data() + colours);
    for (std::size_t k = 0; k < stage_art::kBanks; ++k) b.res.putAddress(kArtPaletteList3 + 4 * k, colours + 64 * k);
}

void constants(Build& b, std::size_t at) {
    auto put = [&](int n, std::int32_t v) { b.seq.put32(at + 4 * std::size_t(n), std::uint32_t(v)); };
    for (int s = 0; s < 6; ++s) put(3 * s, kGauge[0]), put(3 * s + 1, kGauge[1]), put(3 * s + 2, kGauge[2]);
    put(19, 0);  // defence never steps down
    for (int i = 0; i < 25; ++i) put(20 + i, kDefence);
    put(45, kKillMul);
    put(46, kInvincible);
    put(60, 8 * std::int32_t(kOne));  // bullet speed cap
    for (int i = 0; i < 8; ++i) put(61 + i, kItemLines[i]);
    for (int i = 0; i < 80; ++i) put(70 + i, std::int32_t(kOne));  // bullet speed factors
}

void ship(Build& b, std::size_t rec) {
    ArcadeImage& s = b.seq;
    const std::int32_t speeds[4] = {2 * std::int32_t(kOne), 3 * std::int32_t(kOne), 3 * std::int32_t(kOne) / 2,
                                    std::int32_t(kOne)};
    for (int i = 0; i < 4; ++i) {
        s.put32(rec + 4 * std::size_t(i), std::uint32_t(speeds[i]));       // normal
        s.put32(rec + 16 + 4 * std::size_t(i), kOne);                     // bombing
        s.put32(rec + 32 + 4 * std::size_t(i), kOne);
        s.put32(rec + 48 + 4 * std::size_t(i), 4 * kOne);                 // charging
    }
    for (std::size_t list : {64u, 68u}) s.put32(rec + list, b.picture(0));  // poses, leaving: all the ship
    s.putAddress(rec + 72, b.area(-2, -2, 0x06, 4, 4));  // damage and body
    const std::int16_t words[][2] = {
        {76, 4},    {78, 0x0106}, {80, 30},   {84, 0},    {86, 0},    {88, 0},    {90, 0},    {92, 7},
        {94, 9},    {100, 0x40},  {102, 0x80}, {104, 0x100}, {110, 2}, {112, 2}, {114, 3},   {116, 8},
        {118, 1},   {120, 2},     {122, 2},   {124, 3},   {126, 2},   {128, 3},   {130, 3},   {132, 3},
        {134, 2},   {136, 2},     {138, 2},   {140, 8},   {142, 216}, {144, 16},  {146, 300},
    };
    for (const auto& w : words) s.put16(rec + std::size_t(w[0]), std::uint16_t(w[1]));
    s.put32(rec + 96, 5);  // pods' interval
    for (std::size_t at : {148u, 152u, 156u, 160u}) s.putAddress(rec + at, b.idle);
    // Shot down, the wreck drifts to the right for half a second.
    const std::string wreck =
        "AngleCode 64\nSpeedCode " + std::to_string(kWreckSpeed) + "\nwait 30\nEndCode\n";
    s.putAddress(rec + 164, b.script(wreck));
    for (std::size_t at = 168; at < kShipRecordBytes; at += 4) s.put32(rec + at, b.picture(0));
}

// Shots: two a volley from (-4, 10) and (4, 10) straight up.
void shots(Build& b, std::size_t table) {
    ArcadeImage& s = b.seq;
    const std::size_t rect = s.append(8);
    s.put16(rect, std::uint16_t(-2));
    s.put16(rect + 2, std::uint16_t(-3));
    s.data()[rect + 5] = 4;
    s.data()[rect + 6] = 1;
    s.data()[rect + 7] = 6;
    const std::size_t spawn = s.append(20 * kShotsAVolley);
    for (int k = 0; k < kShotsAVolley; ++k) {
        const std::size_t at = spawn + 20 * std::size_t(k);
        s.put32(at, b.art(stage_art::kShot));
        s.putAddress(at + 4, rect);
        s.put32(at + 8, kShotSpeed * kOne);
        s.put16(at + 12, 0);
        s.put16(at + 14, std::uint16_t(k * 8 - 4));
        s.put16(at + 16, 10);
    }
    const std::size_t powers = s.append(4 * 20);
    for (int l = 0; l < 4; ++l) {
        const std::size_t at = powers + 20 * std::size_t(l);
        s.putAddress(at, spawn);
        s.put32(at + 4, kShotPower);
        s.put16(at + 8, kShotsAVolley);
        s.put16(at + 10, kMostMain);
        s.put16(at + 12, 8);
        s.put16(at + 14, 2);
        s.put16(at + 16, kShotPhases);
    }
    for (int i = 0; i < 6; ++i) s.putAddress(table + 4 * std::size_t(i), powers);
}

// The pods of ships 1..5 (one record for all): four, in formation at
// (10k, -5k) and spread to (20k, 30k) for pod k = 1..4; the pods' shots: one
// a pod from its own spawn record, at most four standing.
void pods(Build& b, std::size_t podTable, std::size_t shotTable) {
    ArcadeImage& s = b.seq;
    const std::size_t dat = s.append(kPodRecordBytes);
    for (std::size_t list : {0u, 4u, 8u}) s.put32(dat + list, b.picture(0));
    s.putAddress(dat + 12, b.idle);
    const std::uint8_t bytes[][2] = {{16, 6}, {17, 1}, {18, 2}, {19, 1}, {21, 2}};
    for (const auto& v : bytes) s.data()[dat + v[0]] = v[1];
    s.put32(dat + 24, kPods);
    for (int j = 0; j < kPods; ++j) {
        const auto k = std::uint32_t(j + 1);
        const std::size_t at = 8 * std::size_t(j);
        s.put32(dat + 28 + at, 10 * k * kOne);
        s.put32(dat + 32 + at, std::uint32_t(-5 * std::int32_t(k) * std::int32_t(kOne)));
        s.put32(dat + 60 + at, 20 * k * kOne);
        s.put32(dat + 64 + at, 30 * k * kOne);
    }
    for (int i = 0; i < 5; ++i) s.putAddress(podTable + 4 * std::size_t(i), dat);
    const std::size_t rect = b.area(-2, -3, 0, 4, 6);
    const std::size_t spawn = s.append(20 * kPods);
    for (int j = 0; j < kPods; ++j) {
        const std::size_t at = spawn + 20 * std::size_t(j);
        s.put32(at, b.art(stage_art::kShot));
        s.putAddress(at + 4, rect);
        s.put32(at + 8, kShotSpeed * kOne);
    }
    const std::size_t rec = s.append(12);
    s.putAddress(rec, spawn);
    s.put32(rec + 4, kShotPower / 2);
    s.put16(rec + 8, 1);
    s.put16(rec + 10, 4);
    for (int i = 0; i < 6; ++i) s.putAddress(shotTable + 4 * std::size_t(i), rec);
}

void systemGraphics(Build& b, std::size_t sys) {
    ArcadeImage& s = b.seq;
    auto entry = [&](int n, std::uint32_t address) { s.put32(sys + 4 * std::size_t(n), address); };
    for (int n : {kSysPowerPicture, kSysBombPicture, kSysMedalPicture}) entry(n, b.art(stage_art::kItem));
    for (int n : kSysItemBoxes) entry(n, s.address(b.area(-12, -12, 0, 24, 24)));
    for (int i = 0; i < 10; ++i) entry(kSysBulletBoxes + i, s.address(b.area(-2, -2, 0, 4, 4)));
    const std::size_t colours = s.append(12);
    s.put32(colours, 0x11223300);
    s.put32(colours + 4, 0x44556600);
    s.put32(colours + 8, 0x77889901);
    entry(kSysColourList, s.address(colours));
    // One piece (kind 0, straight up at 2 px, braking) then the list's end.
    const std::size_t piece = s.append(10, 2);
    s.data()[piece + 2] = 0;
    s.put16(piece + 4, 2);
    s.put16(piece + 6, 0x200);
    s.put16(piece + 8, 0x10);
    const std::size_t debris = s.append(12, 2);
    s.putAddress(debris, piece);
    entry(kSysDebris, s.address(debris));
    entry(kSysDamageScript, s.address(b.idle));
}

void effects(Build& b, std::size_t table) {
    for (int e = 0; e < kEffectEntries; ++e) b.res.put32(table + 4 * std::size_t(e), b.art(stage_art::kBlast0));
}

// The enemy's records and the stage's scripts.
void stage(Build& b, std::size_t schedules) {
    ArcadeImage& s = b.seq;
    const std::size_t atb = b.words16({0, 0, 1, 0});  // enemy side, enemy reactions
    const std::size_t areas = b.area(-12, -12, 0x02, 24, 24);  // one damage area
    const std::size_t item = s.append(16);
    s.put32(item, kOne);
    s.put16(item + 6, 1);  // power-up
    const std::size_t explosion = s.append(10, 2);
    s.data()[explosion + 1] = 1;
    s.put16(explosion + 2, 2);
    s.data()[explosion + 9] = 60;
    const std::size_t bulletSpeed = s.append(16);
    s.put32(bulletSpeed, 2 * kOne);
    // The death script: points, the power-up, the explosion; the battle ends
    // some seconds later and the stage after it.
    const std::size_t death = b.script(
        "ScoreCode\n"
        "ItemCode 0 0 0\n"
        "ExplosionCode " + hex(s.address(explosion)) + " 0 0\n"
        "HideCode\n"
        "wait " + std::to_string(kBattleEndWait) + "\n"
        "BattleEndCode\n"
        "wait " + std::to_string(kStageEndWait) + "\n"
        "StageEndCode\n"
        "L: wait 1000\n"
        "JumpCode L\n");
    const std::size_t dt = s.append(32);
    s.put32(dt, s.address(atb));
    s.putAddress(dt + 4, death);
    for (int r = 0; r < 4; ++r) s.put16(dt + 16 + 2 * std::size_t(r), kEnemyHp);
    s.put16(dt + 24, kEnemyPoints);
    // The enemy stands at x 112 in front of player 1, fires an aimed bullet
    // twice and waits to be shot down.
    const std::string fire =
        "FireCode\n"
        ".addr " + hex(s.address(bulletSpeed)) + "\n"
        ".word 0x0100 0 0 0 0 0\n";  // one bullet, from the enemy, aimed at player 1, class 0
    const std::size_t enemy = b.script(
        "SetDtCode " + hex(s.address(dt)) + " 1\n"
        "PositionCode " + std::to_string(kEnemyX) + " " + std::to_string(kEnemyY) + "\n"
        "PictureShowCode " + hex(b.art(stage_art::kEnemy)) + "\n"
        "PaletteCode " + std::to_string(kArtPalette3 + stage_art::kEnemyBank) + "\n"
        "HitOwnerCode " + hex(s.address(areas)) + "\n"
        "ItemDataCode " + hex(s.address(item)) + "\n"
        "wait " + std::to_string(kFirstFireWait) + "\n" + fire +
        "wait " + std::to_string(kFireWait - kFirstFireWait) + "\n" + fire +
        "L: wait 1000\n"
        "JumpCode L\n");
    namespace bg = stage_background;
    const std::size_t ground = b.script(
        "LayerPriorityCode 0 " + std::to_string(bg::kLowGroupPriority3) + "\n" +
        bg::OwnerScript34("GROUND", s.address(b.groundList), bg::LayerPriority(3), bg::kGroundSpeed));
    const std::size_t top =
        b.script(bg::OwnerScript34("TOP", s.address(b.topList), bg::LayerPriority(3), bg::kTopSpeed));
    const std::size_t schedule = b.script(
        "SpawnCode 4 " + hex(s.address(ground)) + "\n"
        "SpawnCode 4 " + hex(s.address(top)) + "\n"
        "SpawnCode 1 " + hex(s.address(enemy)) + "\n"
        "L: wait 1000\n"
        "JumpCode L\n");
    s.putAddress(schedules + 4 * std::size_t(kStageBank3), schedule);
    b.out.enemyScript = enemy;
}

}  // namespace

namespace stage3 {

std::string Definition3() {
    std::string ones = "[1, 1, 1, 1, 1, 1, 1]";
    return std::string("{\"stage\": ") + std::to_string(kGeneratedStage_3_) +
           ", \"game\": 3, \"item_pzako\": 1, \"star0\": 1, \"star0_val\": " + std::to_string(kMissionScore) +
           ", \"map_list\": [{\"round\": 1, \"map_now\": " + std::to_string(kStageBank3) +
           ", \"map_kind\": 0, \"map_frame\": 0}]"
           ", \"hero_list\": {\"plane\": 10, \"attack\": 0, \"option\": 0, \"bomb\": 0, \"special\": 1, \"speed\": " +
           std::to_string(kAutoFireSpeed) + ", \"power\": 100, \"hpplus\": 1, \"spec_x\": 100, \"shot\": 1}" +
           ", \"diff_speed_0\": [1000, 1000, 1000], \"diff_speed_1\": [1000, 1000, 1000]" +
           ", \"diff_full_0\": " + ones + ", \"diff_full_1\": " + ones + ", \"diff_shot_0\": " + ones +
           ", \"diff_shot_1\": " + ones + "}";
}

}  // namespace stage3

namespace {

// The base sprite graphics: the art's pictures at their codes.
platform::Bytes BaseImage3() {
    platform::Bytes base(kBaseBytes, 0);
    const platform::Bytes tiles = stage_art::SpriteTiles();
    std::copy(tiles.begin(), tiles.end(), base.begin() + std::ptrdiff_t(kPictureCode) * stage_art::kTileBytes);
    return base;
}

platform::Bytes bytesOf(const std::string& s) {
    return platform::Bytes(s.begin(), s.end());
}

}  // namespace

namespace stage3 {

Layout3 BuildImages3(StageScripts stageScripts) {
    Build b;
    b.res.resize(68);
    pictures(b);
    const std::size_t effectTable = b.res.append(4 * kEffectEntries);
    ArcadeImage& s = b.seq;
    const std::size_t dir = s.append(4 * 14);
    b.idle = s.append(2, 2);
    s.put16(b.idle, 1);  // EndCode
    const std::size_t consts = s.append(4 * 158);
    constants(b, consts);
    const std::size_t shipTable = s.append(4 * 6);
    const std::size_t rec = s.append(kShipRecordBytes);
    for (int i = 0; i < 6; ++i) s.putAddress(shipTable + 4 * std::size_t(i), rec);
    ship(b, rec);
    const std::size_t shotTable = s.append(4 * 6);
    shots(b, shotTable);
    const std::size_t podTable = s.append(4 * 5), podShots = s.append(4 * 6);
    pods(b, podTable, podShots);
    const std::size_t sys = s.append(4 * kSysEntries);
    systemGraphics(b, sys);
    effects(b, effectTable);
    // The background: its maps in the resource image, their lists in the script data.
    const stage_background::Maps maps =
        stage_background::AddMaps(b.res, {stage_background::FirstTileOf(3, kStageBank3), kArtPalette3});
    const std::size_t mapTable = stage_background::AddMapTable(b.res, maps);
    b.groundList = stage_background::AddList34(s, b.res.address(maps.ground));
    b.topList = stage_background::AddList34(s, b.res.address(maps.top));
    const std::size_t schedules = s.append(4 * 8);
    (stageScripts ? stageScripts : stage)(b, schedules);

    std::array<std::uint32_t, 14> d{};
    d[kCst] = s.address(consts);
    d[kJik] = s.address(shipTable);
    d[kJsht] = s.address(shotTable);
    d[kOpt] = s.address(podTable);
    d[kOsht] = s.address(podShots);
    d[kSys] = s.address(sys);
    d[kSubAnm] = b.res.address(effectTable);
    d[kSeqStg] = s.address(schedules);
    for (int i = 0; i < 14; ++i) s.put32(dir + 4 * std::size_t(i), d[std::size_t(i)]);
    b.res.putResourceHeader({.maps = 2,
                             .objects = kPictures,
                             .patterns = kPictures,
                             .bgTableAt = b.res.address(mapTable),
                             .seqDirectoryAt = s.address(dir),
                             .objectDataAt = b.res.address(b.pictures)});
    // The stage set-up loads palette block lists from fixed places of the
    // resource image: room for them, each empty.
    b.res.resize(kResourceBytes);
    palettes(b);
    bulletPictures(b, sys);
    b.out.resource = b.res.bytes();
    b.out.sequence = s.bytes();
    b.out.shipRecord = rec;
    b.out.shipTable = shipTable;
    return b.out;
}

std::vector<GeneratedImage> StageImages3(Layout3 l, const std::string& definition) {
    std::vector<GeneratedImage> v;
    v.push_back({"rom/res_3_.bin", std::move(l.resource), Stored::Asset3});
    v.push_back({"rom/seq_3_.bin", std::move(l.sequence), Stored::Asset3});
    v.push_back({"rom/_3_Base.img", BaseImage3(), Stored::Plain});
    v.push_back({"rom/_3_Stage1.img", platform::Bytes(kStageBankBytes, 0), Stored::Plain});
    v.push_back({"rom/_3_Map1.img", stage_background::MapGraphics(3, kStageBank3), Stored::Plain});
    v.push_back({"step/step" + std::string(5 - std::to_string(kGeneratedStage_3_).size(), '0') +
                     std::to_string(kGeneratedStage_3_) + ".bin",
                 bytesOf(definition), Stored::Stage});
    return v;
}

}  // namespace stage3

std::vector<GeneratedImage> stageImages_3_() {
    return stage3::StageImages3(stage3::BuildImages3(), stage3::Definition3());
}
