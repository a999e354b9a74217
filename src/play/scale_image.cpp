#include "play/scale_image.h"

namespace {

constexpr int kW = kFrameWidth;
constexpr int kH = kFrameHeight;
constexpr int kOutW = kScaledWidth;

// Corner decisions carried from one frame row to the next.
constexpr std::uint32_t kTopLeft = 1;
constexpr std::uint32_t kTopRight = 2;

inline std::uint32_t distance(std::uint32_t x, std::uint32_t y) { return x > y ? x - y : y - x; }

// first when it is strictly nearer to p than other, else other.
inline std::uint32_t nearer(std::uint32_t p, std::uint32_t first, std::uint32_t other) {
    return distance(first, p) < distance(other, p) ? first : other;
}

// The halfway colour of p and q; the key byte is dropped.
inline std::uint32_t blend(std::uint32_t p, std::uint32_t q) {
    return ((p >> 1) & 0x7F7F7F) + ((q >> 1) & 0x7F7F7F);
}

void keyAndDouble(std::uint32_t* frame, std::uint32_t* out) {
    for (int y = 0; y < kH; ++y) {
        std::uint32_t* row = frame + y * kW;
        std::uint32_t* top = out + 2 * y * kOutW;
        std::uint32_t* bottom = top + kOutW;
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t p = (row[x] & 0xFFFFFF) | ScaleKey(row[x]) << 24;
            row[x] = p;
            top[2 * x] = top[2 * x + 1] = p;
            bottom[2 * x] = bottom[2 * x + 1] = p;
        }
    }
}

// Every 2 x 2 window a b / c d of frame pixels decides at most four corners:
// a's bottom-right and b's bottom-left land in this row's lower output row at
// once; c's top-right and d's top-left belong to the next row and wait in the
// flags until that row is written.
void smoothCorners(const std::uint32_t* frame, std::uint32_t* out) {
    std::uint32_t flags[kW] = {};
    for (int y = 0; y < kH; ++y) {
        const std::uint32_t* row = frame + y * kW;
        const std::uint32_t* above = y > 0 ? row - kW : row;   // read only where a flag is set
        const std::uint32_t* below = y + 1 < kH ? row + kW : row;  // the last row windows itself: a no-op
        std::uint32_t* top = out + 2 * y * kOutW;
        std::uint32_t* bottom = top + kOutW;
        std::uint32_t pendingTopLeft = 0;  // for column x of the next row, from window x - 1
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t a = row[x];
            const std::uint32_t carried = flags[x];
            if (carried & kTopLeft) top[2 * x] = blend(a, nearer(a, above[x], row[x - 1]));
            if (carried & kTopRight) top[2 * x + 1] = blend(a, nearer(a, row[x + 1], above[x]));
            flags[x] = pendingTopLeft;
            pendingTopLeft = 0;
            if (x + 1 == kW) break;  // the last column is only ever a right member
            const std::uint32_t b = row[x + 1], c = below[x], d = below[x + 1];
            if ((a == b && c == d) || (a == c && b == d)) continue;
            const std::uint32_t acrossBC = distance(b, c), acrossAD = distance(d, a);
            if (acrossBC < acrossAD) {
                if (a != b && a != c) bottom[2 * x + 1] = blend(a, nearer(a, c, b));
                if (d != b && d != c) pendingTopLeft = kTopLeft;
            } else if (acrossAD < acrossBC) {
                if (c != a && c != d) flags[x] |= kTopRight;
                if (b != a && b != d) bottom[2 * x + 2] = blend(b, nearer(b, a, d));
            }
        }
    }
}

}  // namespace

void scaleImage(std::uint32_t* frame, std::uint32_t* out) {
    keyAndDouble(frame, out);
    smoothCorners(frame, out);
}
