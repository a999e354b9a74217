/*
 * Compares the lookup tables, sine, cosine, 16.16 multiply and two direction functions with known
 * values and the standard library. A turn has 256 steps; angle 0 points along +y and 64 along +x,
 * while 65536 stands for 1.0.
 */
#include "arcade/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ArcadeMath, TablesHoldTheirDefiningValues) {
    for (int i = 0; i <= 64; ++i) {
        // A quarter turn spans 64 entries of pi/128 each; entry 1 is 1608.3, floored to 1608.
        double v = 65536.0 * std::sin(i * M_PI / 128);
        // The last entry is given outright, since a sine a hair under 1 would floor to 65535.
        EXPECT_EQ(SinTbl[i], i == 64 ? 65536 : std::int32_t(std::floor(v))) << i;
    }
    // Entry i belongs to step i + 1: 1024 * tan(pi/128) is 25.1, so entry 0 is 25.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(TanTbl[i], std::int16_t(std::lround(1024 * std::tan((i + 1) * M_PI / 128)))) << i;
    EXPECT_EQ(SinTbl[1], 1608);
    EXPECT_EQ(SinTbl[63], 65516);
    EXPECT_EQ(TanTbl[0], 25);
    EXPECT_EQ(TanTbl[30], 975);
    EXPECT_EQ(&SinTbl_2_[0], &SinTbl[0]);
}

TEST(ArcadeMath, SineAndCosineOverTheWholeTurn) {
    struct Case { int angle, sin, cos; };
    const Case cases[] = {
        {0, 0, 65536},     {64, 65536, 0},    {128, 0, -65536}, {192, -65536, 0},
        {256, 0, 65536},   {32, 46340, 46340}, {96, 46340, -46340}, {160, -46340, -46340},
        {224, -46340, 46340}, {-64, -65536, 0}, {1, 1608, 65516},
    };
    // Angles wrap, so -64 equals 192, and negative sines mirror the positive ones: -46340, where
    // flooring -46340.95 would give -46341.
    for (const auto& c : cases) {
        EXPECT_EQ(Sin(c.angle), c.sin) << c.angle;
        EXPECT_EQ(Cos(c.angle), c.cos) << c.angle;
        EXPECT_EQ(Sin_2_(c.angle), c.sin);
        EXPECT_EQ(Cos_4_(c.angle), c.cos);
    }
    for (int a = 0; a < 256; ++a) EXPECT_EQ(Cos(a), Sin(a + 64)) << a;
}

TEST(ArcadeMath, DMulIsASixteenSixteenProduct) {
    EXPECT_EQ(DMul(65536, 65536), 65536);
    EXPECT_EQ(DMul(3 << 16, 1 << 15), 3 << 15);
    EXPECT_EQ(DMul(-65536, 65536), -65536);
    EXPECT_EQ(DMul(-65536, -131072), 131072);
    EXPECT_EQ(DMul(-1, 1), -1) << "the arithmetic shift rounds toward minus infinity";
    EXPECT_EQ(DMul(-3 << 16, 1 << 15), -(3 << 15));
    // Only the low 32 bits of the shifted product are kept.
    EXPECT_EQ(DMul(0x40000000, 0x40000000), std::int32_t(std::uint32_t((std::int64_t(1) << 44) & 0xFFFFFFFF)));
}

TEST(ArcadeMath, GetAngleOnTheAxesAndInEveryOctant) {
    struct Case { int dx, dy, angle; };
    // Equal offsets give 30 here, not the true 32. (1, 1) counts its 30 from +y, but (-1, 1)
    // counts it from -x: 192 + 30 = 222.
    const Case cases[] = {
        {0, 5, 0},    {0, 0, 0},     {0, -5, 128},  {5, 0, 64},    {-3, 0, 192},
        {1, 1, 30},   {1, 2, 18},    {2, 1, 46},    {2, -1, 82},   {1, -2, 110},
        {-1, -2, 146}, {-2, -1, 174}, {-2, 1, 210},  {-1, 2, 238},  {-1, 1, 222},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
        EXPECT_EQ(GetAngle_2_(c.dx, c.dy), c.angle);
    }
}

TEST(ArcadeMath, GetTrueAngleFollowsTheTangentTable) {
    EXPECT_EQ(GetTrueAngle(1, 1), 32);
    EXPECT_EQ(GetTrueAngle(0, 5), 0);
    EXPECT_EQ(GetTrueAngle(-3, 0), 192);
    EXPECT_EQ(GetTrueAngle(0, -1), 128);
    // Nearly along +y: the step is at least 1.
    EXPECT_EQ(GetTrueAngle(1, 1000), 1);
    // Nearly along +x from either side.
    EXPECT_EQ(GetTrueAngle(1000, 1), 63);
    EXPECT_EQ(GetTrueAngle(1000, -1), 65);
    // Against the true direction: within a step of atan2 everywhere.
    for (int dx = -40; dx <= 40; dx += 3) {
        for (int dy = -40; dy <= 40; dy += 7) {
            if (!dx || !dy) continue;
            // Passing dx first measures from +y toward +x, as the tested function does.
            double exact = std::atan2(double(dx), double(dy)) * 128 / M_PI;
            int got = GetTrueAngle(dx, dy);
            // Folds the difference across the wrap: -64 against 192 gives 0, not 256.
            double diff = std::remainder(got - exact, 256.0);
            EXPECT_LE(std::fabs(diff), 1.5) << dx << "," << dy;
        }
    }
    // Large offsets do not overflow.
    EXPECT_EQ(GetTrueAngle(INT32_MAX, INT32_MAX), 32);
    EXPECT_EQ(GetAngle(INT32_MAX, INT32_MAX), 30);
}

}  // namespace
