// Copy 4's generated stage: its resource and sequence images as the boot and
// the stage set-up read them (everything big-endian, as the byte-order pass
// expects), the stage banks (blank but for the background's tiles in the map
// graphics) and the stage definition that plays them.
//
// Every picture is a run of one-part patterns in the resource image's pattern
// data, so the byte-order pass turns them; the lists, frame tables and effect
// entries all point into that one run. The schedule script of map bank 1
// starts the background's two layers and one enemy in front of player 1: health for three shots, 500
// points, a power-up dropped at its death, one aimed bullet; the battle ends
// 150 frames after the death and the stage 60 frames later.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/stage_art.h"
#include "host/stage_background.h"
#include "host/stage_images.h"
#include "play/stage_banks.h"
#include "support/arcade_image.h"
#include "support/seq_asm.h"

namespace {

using testing_support::ArcadeImage;
using testing_support::ArcadeWindow;
using testing_support::SeqAsm;

constexpr std::uint32_t kOne = 0x10000;
constexpr int kShips = 6;
constexpr std::size_t kHeader = 24;  // the sequence header's place in the file
constexpr std::size_t kFixedMapAt = kHeader + 511676;
constexpr std::size_t kPoolFrames = 72;
constexpr int kSysEntries = 128;
constexpr int kEffectEntries = 408;
constexpr int kConstWords = 177;
constexpr int kStageBank = 1;

// The pattern run: eight frames of each of these pictures, in this order.
// A bullet animates through twelve frames: it gets two runs.
constexpr std::size_t kRunFrames = 8;
constexpr stage_art::Picture kPoolArt[kPoolFrames / kRunFrames] = {
    stage_art::kShip,   stage_art::kShot, stage_art::kEnemy,  stage_art::kBullet, stage_art::kBullet,
    stage_art::kItem,   stage_art::kItem, stage_art::kBlast0, stage_art::kSpark};
constexpr int kRunShot = 8, kRunEnemy = 16, kRunBullet = 24, kRunItem = 40, kRunBlast = 56;
// The art's tiles in the second base graphics, and its palettes.
constexpr std::uint16_t kArtCode4 = 0x4000;
constexpr std::uint32_t kBase1Adjust = 0x1E9600;  // the window's first tile offset
constexpr int kArtPalette4 = 16;
constexpr std::size_t kArtPaletteList4 = 0x362D4;  // the map's block list of palette 16 on
constexpr int kBulletPictures = 66;  // + bullet class
constexpr int kItemPictures[] = {26, 27, 32, 33, 34, 119};

// The palette block lists the stage set-up loads lie at fixed addresses of the
// resource image; it reaches past the last of them.
constexpr std::size_t kResourceBytes = 0x36600;

// Header words of the sequence header.
enum HeaderWord {
    kSchedules = 0,
    kConsts = 5,
    kSysGraph = 7,
    kEffects = 11,
    kShipTable = 12,
    kShotTable = 13,
};

// System-graphics entries that hold something other than a picture.
constexpr int kCycleColours = 21;
constexpr int kShipDebris = 25;
constexpr int kItemBoxes = 47;    // 12 of them
constexpr int kSubShots = 59;     // 59..64: none
constexpr int kBulletBoxes = 73;  // 7 of them

struct Builder {
    ArcadeImage res{ArcadeWindow::Resource4, 68};
    ArcadeImage seq{ArcadeWindow::Sequence4, kHeader + 128};
    std::size_t pool = 0;  // first pattern of the shared run
    stage_background::Maps maps;

    std::uint32_t poolAddress(int frame = 0) const { return res.address(pool + 12 * std::size_t(frame)); }
    void header(HeaderWord w, std::size_t target) { seq.putAddress(kHeader + 4 * std::size_t(w), target); }

    // One-part 16 x 16 patterns centred on their point, each showing its
    // run's art picture in that picture's palette; a list that counts on from
    // its first frame stays inside its run.
    void pictures() {
        pool = res.append(12 * kPoolFrames);
        for (std::size_t i = 0; i < kPoolFrames; ++i) {
            const std::size_t p = pool + 12 * i;
            const stage_art::Picture art = kPoolArt[i / kRunFrames];
            const stage_art::Picture shown =
                art == stage_art::kBlast0 ? stage_art::Picture(art + std::min<std::size_t>(i % kRunFrames / 2, 2))
                                          : art;
            res.put16(p, std::uint16_t(-8 & 0x3FF));
            res.put16(p + 2, std::uint16_t(1 << 10 | (-8 & 0x3FF)));
            res.data()[p + 8] = std::uint8_t(kArtPalette4 + stage_art::BankOf(shown));
            res.put16(p + 10, std::uint16_t(kArtCode4 + shown));
        }
        maps = stage_background::AddMaps(res, {stage_background::FirstTileOf(4, kStageBank), kArtPalette4});
        testing_support::ArcadeResourceHeader h;
        h.objects = h.patterns = std::uint16_t(kPoolFrames);
        h.objectDataAt = res.address(pool);
        h.maps = 2;
        h.bgTableAt = res.address(stage_background::AddMapTable(res, maps));
        res.putResourceHeader(h);
    }

    // An 8-byte area entry list of one entry.
    std::size_t area(std::int16_t x, std::int16_t y, std::uint8_t w, std::uint8_t h, std::uint8_t chains) {
        const std::size_t at = seq.append(8);
        seq.put16(at, std::uint16_t(x));
        seq.put16(at + 2, std::uint16_t(y));
        seq.data()[at + 4] = chains;
        seq.data()[at + 5] = w;
        seq.data()[at + 6] = 1;
        seq.data()[at + 7] = h;
        return at;
    }

    // The art's palettes, loaded with the map's palette blocks.
    void palettes() {
        const platform::Bytes banks = stage_art::PaletteBytes(4);
        const std::size_t colours = res.append(banks.size());
        std::copy(banks.begin(), banks.end(), res.data() + colours);
        for (std::size_t k = 0; k < stage_art::kBanks; ++k) res.putAddress(kArtPaletteList4 + 4 * k, colours + 64 * k);
    }

    std::size_t constants() {
        const std::size_t at = seq.append(4 * kConstWords);
        auto put = [&](int word, std::uint32_t v) { seq.put32(at + 4 * std::size_t(word), v); };
        // Bullet speed factors of 1 and a cap of 16 pixels a frame.
        for (int w = 0; w < 8; ++w) put(w, kOne);
        for (int w = 53; w < 69; ++w) put(w, kOne);
        for (int w = 145; w < kConstWords; ++w) put(w, kOne);
        put(84, 16 * kOne);
        // Charge gauge thresholds of every ship.
        for (int s = 1; s <= kShips; ++s) {
            put(3 * s + 5, 50);
            put(3 * s + 6, 100);
            put(3 * s + 7, 150);
        }
        // Defence of one step at every age.
        put(27, 0);
        for (int w = 28; w < 53; ++w) put(w, 0x400);
        put(69, 2);  // a kill charges the gauge twice what its hit does
        put(70, 0);  // invincibility beyond the fixed frames
        return at;
    }

    std::size_t ship() {
        const std::size_t rec = seq.append(172);
        const std::uint32_t speeds[4] = {2 * kOne, 3 * kOne, 3 * kOne / 2, kOne};
        for (std::size_t k = 0; k < 4; ++k) seq.put32(rec + 4 * k, speeds[k]);
        for (std::size_t at = 16; at < 64; at += 4) seq.put32(rec + at, kOne);
        seq.put32(rec + 64, poolAddress());
        // A small damage area and a wide body for the items.
        const std::size_t areas = seq.append(16);
        const std::size_t damage = area(-2, -2, 4, 4, 0x02);
        const std::size_t body = area(-12, -12, 24, 24, 0x04);
        for (std::size_t k = 0; k < 8; ++k) {
            seq.data()[areas + k] = seq.data()[damage + k];
            seq.data()[areas + 8 + k] = seq.data()[body + k];
        }
        seq.data()[areas + 6] = 2;
        seq.putAddress(rec + 68, areas);
        seq.put16(rec + 72, 6);   // charge delay
        seq.put16(rec + 74, 60);  // bomb wait
        seq.put16(rec + 76, 30);  // melee cool-down
        for (std::size_t k = 0; k < 4; ++k) seq.put16(rec + 80 + 2 * k, 6);  // main wait by power
        seq.put16(rec + 88, 8);
        seq.put16(rec + 90, 8);
        for (std::size_t at = 92; at <= 108; at += 4) {
            seq.put16(rec + at, 2);
            seq.put16(rec + at + 2, 3);
        }
        // Bomb, melee, charge-attack and loss scripts: actors that end at once.
        const std::size_t idle = seq.append(2);
        seq.put16(idle, 1);
        for (std::size_t at : {120u, 128u, 132u, 136u}) seq.putAddress(rec + at, idle);
        for (std::size_t at = 140; at <= 168; at += 4) seq.put32(rec + at, poolAddress());
        const std::size_t table = seq.append(4 * kShips);
        for (int s = 0; s < kShips; ++s) seq.putAddress(table + 4 * std::size_t(s), rec);
        return table;
    }

    // Three main shots a volley at every power, straight up the field (y grows
    // up it), from 16 pixels ahead of the ship.
    std::size_t shots() {
        const std::size_t rect = seq.append(8);
        seq.put16(rect, std::uint16_t(-4));
        seq.put16(rect + 2, std::uint16_t(-8));
        seq.data()[rect + 5] = 8;
        seq.data()[rect + 6] = 1;
        seq.data()[rect + 7] = 16;
        const std::size_t spawns = seq.append(20 * 3);
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t at = spawns + 20 * k;
            seq.put32(at, poolAddress(kRunShot));
            seq.putAddress(at + 4, rect);
            seq.put32(at + 8, 8 * kOne);
            seq.put16(at + 14, std::uint16_t(int(k) * 8 - 8));
            seq.put16(at + 16, 16);
        }
        const std::size_t powers = seq.append(20 * 4);
        for (std::size_t l = 0; l < 4; ++l) {
            const std::size_t at = powers + 20 * l;
            seq.putAddress(at, spawns);
            seq.put32(at + 4, kOne);
            seq.put16(at + 8, 3);
            seq.put16(at + 10, 12);
            seq.put16(at + 12, 8);
            seq.put16(at + 14, 2);
            seq.put16(at + 16, 1);
        }
        const std::size_t table = seq.append(4 * kShips);
        for (int s = 0; s < kShips; ++s) seq.putAddress(table + 4 * std::size_t(s), powers);
        return table;
    }

    std::size_t sysGraph() {
        const std::size_t table = seq.append(4 * kSysEntries);
        for (int e = 0; e < kSysEntries; ++e) seq.put32(table + 4 * std::size_t(e), poolAddress());
        for (int c = 0; c < 7; ++c) seq.put32(table + 4 * std::size_t(kBulletPictures + c), poolAddress(kRunBullet));
        for (int e : kItemPictures) seq.put32(table + 4 * std::size_t(e), poolAddress(kRunItem));
        // Eight colours of the item cycle.
        const std::size_t colours = seq.append(4 * 8);
        for (std::size_t k = 0; k < 8; ++k) seq.put32(colours + 4 * k, std::uint32_t(0x10101000 * (k + 1)));
        seq.putAddress(table + 4 * kCycleColours, colours);
        // The ship's debris: no pieces.
        seq.putAddress(table + 4 * kShipDebris, seq.append(6));
        for (int i = 0; i < 12; ++i) seq.putAddress(table + 4 * std::size_t(kItemBoxes + i), area(-8, -8, 16, 16, 0x07));
        for (int i = 0; i < 6; ++i) seq.put32(table + 4 * std::size_t(kSubShots + i), 0);
        for (int i = 0; i < 7; ++i) seq.putAddress(table + 4 * std::size_t(kBulletBoxes + i), area(-3, -3, 6, 6, 0x07));
        return table;
    }

    std::size_t effects() {
        const std::size_t table = seq.append(4 * kEffectEntries);
        for (int e = 0; e < kEffectEntries; ++e) seq.put32(table + 4 * std::size_t(e), poolAddress(kRunBlast));
        return table;
    }

    // The schedule of map bank 1: the background's two layers, then its enemy.
    std::size_t schedules() {
        namespace bg = stage_background;
        const std::uint32_t ground = seq.address(bg::AddList34(seq, res.address(maps.ground)));
        const std::uint32_t top = seq.address(bg::AddList34(seq, res.address(maps.top)));
        const std::size_t script = seq.append(1024);
        SeqAsm a(seq, 4, script);
        const std::string pic = std::to_string(poolAddress(kRunEnemy));
        a.text(bg::OwnerScript34("GROUND", ground, bg::LayerPriority(4), bg::kGroundSpeed) +
               bg::OwnerScript34("TOP", top, bg::LayerPriority(4), bg::kTopSpeed));
        a.text(
            "SCHED: SpawnCode 4 GROUND\n"
            "SpawnCode 4 TOP\n"
            "wait 20\n"
            "SpawnCode 1 ENEMY\n"
            "HoldCode\n"
            "ENEMY: SetDtCode DT 1\n"
            "PositionCode 112 220\n"
            "PictureShowCode " + pic + "\n"
            "PaletteCode " + std::to_string(kArtPalette4 + stage_art::kEnemyBank) + "\n"
            "HitOwnerCode AREA\n"
            "ItemDataCode ITEM\n"
            "wait 30\n"
            "FireCode\n"
            ".addr BULLET\n"
            ".word 0x0100 0 0 0 0 0\n"
            "IDLE: wait 1\n"
            "JumpCode IDLE\n"
            "DEATH: ScoreCode\n"
            "ItemCode 0 0 0\n"
            "ExplosionCode BLAST 0 0\n"
            "HideCode\n"
            "wait 150\n"
            "BattleEndCode\n"
            "wait 60\n"
            "StageEndCode\n"
            "end\n"
            "DT: .addr ATB DEATH\n"
            ".long 0 0\n"
            ".word 4 4 4 4\n"
            ".word 500 0 0\n"
            "ATB: .word 0 0 1 0\n"
            "AREA: .word 0xFFF8 0xFFF8 0x0210 0x0110\n"
            "ITEM: .long 0x00020000\n"
            ".word 0x0000 1 0 0\n"
            ".long 0\n"
            "BULLET: .long 0x00020000 0 0x00040000\n"
            ".word 0 0\n"
            "BLAST: .word 0x0101 1 0 0x0100 0x0000\n");
        a.finish();
        const std::size_t table = seq.append(4 * 8);
        seq.putAddress(table + 4 * kStageBank, a.offsetOf("SCHED"));
        return table;
    }
};

std::string stageDefinition() {
    return "{\"stage\": " + std::to_string(kGeneratedStage_4_) +
           ", \"game\": 4, \"map_list\": [{\"round\": 1, \"map_now\": " + std::to_string(kStageBank) +
           ", \"map_kind\": 0, \"map_frame\": 0}], "
           "\"hero_list\": {\"plane\": 20, \"attack\": 0, \"option\": 0, \"bomb\": 0, \"special\": 1, "
           "\"speed\": 550, \"power\": 100, \"hpplus\": 1, \"spec_x\": 100, \"shot\": 1}, "
           "\"diff_speed_0\": [1000, 1000, 1000], \"diff_speed_1\": [1000, 1000, 1000], "
           "\"diff_full_0\": [1, 1, 1, 1, 1, 1, 1], \"diff_full_1\": [1, 1, 1, 1, 1, 1, 1], "
           "\"diff_shot_0\": [1, 1, 1, 1, 1, 1, 1], \"diff_shot_1\": [1, 1, 1, 1, 1, 1, 1], "
           "\"item_pzako\": 1, \"star0\": 1, \"star0_val\": 100}";
}

platform::Bytes bank(std::size_t bytes) {
    return platform::Bytes(bytes, 0);
}

// The second base graphics: the art's tiles at their codes.
platform::Bytes base1() {
    const platform::Bytes tiles = stage_art::SpriteTiles();
    const std::size_t at = std::size_t(kArtCode4) * stage_art::kTileBytes - kBase1Adjust;
    platform::Bytes b(at + tiles.size(), 0);
    std::copy(tiles.begin(), tiles.end(), b.begin() + std::ptrdiff_t(at));
    return b;
}

}  // namespace

std::vector<GeneratedImage> stageImages_4_() {
    Builder b;
    b.pictures();
    b.res.resize(kResourceBytes);
    b.palettes();
    b.header(kConsts, b.constants());
    b.header(kShipTable, b.ship());
    b.header(kShotTable, b.shots());
    b.header(kSysGraph, b.sysGraph());
    b.header(kEffects, b.effects());
    b.header(kSchedules, b.schedules());
    b.seq.resize(kFixedMapAt + 4096);

    std::vector<GeneratedImage> out;
    out.push_back({"rom/res_4_.bin", b.res.bytes(), Stored::Asset2});
    out.push_back({"rom/seq_4_.bin", b.seq.bytes(), Stored::Asset2});
    out.push_back({"rom/_4_Base0.img", bank(256), Stored::Plain});
    out.push_back({"rom/_4_Base1.img", base1(), Stored::Plain});
    out.push_back({"rom/_4_Zako.img", bank(256), Stored::Plain});
    // The stage's banks as large as their windows: the map graphics hold the
    // background's tiles, the others are blank.
    if (const StageBankFile* row = StageBankRow(4, kStageBank))
        for (int k = 0; k < kStageBankKinds; ++k) {
            if (!row[k].name) continue;
            const std::size_t bytes = row[k].finish - row[k].adjust;
            const bool map = k == kStageBankKinds - 1;
            out.push_back({row[k].name, map ? stage_background::MapGraphics(4, kStageBank) : bank(bytes),
                           Stored::Plain});
        }
    const std::string def = stageDefinition();
    out.push_back({"step/step" + std::string(5 - std::to_string(kGeneratedStage_4_).size(), '0') +
                       std::to_string(kGeneratedStage_4_) + ".bin",
                   platform::Bytes(def.begin(), def.end()), Stored::Stage});
    return out;
}
