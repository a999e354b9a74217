/*
 * Holds the engine's generator against a small independent one, CompactWell, run in step with it.
 * Every engine draw consumes one word, even when its result is fixed, so each needs a matching
 * ref.next() or all later comparisons are off by one. The generator's state is shared by the whole
 * program, so the fixture clears it before and after each test.
 */
#include "app/core/random.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// The widely published compact form of the generator, with this engine's mask.
struct CompactWell {
    std::uint32_t s[16];
    std::uint32_t i = 0;
    explicit CompactWell(std::uint32_t seed) {
        s[0] = seed;
        // Unsigned arithmetic wraps, so large seeds are fine: 0xFFFFFFFF is followed by 71.
        for (int k = 1; k < 16; ++k) s[k] = 2 * s[k - 1] + 73;
    }
    std::uint32_t next() {
        std::uint32_t a = s[i], c = s[(i + 13) & 15];
        std::uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
        c = s[(i + 9) & 15];
        c ^= c >> 11;
        a = s[i] = b ^ c;
        std::uint32_t d = a ^ ((a << 5) & 0xDA442D20u);
        // Adding 15 modulo 16 steps the index back by one: 0, 15, 14 and so on. The word found
        // there is then both an input and the place of the result.
        i = (i + 15) & 15;
        a = s[i];
        s[i] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
        return s[i];
    }
};

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { RandomClear(); }
    void TearDown() override { RandomClear(); }
};

TEST_F(RandomTest, SeedFillsEachWordWithTwiceThePreviousPlus73) {
    Seed(0);
    auto st = RandomSnapshot();
    EXPECT_EQ(st.index, 0u);
    const std::uint32_t expect[] = {0, 73, 219, 511, 1095};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(st.state[k], expect[k]);
    for (int k = 1; k < 16; ++k) EXPECT_EQ(st.state[k], 2 * st.state[k - 1] + 73);
}

TEST_F(RandomTest, TheSequenceForASeedIsFixed) {
    // Peers and daily rounds that seed alike rely on these exact words.
    Seed(12345);
    const std::uint32_t expect[] = {0x255a0fdc, 0xc53d2fcc, 0xfde0aad4, 0x0aa848d8, 0x122e377d};
    for (auto e : expect) EXPECT_EQ(RandomKey(), e);
}

TEST_F(RandomTest, MatchesTheCompactPublishedFormForManySeeds) {
    for (std::uint32_t seed : {0u, 1u, 73u, 0x7FFFFFFFu, 0xFFFFFFFFu, 20261231u}) {
        Seed(seed);
        CompactWell ref(seed);
        for (int n = 0; n < 2000; ++n) ASSERT_EQ(RandomKey(), ref.next()) << "seed " << seed << " draw " << n;
    }
}

TEST_F(RandomTest, BeforeAnySeedTheGeneratorYieldsZero) {
    // Shifts and exclusive-ors of zero words give zero again, so a cleared state never leaves zero
    // by drawing.
    for (int n = 0; n < 20; ++n) EXPECT_EQ(RandomKey(), 0u);
    EXPECT_EQ(Random(100), 0u);
}

TEST_F(RandomTest, OutputFunctionsReduceTheRawWord) {
    Seed(99);
    CompactWell ref(99);
    EXPECT_EQ(Random(0), 0u);  // still consumes a word
    ref.next();
    EXPECT_EQ(Random(1), 0u);
    ref.next();
    EXPECT_EQ(Random(1000), ref.next() % 1000);
    EXPECT_EQ(RandomRange(5, 5), 5);
    ref.next();
    // The count of values is -1 - 0 + 1 = 0, by which no remainder can be taken; a word is drawn
    // all the same.
    EXPECT_EQ(RandomRange(0, -1), 0);  // an empty range gives its start
    ref.next();
    std::uint32_t r = ref.next();
    // Both ends are included: 21 values, so remainder 0 gives -10 and remainder 20 gives 10.
    EXPECT_EQ(RandomRange(-10, 10), -10 + std::int32_t(r % 21));
    // The full 32-bit range wraps to m = 0 and gives its start too.
    EXPECT_EQ(RandomRange(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST_F(RandomTest, FloatDrawsUseTheSinglePrecisionConstants) {
    // Given as bit patterns so that the comparisons below can be exact. k2 is twice k1: RandomS
    // scales the draw to just under 2 and subtracts 1, which makes its result run from -x to just
    // below x.
    const float k1 = std::bit_cast<float>(0x37800080u);
    const float k2 = std::bit_cast<float>(0x38000080u);
    Seed(7);
    CompactWell ref(7);
    std::uint32_t r = ref.next();
    EXPECT_EQ(RandomF(10.0f), float(r % 65535u) * k1 * 10.0f);
    r = ref.next();
    EXPECT_EQ(RandomS(2.0f), (float(r % 65535u) * k2 - 1.0f) * 2.0f);
    r = ref.next();
    EXPECT_EQ(RandomRangeF(1.0f, 3.0f), 1.0f + 2.0f * (float(r % 65535u) * k1));
    // The largest draw stays below x.
    EXPECT_LT(65534.0f * k1 * 1.0f, 1.0f);
    for (int n = 0; n < 1000; ++n) {
        float f = RandomF(1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
}

}  // namespace
