// The doubling of the arcade frame: brightness keys, the 2 x 2 copy and the
// corner smoothing, by small hand-worked frames and by golden frames under
// tests/golden/screen/ (each golden scene also checks a few pixels against
// the smoothing rules, so a rewritten baseline is only accepted when those hold).
#include "play/video/scale_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "play/video/raster.h"
#include "support/golden.h"

namespace {

using testing_support::GoldenFrame;

constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlue = 0x00802000;
constexpr std::uint32_t kYellow = 0x0000E0F0;

std::uint32_t keyed(std::uint32_t c) { return (c & 0xFFFFFF) | ScaleKey(c) << 24; }
// The halfway colour the smoothing writes, from two unkeyed colours.
std::uint32_t half(std::uint32_t p, std::uint32_t q) { return ((p >> 1) & 0x7F7F7F) + ((q >> 1) & 0x7F7F7F); }

struct Doubling {
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(std::size_t(kFrameWidth) * kFrameHeight);
    std::vector<std::uint32_t> out = std::vector<std::uint32_t>(kScaledBufferBytes / 4, 0xDEADBEEF);

    std::uint32_t& in(int x, int y) { return frame[std::size_t(y) * kFrameWidth + std::size_t(x)]; }
    std::uint32_t at(int x, int y) const { return out[std::size_t(y) * kScaledWidth + std::size_t(x)]; }
    void fill(const std::function<std::uint32_t(int, int)>& colour) {
        for (int y = 0; y < kFrameHeight; ++y)
            for (int x = 0; x < kFrameWidth; ++x) in(x, y) = colour(x, y);
    }
    void run() { scaleImage(frame.data(), out.data()); }
    // Pixels of the output that are not their frame pixel's plain copy.
    int smoothed() const {
        int n = 0;
        for (int y = 0; y < kScaledHeight; ++y)
            for (int x = 0; x < kScaledWidth; ++x)
                if (at(x, y) != frame[std::size_t(y / 2) * kFrameWidth + std::size_t(x / 2)]) ++n;
        return n;
    }
    ::testing::AssertionResult golden(const std::string& name) {
        bitmap_rgb32 view(BITMAP_FORMAT_RGB32, 32, out.data(), kScaledWidth, kScaledHeight, kScaledWidth);
        return GoldenFrame("screen/" + name, view);
    }
};

TEST(ScaleImageTest, KeyReplacesTheTopByteAndKeepsTheColour) {
    const struct {
        std::uint32_t in, expected;
    } cases[] = {
        {0x000000FF, 0x4B0000FF},  // red weighs 76
        {0x0000FF00, 0x9500FF00},  // green 150
        {0x00FF0000, 0x1CFF0000},  // blue 29
        {0xFFFFFFFF, 0xFEFFFFFF},  // white falls short of 255; the old top byte goes
        {0x80000000, 0x00000000},
        {0x00102030, 0x22102030},  // (76 x 0x30 + 150 x 0x20 + 29 x 0x10) >> 8 = 34
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.in);
        Doubling d;
        d.fill([&](int, int) { return c.in; });
        d.run();
        EXPECT_EQ(d.in(17, 33), c.expected);  // the frame itself keeps the key
        EXPECT_EQ(d.at(0, 0), c.expected);
        EXPECT_EQ(d.at(kScaledWidth - 1, kScaledHeight - 1), c.expected);
        EXPECT_EQ(d.smoothed(), 0);  // a flat frame has no edge
    }
}

TEST(ScaleImageTest, LoneDotInTheCornerSmoothsItsBottomRight) {
    Doubling d;
    d.in(0, 0) = kRed;
    d.run();
    EXPECT_EQ(d.at(0, 0), 0x4B0000FFu);
    EXPECT_EQ(d.at(1, 0), 0x4B0000FFu);
    EXPECT_EQ(d.at(0, 1), 0x4B0000FFu);
    EXPECT_EQ(d.at(1, 1), 0x0000007Fu);  // halfway to black, key byte dropped
    EXPECT_EQ(d.at(2, 0), 0u);
    EXPECT_EQ(d.at(0, 2), 0u);
    EXPECT_EQ(d.smoothed(), 1);
}

TEST(ScaleImageTest, SmoothedCornerTakesTheStrictlyNearerNeighbour) {
    // a's bottom-right blends with the pixel below when that is nearer than
    // the one to the right; on a tie it takes the right one (previous test).
    Doubling d;
    d.in(0, 0) = kRed;
    d.in(0, 1) = 0x00000080;  // dark red below, black to the right
    d.run();
    EXPECT_EQ(d.at(1, 1), half(kRed, 0x80));
    // The dark pixel's own bottom-right: black below and right, a tie.
    EXPECT_EQ(d.at(1, 3), half(0x80, 0));
}

TEST(ScaleImageTest, TiedNeighboursGoTheSecondWay) {
    // The window at (0, 0) with the corner pixel p = 1 halfway between its
    // two neighbours 0 and 2 (keys all 0), and white across the window.
    const struct {
        const char* corner;
        std::uint32_t a, b, c, d;
        int outX, outY;
        std::uint32_t q;  // the neighbour a tie takes
    } cases[] = {
        {"a's bottom-right: right, not below", 1, 2, 0, kWhite, 1, 1, 2},
        {"d's top-left: left, not above", kWhite, 2, 0, 1, 2, 2, 0},
        {"c's top-right: above, not right", 0, kWhite, 1, 2, 1, 2, 0},
        {"b's bottom-left: below, not left", 2, 1, kWhite, 0, 2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corner);
        Doubling d;
        d.in(0, 0) = c.a, d.in(1, 0) = c.b, d.in(0, 1) = c.c, d.in(1, 1) = c.d;
        d.run();
        EXPECT_EQ(d.at(c.outX, c.outY), half(1, c.q));
    }
}

TEST(ScaleImageTest, PatternsWithoutADiagonalOnlyDouble) {
    const struct {
        const char* name;
        std::function<std::uint32_t(int, int)> colour;
    } cases[] = {
        {"horizontal stripes", [](int, int y) { return y % 2 ? kWhite : kBlue; }},
        {"vertical stripes", [](int x, int) { return x % 3 ? kWhite : kBlue; }},
        // b = c and a = d: both differences 0, equal, so nothing is smoothed.
        {"one-pixel checkerboard", [](int x, int y) { return (x + y) % 2 ? kWhite : kBlue; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doubling d;
        d.fill(c.colour);
        d.run();
        EXPECT_EQ(d.smoothed(), 0);
    }
}

// The rules read one window at a time, for frames no hand-worked case covers.
std::vector<std::uint32_t> referenceDoubling(std::vector<std::uint32_t> frame) {
    auto dist = [](std::uint32_t x, std::uint32_t y) { return x > y ? x - y : y - x; };
    auto px = [&](int x, int y) { return frame[std::size_t(std::min(y, kFrameHeight - 1)) * kFrameWidth + std::size_t(x)]; };
    std::vector<std::uint32_t> out(std::size_t(kScaledWidth) * kScaledHeight);
    for (std::uint32_t& p : frame) p = keyed(p);
    for (int y = 0; y < kScaledHeight; ++y)
        for (int x = 0; x < kScaledWidth; ++x) out[std::size_t(y) * kScaledWidth + std::size_t(x)] = px(x / 2, y / 2);
    auto corner = [&](int x, int y, int dx, int dy, std::uint32_t p, std::uint32_t first, std::uint32_t other) {
        const std::uint32_t q = dist(first, p) < dist(other, p) ? first : other;
        out[std::size_t(2 * y + dy) * kScaledWidth + std::size_t(2 * x + dx)] = half(p, q);
    };
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x + 1 < kFrameWidth; ++x) {
            const std::uint32_t a = px(x, y), b = px(x + 1, y), c = px(x, y + 1), d = px(x + 1, y + 1);
            if ((a == b && c == d) || (a == c && b == d)) continue;
            if (dist(b, c) < dist(d, a)) {
                if (a != b && a != c) corner(x, y, 1, 1, a, c, b);              // below, else right
                if (d != b && d != c) corner(x + 1, y + 1, 0, 0, d, b, c);      // above, else left
            } else if (dist(d, a) < dist(b, c)) {
                if (c != a && c != d) corner(x, y + 1, 1, 0, c, d, a);          // right, else above
                if (b != a && b != d) corner(x + 1, y, 0, 1, b, a, d);          // left, else below
            }
        }
    }
    return out;
}

TEST(ScaleImageTest, MatchesTheWindowRulesOnRandomFrames) {
    std::mt19937 rnd(7);
    const std::uint32_t few[] = {0, kRed, kWhite, kBlue, 0x00FF00FF};
    for (int t = 0; t < 6; ++t) {
        SCOPED_TRACE(t);
        Doubling d;
        // Odd rounds: any colour; even rounds: a few colours, so ties and equal pixels abound.
        d.fill([&](int, int) { return t % 2 ? std::uint32_t(rnd()) : few[rnd() % 5]; });
        const std::vector<std::uint32_t> expected = referenceDoubling(d.frame);
        d.run();
        for (int y = 0; y < kScaledHeight; ++y)
            for (int x = 0; x < kScaledWidth; ++x)
                ASSERT_EQ(d.at(x, y), expected[std::size_t(y) * kScaledWidth + std::size_t(x)]) << x << ", " << y;
    }
}

// ---- golden frames ----

TEST(ScaleImageGoldenTest, DiagonalEdgesEachWay) {
    Doubling d;
    // Left half: white above the falling diagonal x = y; right half: yellow
    // above the rising one x + y = 319.
    d.fill([](int x, int y) {
        if (x < 160) return x > y ? kWhite : kBlue;
        return 319 - x > y ? kYellow : kBlue;
    });
    d.run();
    EXPECT_TRUE(d.golden("diagonal_edges"));
    // White (51, 50) sits on the edge along a-d of its window: its bottom-left
    // corner blends with the blue below (a tie with the left one).
    EXPECT_EQ(d.at(102, 101), half(kWhite, kBlue));
    EXPECT_EQ(d.at(103, 101), keyed(kWhite));
    // Yellow (268, 50), the first of its row left of x + y = 319, keeps its
    // bottom-left and smooths its bottom-right.
    EXPECT_EQ(d.at(536, 101), keyed(kYellow));
    EXPECT_EQ(d.at(537, 101), half(kYellow, kBlue));
    // Away from the edges, plain copies.
    EXPECT_EQ(d.at(20, 200), keyed(kBlue));
    EXPECT_EQ(d.at(200, 20), keyed(kWhite));
}

TEST(ScaleImageGoldenTest, CheckerboardSmoothsNothing) {
    Doubling d;
    d.fill([](int x, int y) { return ((x / 8) + (y / 8)) % 2 ? kYellow : kBlue; });
    d.run();
    EXPECT_TRUE(d.golden("checkerboard"));
    // Where four squares meet, a = d and b = c: the two differences tie.
    EXPECT_EQ(d.smoothed(), 0);
    EXPECT_EQ(d.at(15, 15), keyed(kBlue));
    EXPECT_EQ(d.at(16, 15), keyed(kYellow));
}

TEST(ScaleImageGoldenTest, SingleDots) {
    Doubling d;
    d.fill([](int x, int) { return x < 160 ? 0u : kBlue; });
    const struct {
        int x, y;
        std::uint32_t colour, ground;
    } dots[] = {{40, 40, kRed, 0}, {100, 150, kWhite, 0}, {220, 60, kYellow, kBlue}, {280, 180, kWhite, kBlue}};
    for (const auto& dot : dots) d.in(dot.x, dot.y) = dot.colour;
    d.in(0, 0) = kRed;
    d.in(kFrameWidth - 1, kFrameHeight - 1) = kWhite;
    d.run();
    EXPECT_TRUE(d.golden("single_dots"));
    for (const auto& dot : dots) {
        SCOPED_TRACE(testing::Message() << dot.x << ", " << dot.y);
        // All four corners of the dot's block go halfway to the ground; the
        // ground around it stays.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.at(2 * dot.x + k % 2, 2 * dot.y + k / 2), half(dot.colour, dot.ground));
        EXPECT_EQ(d.at(2 * dot.x - 1, 2 * dot.y), keyed(dot.ground));
        EXPECT_EQ(d.at(2 * dot.x + 2, 2 * dot.y + 1), keyed(dot.ground));
    }
    // The last row's and column's outer corners are never smoothed: the dot
    // in the bottom-right corner keeps three and smooths its top-left.
    EXPECT_EQ(d.at(kScaledWidth - 2, kScaledHeight - 2), half(kWhite, kBlue));
    EXPECT_EQ(d.at(kScaledWidth - 1, kScaledHeight - 2), keyed(kWhite));
    EXPECT_EQ(d.at(kScaledWidth - 2, kScaledHeight - 1), keyed(kWhite));
    EXPECT_EQ(d.at(kScaledWidth - 1, kScaledHeight - 1), keyed(kWhite));
}

TEST(ScaleImageGoldenTest, EdgesInTheLastRowAndColumn) {
    Doubling d;
    // A triangle in the bottom-right corner whose slope meets the last row at
    // x = 300 and the last column at y = 204.
    d.fill([](int x, int y) { return x + y >= 523 ? kYellow : kBlue; });
    d.run();
    EXPECT_TRUE(d.golden("last_row_and_column"));
    // (300, 223): top-left smoothed from the window above; no bottom corner is.
    EXPECT_EQ(d.at(600, 446), half(kYellow, kBlue));
    EXPECT_EQ(d.at(600, 447), keyed(kYellow));
    EXPECT_EQ(d.at(601, 447), keyed(kYellow));
    // (319, 204): top-left smoothed; the right corners are never.
    EXPECT_EQ(d.at(638, 408), half(kYellow, kBlue));
    EXPECT_EQ(d.at(639, 408), keyed(kYellow));
    EXPECT_EQ(d.at(639, 409), keyed(kYellow));
    // The blue left of the slope in the last row keeps its lower corners too.
    EXPECT_EQ(d.at(599, 447), keyed(kBlue));
}

}  // namespace
