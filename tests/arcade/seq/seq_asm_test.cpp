// The test assembler and the instruction tables it mirrors.
#include "seqcode_fixture.h"

using namespace seqcode_test;

namespace {

class SeqAsmTest : public SeqCodeTest {};

TEST_F(SeqAsmTest, EncodesOperandsLabelsAndSpawnListsAndRefusesWrongCounts) {
    SeqAsm s(world, 3, 0x200);
    s.text("A: JumpCode B ; forward\nwait 3\nB: SpawnCode 1 A 0:74565 4:5 2:24\nend");
    ASSERT_TRUE(s.finish()) << s.errors();
    const std::vector<std::uint8_t>& img = world.image(3);
    // The addresses are image addresses: offset 0x208 is 0x60208. The wait of 3 is stored as -3,
    // which is FF FD. In the spawn list the kinds come first, padded to an even length, then the
    // values by size: kind 0 takes four bytes, so 74565 is 00 01 23 45, while kinds 4 and 2 take
    // two.
    const std::uint8_t want[] = {0x00, 0x08, 0x00, 0x06, 0x02, 0x08, 0xFF, 0xFD,  // jump to B, wait 3
                                 0x00, 0x20, 0x01, 0x03, 0x00, 0x06, 0x02, 0x00,  // spawn kind 1, 3 args, A
                                 0x00, 0x04, 0x02, 0x00,                          // kinds 0 4 2, padded
                                 0x00, 0x01, 0x23, 0x45, 0x00, 0x05, 0x00, 0x18, 0x00, 0x01};
    for (std::size_t i = 0; i < sizeof want; ++i) EXPECT_EQ(img[0x200 + i], want[i]) << "byte " << i;
    EXPECT_EQ(s.addressOf("B"), 0x60208u);
    for (const char* bad : {"JumpCode", "HoldCode 1", "JumpCompareCode 2 1:1 L", "NoSuchCode", "JumpCode NOWHERE",
                            "CalcWorkCode 8 4 0 5"}) {
        SCOPED_TRACE(bad);
        // A fresh assembler for each line keeps the errors of one from counting for the next.
        SeqAsm b(world, 3, 0x300);
        b.text(bad);
        EXPECT_FALSE(b.finish());
        EXPECT_FALSE(b.errors().empty());
    }
}

TEST_F(SeqAsmTest, TheTablesHoldTheirInstructionsAndTheSharedEmptyEntry) {
    EXPECT_EQ(SeqTbl[0], DummyFunc);
    EXPECT_EQ(SeqTbl_4_[0], DummyFunc_4_);
    for (int op : {1, 224, 248, 9, 34, 50}) {
        EXPECT_NE(SeqTbl[op], SeqCodeNone) << op;
        EXPECT_NE(SeqTbl_4_[op], SeqCodeNone) << op;
    }
    // Unused numbers share one empty function instead of null, so a lookup there still gives
    // something callable.
    for (int op : {3, 7, 12, 15, 23, 27, 29, 56, 253, 255, 256}) {
        EXPECT_EQ(SeqTbl[op], SeqCodeNone) << op;
        EXPECT_EQ(SeqTbl_4_[op], SeqCodeNone) << op;
    }
    EXPECT_STREQ(SeqCodeName(3, 218), "RandomCode");
    EXPECT_EQ(SeqCodeName(4, 218), nullptr);
    EXPECT_STREQ(SeqCodeName(4, 192), "UnderSubPrtCode");
    // The same number can name different instructions, so the copy has to be given with it.
    EXPECT_STREQ(SeqCodeName(3, 225), "Jk0SpShotCode");
    EXPECT_STREQ(SeqCodeName(4, 225), "JikiPrtSetCode");
    EXPECT_EQ(SeqCodeName(3, 3), nullptr);
}

}  // namespace
