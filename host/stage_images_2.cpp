// Copy 2's generated stage: one resource image (its sequence header lies
// inside it) with one ship, its shots, the constant, system-graphics and
// effect tables, the background maps and a stage script of its two layers and
// one enemy; the stage graphics banks of bank 1; and the stage definition
// that plays bank 1 as its one map.
//
// The image is built big-endian, as the packaged images are: the boot's
// byte-order passes turn the animation parts, the ship record and the
// constant words into the machine's order.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "arcade/phoneptr.h"
#include "host/stage_art.h"
#include "host/stage_background.h"
#include "platform/base/log.h"
#include "host/stage_images.h"
#include "play/stage_banks.h"
#include "support/arcade_image.h"
#include "support/seq_asm.h"

namespace {

using testing_support::ArcadeImage;
using testing_support::ArcadeResourceHeader;
using testing_support::ArcadeSequenceHeader;
using testing_support::ArcadeWindow;
using testing_support::SeqAsm;

// The bank the stage definition's one map plays.
constexpr int kBank = 1;
constexpr int kShips = 6;
constexpr int kConstWords = 144;
constexpr int kSysGraphWords = 72;
constexpr int kEffectEntries = 408;

// The art: its tiles from the first tile of bank 1's stage graphics on, its
// palettes from palette 16 on, loaded by the map's fixed block list of them.
constexpr std::uint16_t kArtCode2 = 0x34A100 / stage_art::kTileBytes;
// A bullet shows the tile of its pattern plus its animation frame: as many
// round bullets as it has frames lie past the tiles that the other pictures'
// frames count on to (the tiles after the art's are empty).
constexpr int kBulletFrames2 = 9;
constexpr std::uint16_t kBulletCode2 = kArtCode2 + 128;
constexpr int kArtPalette2 = 16;
constexpr std::size_t kArtPaletteList2 = 0x7A90C - 0x34000;
// The engine draws every bullet in palette 2: the list of palettes 0 on
// skips two and loads the effects' bank there.
constexpr std::size_t kLowPaletteList2 = 0x7A8C8 - 0x34000;
constexpr int kBulletPalette2 = 2;
constexpr std::uint32_t kPaletteListSkip = 0xFFFFFFFFu;

// One-part animation patterns, big-endian: a 16 x 16 picture centred on its
// point, showing one of the art's pictures (the stage graphics' tiles) in its
// palette. A run of frames from the explosion's first grows through its
// frames.
class Patterns {
  public:
    explicit Patterns(ArcadeImage& img) : img_(img), first_(img.append(0)) {}
    // `count` patterns one after another; the offset of the first. `code`,
    // when given, is the tile they show instead of the art's own.
    std::size_t add(int count, stage_art::Picture art, int code = -1) {
        const std::size_t at = img_.append(12 * std::size_t(count), 2);
        for (int i = 0; i < count; ++i) {
            const std::size_t p = at + 12 * std::size_t(i);
            const stage_art::Picture shown =
                art == stage_art::kBlast0 ? stage_art::Picture(art + std::min(i * 3 / count, 2)) : art;
            img_.put16(p, std::uint16_t(-8 & 0x3FF));
            img_.put16(p + 2, std::uint16_t((-8 & 0x3FF) | (1 << 10)));
            img_.data()[p + 8] = std::uint8_t(kArtPalette2 + stage_art::BankOf(shown));
            img_.put16(p + 10, std::uint16_t(code >= 0 ? code : kArtCode2 + shown));
        }
        total_ += count;
        return at;
    }
    std::size_t first() const { return first_; }
    int total() const { return total_; }

  private:
    ArcadeImage& img_;
    std::size_t first_;
    int total_ = 0;
};

// A table of one 8-byte area entry: offsets, the chains it joins (attack,
// damage, body), width, the table's count, height.
std::size_t addArea(ArcadeImage& img, int x, int y, std::uint8_t flags, std::uint8_t w, std::uint8_t h) {
    const std::size_t at = img.append(8);
    img.put16(at, std::uint16_t(x));
    img.put16(at + 2, std::uint16_t(y));
    img.data()[at + 4] = flags;
    img.data()[at + 5] = w;
    img.data()[at + 6] = 1;
    img.data()[at + 7] = h;
    return at;
}

constexpr std::uint8_t kAttack = 1, kDamage = 2, kBody = 4;

struct Pictures {
    std::size_t body, shot, enemy, bullet, item, effect, aura;
};

Pictures addPictures(ArcadeImage& img, ArcadeResourceHeader& h) {
    Patterns p(img);
    Pictures pic{};
    pic.body = p.add(64, stage_art::kShip);    // every roll pose, both blink phases
    pic.shot = p.add(3, stage_art::kShot);     // the three phases of a volley
    pic.enemy = p.add(1, stage_art::kEnemy);
    pic.bullet = p.add(kBulletFrames2, stage_art::kBullet, kBulletCode2);  // a bullet's frames
    pic.item = p.add(16, stage_art::kItem);
    pic.effect = p.add(24, stage_art::kBlast0);  // the longest effect
    pic.aura = p.add(16, stage_art::kSpark);
    h.patterns = std::uint16_t(p.total());
    h.objects = std::uint16_t(p.total());
    h.objectDataAt = img.address(p.first());
    return pic;
}

// The ship record, shared by every entry of the ship list.
std::size_t addShip(ArcadeImage& img, const Pictures& pic, std::size_t idle) {
    const std::size_t rec = img.append(88);
    for (int k = 0; k < 4; ++k) img.put32(rec + 4 * std::size_t(k), k < 2 ? 0x20000u : 0x18000u);
    img.putAddress(rec + 16, pic.body);
    img.putAddress(rec + 20, idle);  // pre-bomb script
    const std::size_t area = addArea(img, -2, -2, kDamage | kBody, 4, 4);
    img.putAddress(rec + 24, area);
    img.put16(rec + 28, 120);  // charge hold
    img.put16(rec + 30, 60);   // bomb wait
    for (int k = 0; k < 5; ++k) img.put16(rec + 32 + 2 * std::size_t(k), 6);  // main shot by power
    for (int k = 0; k < 4; ++k) img.put16(rec + 42 + 2 * std::size_t(k), 10);  // sub shot by sub power
    img.put16(rec + 50, 2);  // aura frame time
    for (std::size_t at : {52, 56, 60}) img.putAddress(rec + at, idle);
    for (int l = 0; l < 3; ++l) {
        img.putAddress(rec + 64 + 4 * std::size_t(l), pic.aura);
        img.putAddress(rec + 76 + 4 * std::size_t(l), pic.aura);
    }
    return rec;
}

// The shot tables: every ship and power fires one shot straight up the
// field (towards larger y, where the ship flies in and out) from 16 ahead
// of the ship.
std::size_t addShots(ArcadeImage& img, const Pictures& pic) {
    const std::size_t spawn = img.append(20);
    img.putAddress(spawn, pic.shot);
    img.putAddress(spawn + 4, addArea(img, -2, -6, kAttack, 4, 12));
    img.put32(spawn + 8, 0x80000);  // 8 px a frame
    img.put16(spawn + 12, 0);       // up the field
    img.put16(spawn + 14, 0);
    img.put16(spawn + 16, 16);
    const std::size_t powers = img.append(16 * 4);
    for (int level = 0; level < 4; ++level) {
        const std::size_t r = powers + 16 * std::size_t(level);
        img.putAddress(r, spawn);
        img.put32(r + 4, 0x10000);  // power: one hit point at defence 1024
        img.put16(r + 8, 1);        // a volley
        img.put16(r + 10, 3);       // most live main shots
        img.put16(r + 12, 2);       // most live sub shots
        img.put16(r + 14, 1);
    }
    std::array<std::uint32_t, kShips> table{};
    table.fill(img.address(powers));
    return img.addWords(table);
}

std::size_t addConstants(ArcadeImage& img) {
    const std::size_t at = img.append(4 * kConstWords);
    const auto set = [&](int from, int to, std::int32_t v) {
        for (int k = from; k <= to; ++k) img.put32(at + 4 * std::size_t(k), std::uint32_t(v));
    };
    set(8, 25, 10);          // gauge words of ships 1..6
    set(69, 69, 4);          // a kill's gauge multiplier
    set(70, 70, 0);          // invincibility at the start, past its 180 frames
    set(85, 108, 0x10000);   // bullet speed factors
    set(109, 109, 0x80000);  // bullet speed limit
    set(110, 110, 0);        // the defence stays
    set(111, 135, 1024);     // defence steps
    return at;
}

// The system-graphics table: bullet and item pictures, the ship's explosion
// and pieces, the colour list and the sub-shot records.
std::size_t addSysGraph(ArcadeImage& img, const Pictures& pic) {
    const std::size_t blank = img.append(128);
    const std::size_t explosion = img.append(10, 2);
    img.data()[explosion] = 63;
    img.data()[explosion + 1] = 1;  // set 1
    img.put16(explosion + 2, 2);
    img.data()[explosion + 9] = 50;
    const std::size_t at = img.append(4 * kSysGraphWords);
    for (int w = 0; w < kSysGraphWords; ++w) img.putAddress(at + 4 * std::size_t(w), blank);
    for (int w : {3, 4, 5}) img.putAddress(at + 4 * std::size_t(w), pic.bullet);
    for (int w : {52, 53}) img.putAddress(at + 4 * std::size_t(w), pic.item);
    for (int w : {55, 56}) img.putAddress(at + 4 * std::size_t(w), explosion);
    return at;
}

std::size_t addEffects(ArcadeImage& img, const Pictures& pic) {
    std::array<std::uint32_t, kEffectEntries> table{};
    table.fill(img.address(pic.effect));
    return img.addWords(table);
}

// The stage script: the schedule starts the background's two layers, then,
// a second in, one enemy at (112, 240), ahead of player 1.
// Three shots destroy it; it fires one bullet at player 1 and, destroyed,
// explodes, scores, drops a power-up and ends the battle four seconds later.
// A script assembled on its own, where a spawn can start it (at an address
// of four); its address.
std::uint32_t addOwn(ArcadeImage& img, const std::string& text) {
    const std::size_t at = img.append(128, 4);
    SeqAsm s(img, 2, at);
    s.text(text);
    if (!s.finish())
        platform::log(platform::LogLevel::Error, "assets", "copy 2's script: %s", s.errors().c_str());
    return img.address(at);
}

std::size_t addScript(ArcadeImage& img, const Pictures& pic, const stage_background::Maps& maps,
                      std::size_t& schedule, std::size_t& idle) {
    namespace bg = stage_background;
    const std::uint32_t groundList = img.address(bg::AddList2(img, img.address(maps.ground)));
    const std::uint32_t topList = img.address(bg::AddList2(img, img.address(maps.top)));
    const std::uint32_t ground =
        addOwn(img, bg::OwnerScript2("GROUND", groundList, bg::LayerPriority(2), bg::kGroundSpeed));
    const std::uint32_t top =
        addOwn(img, bg::OwnerScript2("TOP", topList, bg::LayerPriority(2), bg::kTopSpeed));
    const std::size_t at = img.append(1024, 4);
    const std::string text = std::string() +
        "ENEMY: AppearPointCode 112 240\n"
        "SetDtCode REC 1\n"
        "PictureShowCode " + std::to_string(img.address(pic.enemy)) + "\n"
        "PaletteCode " + std::to_string(kArtPalette2 + stage_art::kEnemyBank) + "\n"
        "SetHitArea AREA\n"
        "wait 30\n"
        "FireCode SPEED 0x0100 0 0 0 0x0400 0\n"
        "STAND: wait 1000\n"
        "JumpCode STAND\n"
        "DEATH: HideCode\n"
        "ExplosionCode EXPLOSION 0 0\n"
        "ScoreCode\n"
        "ItemCode ITEM 0 0\n"
        "wait 240\n"
        "BattleEndCode\n"
        "wait 60\n"
        "StageEndCode\n"
        "end\n"
        ".word 0\n"
        "REC: .addr DEATH\n"
        ".long 0 0\n"
        ".word 3 3 3 3\n"   // hit points by rank
        ".word 1000 0\n"    // points, no time limit
        "AREA: .word 0xFFF0 0xFFF0 0x0220 0x0120\n"
        "SPEED: .long 0x20000 0 0\n"
        ".word 0 0\n"
        "ITEM: .long 0x18000\n"
        ".word 0 1 0 0\n"   // aimed at its line; kind 1, the power-up
        ".long 0\n"
        "EXPLOSION: .word 0x3F01 2 0 0 0x0032\n"
        "SCHEDULE: SetNewActCode 4 " + std::to_string(ground) + "\n"
        "SetNewActCode 4 " + std::to_string(top) + "\n"
        "wait 60\n"
        "SetNewActCode 2 ENEMY\n"
        "KEEP: wait 1000\n"
        "JumpCode KEEP\n"
        "IDLE: end\n";
    SeqAsm s(img, 2, at);
    s.text(text);
    if (!s.finish()) platform::log(platform::LogLevel::Error, "assets", "copy 2's stage script: %s", s.errors().c_str());
    schedule = s.offsetOf("SCHEDULE");
    idle = s.offsetOf("IDLE");
    return at;
}

platform::Bytes resourceImage() {
    ArcadeImage img(ArcadeWindow::Resource2, 0x100);
    ArcadeResourceHeader h;
    const Pictures pic = addPictures(img, h);
    const stage_background::Maps maps =
        stage_background::AddMaps(img, {stage_background::FirstTileOf(2, kBank), kArtPalette2});
    h.maps = 2;
    h.bgTableAt = img.address(stage_background::AddMapTable(img, maps));
    std::size_t schedule = 0, idle = 0;
    addScript(img, pic, maps, schedule, idle);
    const std::size_t ship = addShip(img, pic, idle);
    std::array<std::uint32_t, kShips> ships{};
    ships.fill(img.address(ship));
    const std::size_t shipTable = img.addWords(ships);
    const std::size_t shots = addShots(img, pic);
    const std::size_t consts = addConstants(img);
    const std::size_t sys = addSysGraph(img, pic);
    const std::size_t effects = addEffects(img, pic);
    std::array<std::uint32_t, 8> schedules{};
    schedules[kBank] = img.address(schedule);
    const std::size_t scheduleTable = img.addWords(schedules);
    img.putResourceHeader(h);

    // The art's palettes, before the sequence header.
    const platform::Bytes banks = stage_art::PaletteBytes(2);
    const std::size_t colours = img.append(banks.size());
    std::copy(banks.begin(), banks.end(), img.data() + colours);
    img.resize(kSequenceHeaderOffset_2_);
    for (std::size_t k = 0; k < stage_art::kBanks; ++k) img.putAddress(kArtPaletteList2 + 4 * k, colours + 64 * k);
    for (std::size_t k = 0; k < kBulletPalette2; ++k) img.put32(kLowPaletteList2 + 4 * k, kPaletteListSkip);
    img.putAddress(kLowPaletteList2 + 4 * kBulletPalette2, colours + 64 * stage_art::kFxBank);
    img.putSequenceHeader(kSequenceHeaderOffset_2_, ArcadeSequenceHeader{.constTableAt = img.address(consts),
                                                                         .sysGraphAt = img.address(sys),
                                                                         .shipTableAt = img.address(shipTable)});
    img.resize(kSequenceHeaderOffset_2_ + 64);
    img.putAddress(kSequenceHeaderOffset_2_, scheduleTable);
    img.putAddress(kSequenceHeaderOffset_2_ + 44, effects);
    img.putAddress(kSequenceHeaderOffset_2_ + 52, shots);
    return img.bytes();
}

// Bank 1's stage and map graphics, as long as their windows: the art's
// sprite tiles open the stage graphics, its background tiles the map graphics.
void addBanks(std::vector<GeneratedImage>& out) {
    const StageBankFile* row = StageBankRow(2, kBank);
    for (int k = 0; row && k < kStageBankKinds; ++k) {
        if (!row[k].name) continue;
        platform::Bytes bytes(row[k].finish - row[k].adjust, 0);
        if (row[k].adjust == std::uint32_t(kArtCode2) * stage_art::kTileBytes) {
            const platform::Bytes tiles = stage_art::SpriteTiles();
            std::copy(tiles.begin(), tiles.end(), bytes.begin());
            const auto bullet = stage_art::Pack(stage_art::PictureRows(stage_art::kBullet));
            for (int f = 0; f < kBulletFrames2; ++f)
                std::copy(bullet.begin(), bullet.end(),
                          bytes.begin() + std::ptrdiff_t(kBulletCode2 - kArtCode2 + f) * stage_art::kTileBytes);
        }
        if (k == kStageBankKinds - 1) bytes = stage_background::MapGraphics(2, kBank);
        out.push_back({row[k].name, std::move(bytes), Stored::Plain});
    }
}

std::string stageDefinition() {
    return std::string("{\"stage\": 1, \"game\": 2, \"map_list\": [{\"round\": 0, \"map_now\": ") +
           std::to_string(kBank) +
           "}], "
           "\"hero_list\": {\"plane\": 0, \"attack\": 0, \"bomb\": 0, \"special\": 1, \"speed\": 100, "
           "\"power\": 100, \"spec_x\": 100, \"hpplus\": 1, \"shot\": 1}, "
           "\"item_pzako\": 1, \"star0\": 1, \"star0_val\": 500, "
           "\"diff_speed_0\": [1000, 1000, 1000], \"diff_speed_1\": [1000, 1000, 1000], "
           "\"diff_full_0\": [1, 1, 1, 1, 1, 1, 1], \"diff_full_1\": [1, 1, 1, 1, 1, 1, 1], "
           "\"diff_shot_0\": [1, 1, 1, 1, 1, 1, 1], \"diff_shot_1\": [1, 1, 1, 1, 1, 1, 1]}";
}

std::vector<GeneratedImage> build() {
    std::vector<GeneratedImage> out;
    out.push_back({"rom/res_2_.bin", resourceImage(), Stored::Asset2});
    addBanks(out);
    const std::string json = stageDefinition();
    char name[32];
    std::snprintf(name, sizeof name, "step/step%05d.bin", kGeneratedStage_2_);
    out.push_back({name, platform::Bytes(json.begin(), json.end()), Stored::Stage});
    return out;
}

}  // namespace

std::vector<GeneratedImage> stageImages_2_() {
    // Built once: the set is registered again for every test that boots.
    static const std::vector<GeneratedImage> images = build();
    return images;
}
