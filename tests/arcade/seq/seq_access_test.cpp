// Reads checked against the running step's image: operands at the very end
// of an image, addresses past it, and images replaced between frames.
#include <cstring>
#include <string>
#include <vector>

#include "arcade/phoneptr.h"
#include "arcade/seq/seq_access.h"
#include "seqcode_fixture.h"

using namespace seqcode_test;

namespace {

constexpr std::uint16_t kJumpCode = 8;
constexpr std::uint16_t kJumpCompareCode = 10;
constexpr std::uint16_t kCalcWorkCode = 11;
constexpr std::uint16_t kSetLocal0 = 0x0841;  // set, into local 0, an immediate

class SeqAccessTest : public SeqCodeTest {};

TEST_F(SeqAccessTest, OperandsThatEndAtTheImageEndAreReadThoseThatRunPastItAreNot) {
    struct Case {
        const char* name;
        std::size_t back;  // bytes from the instruction to the image end
        std::int32_t local0;
        std::int64_t reports;  // in the first frame
    };
    const Case cases[] = {
        // Then the word after it lies outside.
        {"all six operand bytes inside", 8, 5, 1},
        // The short operand, then the word after it.
        {"the field past the end", 6, 0, 2},
    };
    for (int copy : {3, 4}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + ", copy " + std::to_string(copy));
            AssertLogClear();
            const std::size_t end = world.image(copy).size();
            const std::size_t at = end - k.back;
            world.words(copy, at, {kCalcWorkCode, kSetLocal0, 0});
            if (k.back == 8) world.words(copy, end - 2, {5});
            ActvTask* a = world.spawn(copy, 2, at);
            ASSERT_NE(a, nullptr);
            S(a)->Work[0] = 0;
            SeqWorld::frame();
            EXPECT_EQ(S(a)->Work[0], k.local0);
            EXPECT_EQ(AssertLogCount(), k.reports);
            SeqWorld::frame();
            EXPECT_EQ(a->serial, 0) << "the step stopped at the image end; the actor ends";
        }
    }
}

TEST_F(SeqAccessTest, ACompareWhoseAddressRunsPastTheImageEndDoesNotJump) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        AssertLogClear();
        const std::size_t end = world.image(copy).size();
        // Always true (0 != 1), both fields immediates; only half the address fits.
        const std::size_t at = end - 10;
        world.words(copy, at, {kJumpCompareCode, 0x0011, 0, 1, 0x0006});
        ActvTask* a = world.spawn(copy, 2, at);
        ASSERT_NE(a, nullptr);
        SeqWorld::frame();
        EXPECT_GE(AssertLogCount(), 1);
        EXPECT_EQ(W(a)->cursor, nullptr) << "no jump: the step stopped at the image end";
    }
}

TEST_F(SeqAccessTest, AJumpJustPastTheLoadedImageGoesNowhere) {
    for (int copy : {3, 4}) {
        SCOPED_TRACE(copy);
        AssertLogClear();
        const std::uint32_t past = world.address(copy, world.image(copy).size());
        world.words(copy, kMain, {kJumpCode, std::uint16_t(past >> 16), std::uint16_t(past)});
        ActvTask* a = world.spawn(copy, 2, kMain);
        ASSERT_NE(a, nullptr);
        SeqWorld::frame();
        ASSERT_GE(AssertLogCount(), 1);
        EXPECT_STREQ(AssertLogLast()->message, "address past the end of the loaded data image");
        EXPECT_EQ(W(a)->cursor, nullptr);
        SeqWorld::frame();
        EXPECT_EQ(a->serial, 0) << "stopped as by a null cursor; the actor ends";
    }
}

TEST_F(SeqAccessTest, AScriptLeftInAReplacedImageIsNotReadAgain) {
    ActvTask* a = run(3, "TOP: CalcWorkCode 9 4 0 1:1\nwait 1\nJumpCode TOP\n");
    ASSERT_EQ(S(a)->Work[0], 1);
    const std::uint8_t* const old = W(a)->cursor;
    ASSERT_TRUE(old);
    // The same bytes in a new buffer: the old one stays allocated but is no
    // image any more.
    std::vector<std::uint8_t> copy(world.image(3));
    SetDataImages_3_(Resource_Ptr_3_, DataImageRoom(3, Resource_Ptr_3_), copy.data(), copy.size());
    std::uint16_t v = 0;
    EXPECT_FALSE(SeqAccess<3>::read16(old, v)) << "no step's image outlives the step";
    AssertLogClear();
    SeqWorld::frame();
    EXPECT_EQ(S(a)->Work[0], 1) << "nothing more ran from the old buffer";
    ASSERT_GE(AssertLogCount(), 1);
    EXPECT_STREQ(AssertLogLast()->message, "script cursor null or outside the data image");
    EXPECT_EQ(a->serial, 0);
    SetDataImages_3_(Resource_Ptr_3_, DataImageRoom(3, Resource_Ptr_3_), world.image(3).data(), world.image(3).size());
}

}  // namespace
