// Copy 3's generated stage as a worst case for one frame: a line of enemies
// that never falls, each firing sixteen-way aimed rings, dropping power-ups
// and exploding without end, so the bullet, item and effect pools stay at
// their limits; and a stream of weak enemies in the players' line of fire,
// shot down for their points, a power-up and an explosion. Three partners fly
// beside player 1 (plane codes 0, 13 and 20), none of them can be destroyed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/stage_images.h"
#include "host/stage_art.h"
#include "host/stage_images_3_detail.h"

namespace stage3 {

namespace {

constexpr std::uint32_t kOne = 0x10000;

// The line of enemies that keeps the pools full.
constexpr int kLineEnemies = 12;
constexpr int kLineTop = 200, kLineStep = 18;
constexpr std::uint16_t kLineHp = 30000;
constexpr int kRingBullets = 16, kRingSpread = 16;
constexpr int kRingWait = 3;
constexpr std::uint8_t kLineWidth = 24;
// The weak enemies: one every kWaveWait frames, hit points for a few volleys.
constexpr int kWaveWait = 20;
constexpr std::uint16_t kWaveHp = 6;
constexpr int kWaveY = 150;
// As wide as the players' formation, so every ship's shots find it.
constexpr std::uint8_t kWaveWidth = 200;
constexpr std::uint16_t kWaveLife = 180;  // frames before one not shot down leaves

struct Enemy {
    std::size_t dt = 0, areas = 0, item = 0, bullet = 0;
};

// An enemy's records: side and reactions, one damage area, the power-up it
// drops and the speed of its bullets; `death` the script its fall runs.
Enemy records(Build& b, std::uint16_t hp, std::size_t death, std::uint8_t width, std::uint16_t timeLimit = 0) {
    auto& s = b.seq;
    Enemy e;
    const std::size_t atb = b.words16({0, 0, 1, 0});
    e.areas = b.area(std::int16_t(-width / 2), -12, 0x02, width, 24);
    e.item = s.append(16);
    s.put32(e.item, kOne);
    s.put16(e.item + 6, 1);
    e.bullet = s.append(16);
    s.put32(e.bullet, 2 * kOne);
    e.dt = s.append(32);
    s.put32(e.dt, s.address(atb));
    s.putAddress(e.dt + 4, death);
    for (int r = 0; r < 4; ++r) s.put16(e.dt + 16 + 2 * std::size_t(r), hp);
    s.put16(e.dt + 24, kEnemyPoints);
    s.put16(e.dt + 26, timeLimit);  // frames before it leaves; 0 never
    return e;
}

std::string showAt(Build& b, const Enemy& e, int x, int y) {
    return "SetDtCode " + hex(b.seq.address(e.dt)) + " 1\n"
           "PositionCode " + std::to_string(x) + " " + std::to_string(y) + "\n"
           "PictureShowCode " + hex(b.art(stage_art::kEnemy)) + "\n"
           "HitOwnerCode " + hex(b.seq.address(e.areas)) + "\n"
           "ItemDataCode " + hex(b.seq.address(e.item)) + "\n";
}

std::string ring(Build& b, const Enemy& e) {
    return "FireCode\n"
           ".addr " + hex(b.seq.address(e.bullet)) + "\n"
           ".word " + hex(kRingBullets << 8 | kRingSpread) + " 0 0 0 0 0\n";
}

void benchStage(Build& b, std::size_t schedules) {
    auto& s = b.seq;
    const std::size_t explosion = s.append(10, 2);
    s.data()[explosion + 1] = 1;
    s.put16(explosion + 2, 2);
    s.data()[explosion + 9] = 60;
    const std::string explode = "ExplosionCode " + hex(s.address(explosion)) + " 0 0\n";
    // A fall: the points, a power-up and the explosion.
    const std::size_t fallen = b.script("ScoreCode\nItemCode 0 0 0\n" + explode + "EndCode\n");
    // The line: rings, power-ups and explosions every few frames, for ever.
    const Enemy line = records(b, kLineHp, fallen, kLineWidth);
    std::string spawns;
    for (int k = 0; k < kLineEnemies; ++k) {
        const int x = 16 + k * (224 - 32) / (kLineEnemies - 1);
        const std::size_t at = b.script(
            showAt(b, line, x, kLineTop + (k % 3) * kLineStep) +
            "wait " + std::to_string(1 + k % kRingWait) + "\n"
            "L: " + ring(b, line) +
            "ItemCode 0 0 0\n" +
            explode + explode +
            "wait " + std::to_string(kRingWait) + "\n"
            "JumpCode L\n");
        spawns += "SpawnCode 1 " + hex(b.seq.address(at)) + "\n";
    }
    // The stream: weak enemies in front of the players.
    const Enemy wave = records(b, kWaveHp, fallen, kWaveWidth, kWaveLife);
    const std::size_t weak = b.script(showAt(b, wave, kEnemyX, kWaveY) +
                                      "L: " + ring(b, wave) +
                                      "wait 8\n"
                                      "JumpCode L\n");
    const std::size_t schedule = b.script(spawns +
                                          "L: SpawnCode 1 " + hex(b.seq.address(weak)) + "\n"
                                          "wait " + std::to_string(kWaveWait) + "\n"
                                          "JumpCode L\n");
    b.seq.putAddress(schedules + 4 * std::size_t(kStageBank3), schedule);
    b.out.enemyScript = weak;
}

// The generated stage's definition with three partners beside player 1;
// large enemies drop their power-ups as they are, as small ones do.
std::string benchDefinition() {
    std::string d = Definition3();
    d.pop_back();  // the closing brace
    std::string parts;
    for (int code : {0, 13, 20}) {
        if (!parts.empty()) parts += ", ";
        parts += "{\"plane\": " + std::to_string(code) + ", \"attack\": 0, \"bomb\": 0, \"special\": 1, \"speed\": " +
                 std::to_string(kAutoFireSpeed) + ", \"power\": 100, \"hpplus\": 1, \"shot\": 1}";
    }
    return d + ", \"item_pheavy\": 1, \"part_use\": 2, \"part_cnt\": 3, \"part_list\": [" + parts + "]}";
}

}  // namespace

std::vector<GeneratedImage> StageImages3Bench() {
    return StageImages3(BuildImages3(benchStage), benchDefinition());
}

}  // namespace stage3
