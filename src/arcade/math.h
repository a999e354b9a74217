#pragma once
// Angles, trigonometry and 16.16 fixed point of the arcade engine.
// Angles are 256 steps a turn: 0 points along +y, 64 along +x, 128 along -y,
// 192 along -x. Every game copy carries the same functions under its own
// suffix (_2_, none, _4_); they share one code and one set of tables.
#include <cstdint>

extern const std::int32_t SinTbl[65];  // floor(65536 sin(i pi / 128))
extern const std::int16_t TanTbl[32];  // round(1024 tan((i + 1) pi / 128))
inline constexpr const std::int32_t (&SinTbl_2_)[65] = SinTbl;
inline constexpr const std::int32_t (&SinTbl_4_)[65] = SinTbl;
inline constexpr const std::int16_t (&TanTbl_2_)[32] = TanTbl;
inline constexpr const std::int16_t (&TanTbl_4_)[32] = TanTbl;

std::int32_t Sin(std::int32_t angle);
std::int32_t Cos(std::int32_t angle);
// a * b in 16.16: the 64-bit product shifted right by 16, low 32 bits kept.
std::int32_t DMul(std::int32_t a, std::int32_t b);
// Direction of (dx, dy), a fast octant approximation.
std::int32_t GetAngle(std::int32_t dx, std::int32_t dy);
// Direction of (dx, dy) from the tangent table.
std::int32_t GetTrueAngle(std::int32_t dx, std::int32_t dy);

inline std::int32_t Sin_2_(std::int32_t a) { return Sin(a); }
inline std::int32_t Sin_4_(std::int32_t a) { return Sin(a); }
inline std::int32_t Cos_2_(std::int32_t a) { return Cos(a); }
inline std::int32_t Cos_4_(std::int32_t a) { return Cos(a); }
inline std::int32_t DMul_2_(std::int32_t a, std::int32_t b) { return DMul(a, b); }
inline std::int32_t DMul_4_(std::int32_t a, std::int32_t b) { return DMul(a, b); }
inline std::int32_t GetAngle_2_(std::int32_t dx, std::int32_t dy) { return GetAngle(dx, dy); }
inline std::int32_t GetAngle_4_(std::int32_t dx, std::int32_t dy) { return GetAngle(dx, dy); }
inline std::int32_t GetTrueAngle_2_(std::int32_t dx, std::int32_t dy) { return GetTrueAngle(dx, dy); }
inline std::int32_t GetTrueAngle_4_(std::int32_t dx, std::int32_t dy) { return GetTrueAngle(dx, dy); }
