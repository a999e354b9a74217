/*
 * Gives sines, cosines, fixed-point products and vector directions with integer arithmetic and two
 * small tables. Sin and Cos fold the angle into the quarter wave of SinTbl. Both direction
 * functions first settle vectors on an axis through axisAngle, then pick an octant by comparing
 * the sizes of the offsets; GetAngle goes on with a straight-line estimate, GetTrueAngle with a
 * search of TanTbl.
 */
#include "arcade/math.h"

const std::int32_t SinTbl[65] = {
    0,     1608,  3215,  4821,  6423,  8022,  9616,  11204, 12785, 14359, 15923, 17479, 19024,
    20557, 22078, 23586, 25079, 26557, 28020, 29465, 30893, 32302, 33692, 35061, 36409, 37736,
    39039, 40319, 41575, 42806, 44011, 45189, 46340, 47464, 48558, 49624, 50660, 51665, 52639,
    53581, 54491, 55368, 56212, 57022, 57797, 58538, 59243, 59913, 60547, 61144, 61705, 62228,
    62714, 63162, 63571, 63943, 64276, 64571, 64826, 65043, 65220, 65358, 65457, 65516, 65536,
};

const std::int16_t TanTbl[32] = {
    25,  50,  76,  101, 126, 152, 178, 204, 230, 256, 283, 311, 338, 366, 395, 424,
    454, 484, 515, 547, 580, 614, 648, 684, 721, 759, 799, 840, 883, 928, 975, 1024,
};

std::int32_t Sin(std::int32_t angle) {
    // The mask also brings negative angles into range: -64 becomes 192 and gives -SinTbl[64],
    // which is -65536. The mirrored quarters reach index 64, hence the 65 entries.
    const int i = angle & 255;
    switch (i >> 6) {
        case 0: return SinTbl[i];
        case 1: return SinTbl[128 - i];
        case 2: return -SinTbl[i - 128];
        default: return -SinTbl[256 - i];
    }
}

std::int32_t Cos(std::int32_t angle) {
    const int i = angle & 255;
    switch (i >> 6) {
        case 0: return SinTbl[64 - i];
        case 1: return -SinTbl[i - 64];
        case 2: return -SinTbl[192 - i];
        default: return SinTbl[i - 192];
    }
}

std::int32_t DMul(std::int32_t a, std::int32_t b) {
    // A negative product rounds down: DMul(-1, 1) gives -1, not 0.
    return std::int32_t(std::uint32_t(std::uint64_t((std::int64_t(a) * b) >> 16)));
}

namespace {

// The angle of a vector on an axis, or -1 when it lies off the axes.
std::int32_t axisAngle(std::int32_t dx, std::int32_t dy) {
    // The zero vector gives 0. Taking both axes here keeps zero divisors out of the ratios that
    // follow.
    if (dx == 0) return dy >= 0 ? 0 : 128;
    if (dy == 0) return dx > 0 ? 64 : 192;
    return -1;
}

// Quotients in 64 bits: 32 * dx overflows 32 bits for large offsets.
std::int64_t ratio32(std::int64_t num, std::int64_t den) { return 32 * num / den; }

}  // namespace

std::int32_t GetAngle(std::int32_t dx, std::int32_t dy) {
    if (std::int32_t a = axisAngle(dx, dy); a >= 0) return a;
    const std::int64_t x = dx, y = dy;
    std::int64_t angle;
    if (x > 0 && y > 0) {
        // The vector (1, 2) gives 2 + 16 = 18, and (2, 1) gives 62 - 16 = 46.
        angle = x < y ? 2 + ratio32(x, y) : 62 - ratio32(y, x);
    } else if (x > 0) {
        const std::int64_t n = -y;
        angle = n < x ? 66 + ratio32(n, x) : 126 - ratio32(x, n);
    } else if (y < 0) {
        angle = x > y ? 130 + ratio32(x, y) : 190 - ratio32(y, x);
    } else {
        const std::int64_t m = -x;
        angle = m > y ? 194 + ratio32(y, m) : 254 - ratio32(m, y);
    }
    return std::int32_t(angle & 255);
}

std::int32_t GetTrueAngle(std::int32_t dx, std::int32_t dy) {
    if (std::int32_t a = axisAngle(dx, dy); a >= 0) return a;
    const std::int64_t x = dx, y = dy;
    const std::int64_t ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
    std::int64_t small, large;
    int base;
    bool plus;
    if (x > 0 && y > 0) {
        plus = x < y;
        base = plus ? 0 : 64;
    } else if (x > 0) {
        plus = ay < x;
        base = plus ? 64 : 128;
    } else if (y < 0) {
        plus = x > y;
        base = plus ? 128 : 192;
    } else {
        plus = ax > y;
        base = plus ? 192 : 256;
    }
    small = ax < ay ? ax : ay;
    large = ax < ay ? ay : ax;
    const std::int64_t q = small * 1024 / large;

    int lo = 0, hi = 32, mid = 16;
    // The search ends when mid meets lo. For (1, 2) q is 512, between TanTbl[17] = 484 and
    // TanTbl[18] = 515, so mid ends at 17 and step is 18. Even a q of 0 gives a step of 1.
    while (mid != lo && mid != hi) {
        if (q < TanTbl[mid]) {
            hi = mid;
        } else {
            lo = mid;
        }
        mid = (lo + hi) / 2;
    }
    const int step = mid + 1;
    return (plus ? base + step : base - step) & 255;
}
