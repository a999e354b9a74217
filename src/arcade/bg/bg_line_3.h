#pragma once
// Line effects of copy 3: a layer in line mode owns a register block of its
// own and gives each of the 224 screen lines its own scroll and attribute
// word; a per-frame plug-in fills the layer's line tables and the flip copies
// them out. The effects are entries 82..99 of copy 3's script function table.
//
// The plug-ins receive the layer record (as the manager passes it); a word
// that names no layer of copy 3 is refused and reported. The set-up functions
// work on the layer of the calling script actor (NowActv). Nothing allocates.
#include <array>
#include <cstdint>

inline constexpr int kRasLines = 224;

extern std::int16_t SpdScaleFlg;
extern std::int16_t SpdAccelFlg;
extern std::int32_t AccelValue;  // 8.8 pixels

// Kept from call to call and set only when the program loads: the engine's
// initialisation never resets them, so an effect resumes its phase in the
// next stage.
extern std::int32_t BgLineGravityPhase;
extern std::int32_t BgLineMirrorPhase;
extern std::int32_t BgLineMirrorStep;
extern std::int32_t BgLineMirrorStepDir;
extern std::uint16_t BgLineRippleCount;

namespace bg_line_detail {
constexpr std::array<std::uint16_t, kRasLines> RasSpd() {
    constexpr std::uint16_t row[4] = {128, 224, 320, 384};
    std::array<std::uint16_t, kRasLines> t{};
    for (int i = 0; i < kRasLines; ++i) {
        const int m = (i % 16) % 5;
        t[std::size_t(i)] = m == 0 ? 32 : row[((m - 1 - i / 16) % 4 + 4) % 4];
    }
    return t;
}
constexpr std::array<std::uint8_t, 256> RasH() {
    std::array<std::uint8_t, 256> t{};
    for (int z = 0; z < 256; ++z) t[std::size_t(z)] = std::uint8_t(160 * z / (64 + z));
    return t;
}
}  // namespace bg_line_detail

// Line speeds in 1/256 pixel, in lanes of five lines.
inline constexpr std::array<std::uint16_t, kRasLines> RasSpdTbl = bg_line_detail::RasSpd();
// The x shift that keeps a line of zoom value z centred.
inline constexpr std::array<std::uint8_t, 256> RasHTbl = bg_line_detail::RasH();

int FncBgLineModeSet(std::int64_t record);
int FncBgLineModeScreenSet(std::int64_t k);
int FncBgLineModeSpdInit(std::int64_t);
int FncBgLineModeSpdMove(std::int64_t record);
int FncBgLineModeSpdScale(std::int64_t v);
int FncBgLineModeSpdAccel(std::int64_t v);
int FncBgLineModeGravity(std::int64_t record);
int FncBgLineModeFunc1(std::int64_t record);
int FncBgLineModeFunc2(std::int64_t record);
int FncBgLineModeFunc3(std::int64_t record);
int FncBgLineModeFunc4(std::int64_t record);
int FncBgLineModeFunc5(std::int64_t record);
int FncBgLineModeFunc6(std::int64_t record);
int FncBgLineModeFunc7(std::int64_t record);
int FncBgLineModeFunc8(std::int64_t record);
int FncBgLineModeFunc9(std::int64_t record);
int FncBgLineModeFunc10(std::int64_t record);
int FncBgLineModeFunc11(std::int64_t record);

// The load-time values of the globals above (tests).
void BgLine3StateClear();
