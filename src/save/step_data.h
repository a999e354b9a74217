#pragma once
// The record of the stage being played, filled from its stage definition by
// the save layer. Byte 2 is the copy whose stage runs; the 16-bit word
// 8 + mapCnt (little-endian, as the loader writes it) describes the current
// part of the stage.
//
// Every multi-byte field is little-endian and is read and written through the
// accessors below at its byte offset, never through a struct laid over the
// bytes. The record's pattern list lives beside it: byte 24 holds its length
// and the bytes where a pointer to it would sit (32..39) stay 0.
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr int kStepDataBytes = 256;

extern std::uint8_t stepData[kStepDataBytes];

// Field offsets of the record.
namespace step_at {
inline constexpr int kStage = 0;       // uint16
inline constexpr int kGame = 2;        // int8
inline constexpr int kMapRound = 3;    // 4 x int8
inline constexpr int kMapNow = 7;      // 4 x int8
inline constexpr int kMapKind = 11;    // 4 x int8
inline constexpr int kMapFrame = 16;   // 4 x uint16
inline constexpr int kPatterns = 24;   // uint16: the pattern list's length
inline constexpr int kHero = 41;       // plane, attack, option, bomb, special: int8 each
inline constexpr int kHeroSpeed = 46;  // int16
inline constexpr int kHeroPower = 48;  // int16
inline constexpr int kHeroHp = 50;     // int8 "hpplus"
inline constexpr int kHeroSpecX = 52;  // int16
inline constexpr int kHeroShot = 54;   // int8
inline constexpr int kPartUse = 55;    // int8
inline constexpr int kPartCnt = 56;    // int8
inline constexpr int kPart = 57;       // 5 x (3 x int8): plane, attack, option, bomb, special
inline constexpr int kPartSpeed = 72;  // 3 x int16
inline constexpr int kPartPower = 78;  // 3 x int16
inline constexpr int kPartHp = 84;     // 3 x int8
inline constexpr int kPartSpecX = 88;  // 3 x int16
inline constexpr int kPartShot = 94;   // 3 x int8
inline constexpr int kAi = 97;         // 5 x (4 x int8): kind, order, speed, dist, locate
inline constexpr int kDiffSpeed = 118;  // 2 x (3 x int16)
inline constexpr int kDiffFull = 130;   // 2 x (7 x int8)
inline constexpr int kDiffShot = 144;   // 2 x (7 x int8)
inline constexpr int kItemUse = 160;    // int32
inline constexpr int kItemPzako = 164;  // int8; then "item_pheavy", "item_bomb"
inline constexpr int kRewardItem = 167;   // int8; then "first_item", "star_item"
inline constexpr int kRewardCount = 170;  // int16; then "first_count", "star_count"
inline constexpr int kExtraText = 176;    // int16
inline constexpr int kRegold = 178;       // int16
inline constexpr int kStar = 180;         // 3 x int8
inline constexpr int kStarVal = 184;      // 3 x int32
inline constexpr int kChest = 196;        // 8 x int8
inline constexpr int kChestX = 204;       // 8 x int16
inline constexpr int kChestY = 220;       // 8 x int16
inline constexpr int kChestFrm = 236;     // 8 x int16
}  // namespace step_at

inline constexpr int kStepMaps = 4;
inline constexpr int kStepPartners = 3;
inline constexpr int kStepAiEntries = 4;
inline constexpr int kStepChests = 8;
inline constexpr int kStepMaxPatterns = 0xFFFF;  // the length word's range

inline std::int8_t stepI8(int at) { return std::int8_t(stepData[at]); }
inline std::int16_t stepI16(int at) { return std::int16_t(stepData[at] | stepData[at + 1] << 8); }
inline std::uint16_t stepU16(int at) { return std::uint16_t(stepData[at] | stepData[at + 1] << 8); }
inline std::int32_t stepI32(int at) {
    return std::int32_t(std::uint32_t(stepData[at]) | std::uint32_t(stepData[at + 1]) << 8 |
                        std::uint32_t(stepData[at + 2]) << 16 | std::uint32_t(stepData[at + 3]) << 24);
}
inline void setStep8(int at, std::int32_t v) { stepData[at] = std::uint8_t(v); }
inline void setStep16(int at, std::int32_t v) {
    stepData[at] = std::uint8_t(v);
    stepData[at + 1] = std::uint8_t(std::uint32_t(v) >> 8);
}
inline void setStep32(int at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) stepData[at + i] = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

// One entry of the pattern list, 8 bytes: "order" and "kind" bytes 0 and 1,
// "frame", "v" and "h" 16-bit at 2, 4 and 6.
struct StepPattern {
    std::int8_t order;
    std::int8_t kind;
    std::int16_t frame;
    std::int16_t v;
    std::int16_t h;
};
static_assert(sizeof(StepPattern) == 8 && offsetof(StepPattern, frame) == 2 && offsetof(StepPattern, v) == 4 &&
              offsetof(StepPattern, h) == 6);

// The record's patterns, as many as byte 24 says; read every frame, so it
// never allocates.
std::span<const StepPattern> stepPatterns();

// Releases the pattern list and zeroes the record.
void stepDataClear();
// Replaces the pattern list with count zeroed entries (at most
// kStepMaxPatterns) and sets byte 24; the entries to fill.
std::span<StepPattern> stepDataNewPatterns(int count);
