/*
 * Checks how the stage image banks of copies 2, 3 and 4 are loaded, kept, replaced and released.
 * Each test plants image files at the sizes given by the StageBankRow table, calls SetSprite for a
 * stage, and examines the global windows it fills. A window maps tile offsets from adjust up to,
 * but not including, finish onto its buffer, and SpriteWindow finds the window holding an offset.
 * The file hook's log shows how many images were actually read.
 */
#include "play/stage_banks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/assert_log.h"
#include "platform/base/files.h"
#include "play/video/gfx_windows.h"
#include "support/fresh_platform.h"

namespace {

class StageBanksTest : public testing_support::FreshPlatform {
  protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        // The windows are globals, so banks held from an earlier test would make a load look
        // unnecessary.
        StageBanksReset();
        AssertLogClear();
    }
    void TearDown() override {
        StageBanksReset();
        platform::FileHook::reset();
        FreshPlatform::TearDown();
    }

    // An image of n bytes under the asset root, its bytes counting up from seed.
    platform::Bytes plant(const std::string& name, std::size_t n, std::uint8_t seed = 1) {
        platform::Bytes b(n);
        // The pattern wraps at 256. Different seeds let a test tell which image a byte came from.
        for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t(seed + i);
        std::filesystem::create_directories((assets() / name).parent_path());
        EXPECT_TRUE(platform::Files::writeFile(assets() / name, b));
        return b;
    }
    // A bank's whole range as one image.
    platform::Bytes plantWhole(int copy, int k, int bank, std::uint8_t seed = 1) {
        // Banks 0, 1 and 2 of a row are stage, spare and map. The image covers the table's range
        // exactly: copy 2's stage 0 runs from 0x2DB600 to 0x34A100, so its file has 0x6EB00 bytes.
        const StageBankFile& f = StageBankRow(copy, k)[bank];
        return plant(f.name, f.finish - f.adjust, seed);
    }
    // Taking the log also empties it, so a call counts the reads since the one before.
    static int reads() {
        int n = 0;
        for (const auto& r : platform::FileHook::takeLog()) n += r.op == platform::FileOp::Read;
        return n;
    }
    static void expectEmpty(const GfxWindow& w) {
        EXPECT_EQ(w.buffer, nullptr);
        EXPECT_EQ(w.loaded, 0u);
        EXPECT_EQ(w.adjust, 0u);
        EXPECT_EQ(w.finish, 0u);
    }
};

TEST_F(StageBanksTest, LoadsEachBankOfTheRowAtItsRange) {
    const platform::Bytes stage = plantWhole(2, 0, 0, 7);
    const platform::Bytes spare = plantWhole(2, 0, 1, 9);
    plantWhole(2, 0, 2);
    SetSprite2(0);
    EXPECT_EQ(SprIndex_2_, 0);
    EXPECT_EQ(SprStage_2_.adjust, 0x2DB600u);
    EXPECT_EQ(SprStage_2_.finish, 0x34A100u);
    EXPECT_EQ(SprStage_2_.loaded, stage.size());
    EXPECT_EQ(SprSpare_2_.adjust, 0xF14E00u);
    EXPECT_EQ(SprSpare_2_.finish, 0xF19000u);
    EXPECT_EQ(SprMap_2_.adjust, 0x182CA00u);
    EXPECT_EQ(SprMap_2_.finish, 0x18A1400u);
    // A tile offset addresses the image from the range's start.
    const std::uint8_t* first = SprStage_2_.bytes(0x2DB600, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, stage[0]);
    // finish is exclusive, so the last byte of the image lies at finish - 1.
    EXPECT_EQ(*SprSpare_2_.bytes(0xF19000 - 1, 1), spare.back());
    EXPECT_EQ(SpriteWindow(2, 0xF14E00), &SprSpare_2_);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(StageBanksTest, TheSameStageTwiceReadsNothingMore) {
    plantWhole(4, 3, 0);
    plantWhole(4, 3, 2);
    platform::FileHook::startLog();
    SetSprite4(3);
    EXPECT_EQ(reads(), 2);
    const std::uint8_t* held = SprStage_4_.buffer;
    SetSprite4(3);
    EXPECT_EQ(reads(), 0);
    // The same pointer shows that the buffer was kept, not freed and loaded again.
    EXPECT_EQ(SprStage_4_.buffer, held);
}

TEST_F(StageBanksTest, EveryOtherIndexReleasesTheBanks) {
    // Indexes on both sides of the stages 0 to 7. The index is still recorded as given, though no
    // bank is loaded for it.
    for (int k : {-1, 8, 9, 12}) {
        SCOPED_TRACE(k);
        plantWhole(2, 2, 0);
        plantWhole(2, 2, 1);
        plantWhole(2, 2, 2);
        SetSprite2(2);
        ASSERT_NE(SprSpare_2_.buffer, nullptr);
        SetSprite2(k);
        EXPECT_EQ(SprIndex_2_, k);
        expectEmpty(SprStage_2_);
        expectEmpty(SprSpare_2_);
        expectEmpty(SprMap_2_);
        EXPECT_EQ(SpriteWindow(2, 0x533600), nullptr);
    }
}

TEST_F(StageBanksTest, AnotherStageReplacesTheBanksAndARowWithoutSpareLeavesItEmpty) {
    plantWhole(2, 0, 0);
    plantWhole(2, 0, 1);
    plantWhole(2, 0, 2);
    plantWhole(2, 1, 0, 50);
    SetSprite2(0);
    ASSERT_NE(SprSpare_2_.buffer, nullptr);
    platform::FileHook::startLog();
    SetSprite2(1);
    EXPECT_EQ(reads(), 2) << "stage 1's images, its map shared with stage 0 read again";
    // Stage 1's range starts where stage 0's ends, so a window left from stage 0 would show here.
    EXPECT_EQ(SprStage_2_.adjust, 0x34A100u);
    EXPECT_EQ(*SprStage_2_.bytes(0x34A100, 1), 50);
    expectEmpty(SprSpare_2_);
    EXPECT_EQ(SprMap_2_.adjust, 0x182CA00u);
}

TEST_F(StageBanksTest, CopyThreesLastStagesShareOneMapImage) {
    // Only row 6's map is planted; stage 7 can load its map only if its row names the same file.
    plantWhole(3, 6, 2);
    SetSprite3(6);
    EXPECT_EQ(SprMap_3_.adjust, 0x3428200u);
    SetSprite3(7);
    EXPECT_EQ(SprMap_3_.adjust, 0x3428200u);
    EXPECT_EQ(SprMap_3_.finish, 0x35A1600u);
    EXPECT_NE(SprMap_3_.buffer, nullptr);
}

TEST_F(StageBanksTest, AShortImageEndsTheWindowAtTheBytesRead) {
    plant("rom/_3_Stage0.img", 1024);
    SetSprite3(0);
    EXPECT_EQ(SprStage_3_.adjust, 0x61A900u);
    // The file holds 1024 bytes, eight tiles of 128, and finish is drawn in to match, so lookups
    // can't reach bytes that were never read.
    EXPECT_EQ(SprStage_3_.finish, 0x61A900u + 1024);
    EXPECT_EQ(SprStage_3_.loaded, 1024u);
    EXPECT_TRUE(AssertLogHas("stage image short"));
    // The last tile inside is served; nothing at or past the end is.
    EXPECT_EQ(SpriteWindow(3, 0x61A900 + 1024 - 128), &SprStage_3_);
    EXPECT_NE(SprStage_3_.bytes(0x61A900 + 1024 - 128, 128), nullptr);
    // The request starts inside the window but would end at 960 + 128 = 1088, past the 1024 bytes
    // held, so it is refused whole.
    EXPECT_EQ(SprStage_3_.bytes(0x61A900 + 1024 - 64, 128), nullptr);
    EXPECT_EQ(SpriteWindow(3, 0x61A900 + 1024), nullptr);
}

TEST_F(StageBanksTest, AMissingImageLeavesItsWindowEmptyAndIsTriedAgain) {
    plantWhole(4, 5, 2);
    platform::FileHook::startLog();
    SetSprite4(5);
    expectEmpty(SprStage_4_);
    EXPECT_NE(SprMap_4_.buffer, nullptr);
    EXPECT_TRUE(AssertLogHas("stage image missing"));
    EXPECT_EQ(SpriteWindow(4, 0x22E7C00), nullptr);
    plantWhole(4, 5, 0);
    // Called for its side effect: it discards the reads logged so far, so the next count covers
    // only the second attempt.
    reads();
    // The index hasn't changed, yet the empty window is tried again while the loaded map is left
    // alone.
    SetSprite4(5);
    EXPECT_EQ(reads(), 1) << "only the missing image";
    EXPECT_EQ(SprStage_4_.adjust, 0x22E7C00u);
    EXPECT_NE(SprStage_4_.buffer, nullptr);
}

TEST_F(StageBanksTest, ReleasingFreesEveryBuffer) {
    plantWhole(4, 0, 0);
    plantWhole(4, 0, 2);
    SetSprite4(0);
    SetSprite4(-1);
    EXPECT_EQ(SprIndex_4_, -1);
    expectEmpty(SprStage_4_);
    expectEmpty(SprMap_4_);
    // The leak checker of the sanitizer build sees any buffer kept.
}

}  // namespace
