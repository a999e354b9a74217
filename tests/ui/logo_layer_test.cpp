// The logo scene: its timed sequence, the boot step behind it and the stop of
// a start-up whose arcade images are missing or damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/cipher/uses.h"
#include "arcade/phoneptr.h"
#include "boot_fixture.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/option_info.h"
#include "ui/logo_layer.h"

namespace {

using testing_support::BootFixture;

// Runs the logo scene on the boot fixture. Some tests step the whole sequence, others call the
// static migrateTutorial and loadArcadeImages directly, so that their cases need no frames.
class LogoLayerTest : public BootFixture {
protected:
    // Gives null when the current layer is not a LogoLayer, so callers assert the result before
    // using it.
    LogoLayer* startLogo() {
        start(LogoLayer::scene());
        return dynamic_cast<LogoLayer*>(MenuLayer::getLayer());
    }
};

// Steps frame by frame and notes when each stage first shows. A stage is seen from outside: a logo
// has a running action once its fade begins, and the last stage has begun once a door popup
// exists. The three stages start 60 frames apart.
TEST_F(LogoLayerTest, TheSequenceFadesBootsAndClosesTheDoorsOntoTheTitle) {
    LogoLayer* logo = startLogo();
    ASSERT_NE(logo, nullptr);
    eng::Node* first = logo->getChildByTag(logo->firstLogo());
    eng::Node* second = logo->getChildByTag(logo->secondLogo());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->getOpacity(), 0);
    // Frames counted from the first update.
    int fadeOut = -1, fadeIn = -1, door = -1;
    // The -1 marks keep the first frame of each stage, as a fade goes on running for later frames.
    // The limit of 200 ends the loop if the doors never come.
    for (int f = 1; f <= 200 && door < 0; ++f) {
        step();
        if (fadeOut < 0 && first->getNumberOfRunningActions() > 0) fadeOut = f;
        if (fadeIn < 0 && second->getNumberOfRunningActions() > 0) fadeIn = f;
        if (doorPopup()) door = f;
    }
    EXPECT_EQ(fadeOut, 60);
    EXPECT_EQ(fadeIn, 120);
    EXPECT_EQ(door, 180) << "the boot step ends by closing the doors";
    EXPECT_EQ(stops, 0);
    // The boot step has run by the time the doors appear, so its results can be read here: one
    // counted start, the sequence pointers set and the sprite base loaded.
    EXPECT_EQ(optionInfo.countApp, 1);
    EXPECT_NE(Sequence_Ptr_2_, nullptr);
    EXPECT_EQ(Sequence_Ptr_2_, Resource_Ptr_2_ + kSequenceHeaderOffset_2_);
    EXPECT_NE(Sequence_Ptr_4_, nullptr);
    EXPECT_NE(SprBase0_2_.buffer, nullptr);
    EXPECT_EQ(SprBase0_2_.adjust, kSprBase0Adjust_2_);
    // Counted from the frame the doors appeared, the title comes 72 frames later.
    EXPECT_EQ(stepUntil("LogoTitle", 100), 72);
}

// The back key is pressed first and must leave the sequence running. At speed 2 the first fade
// comes after 60 / 2 = 30 frames.
TEST_F(LogoLayerTest, ATouchDoublesTheSpeedAndTheBackKeyDoesNothing) {
    LogoLayer* logo = startLogo();
    ASSERT_NE(logo, nullptr);
    logo->onBackPressed();
    logo->onTouch_B(nullptr);
    EXPECT_FLOAT_EQ(logo->speed(), 2);
    int fadeOut = -1;
    eng::Node* first = logo->getChildByTag(logo->firstLogo());
    for (int f = 1; f <= 60 && fadeOut < 0; ++f) {
        step();
        if (first->getNumberOfRunningActions() > 0) fadeOut = f;
    }
    EXPECT_EQ(fadeOut, 30);
}

// Each case writes the tutorial words and then runs the migration. It acts when the tutorial was
// started without its second step, or when the first part is done and the second is not; it then
// sets words 23 to 56 and both option flags to 1 and saves each store once. Otherwise it changes
// and saves nothing.
TEST_F(LogoLayerTest, TheTutorialMigrationSkipsAPartlyPlayedTutorial) {
    struct Case {
        const char* name;
        bool a, b, c, d;  // word 23, word 24, words 25..35 all set, words 36..42 all set
        bool skipped;
    };
    const std::vector<Case> cases = {
        {"started, not second step", true, false, false, false, true},
        {"a new player", false, false, false, false, false},
        {"everything done", true, true, true, true, false},
        {"second step and the first part done", false, true, true, false, true},
        {"started, first part done, second not", true, true, true, false, true},
        {"second step only", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        // Words 43 to 56 stay 0 in every case, even in "everything done", so the all-ones check
        // below can pass only through the migration itself.
        std::fill(userInfo + 23, userInfo + 57, 0);
        userInfo[23] = c.a;
        userInfo[24] = c.b;
        std::fill(userInfo + 25, userInfo + 36, c.c ? 1 : 0);
        std::fill(userInfo + 36, userInfo + 43, c.d ? 1 : 0);
        optionInfo.joinStroke = optionInfo.freePartner = 0;
        SaveManager* save = SaveManager::In();
        // The save counters run on across cases, so each case compares the difference from here.
        const int dataSaves = save->dataStructSaves, optionSaves = save->optionSaves;
        LogoLayer::migrateTutorial();
        const bool allOne = std::all_of(userInfo + 23, userInfo + 57, [](std::int32_t v) { return v == 1; });
        EXPECT_EQ(allOne, c.skipped) << c.name;
        EXPECT_EQ(optionInfo.joinStroke == 1 && optionInfo.freePartner == 1, c.skipped) << c.name;
        EXPECT_EQ(save->dataStructSaves - dataSaves, c.skipped ? 1 : 0) << c.name;
        EXPECT_EQ(save->optionSaves - optionSaves, c.skipped ? 1 : 0) << c.name;
        if (!c.skipped) {
            EXPECT_EQ(userInfo[56], 0) << c.name;
        }
    }
}

// The newest error line of the log.
std::string lastError() {
    std::string last;
    // Keeps overwriting the result, so the last error in the list wins; without an error the text
    // stays empty.
    for (const platform::LogLine& l : platform::logLines())
        if (l.level == platform::LogLevel::Error) last = l.text;
    return last;
}

// Gives a zero-filled image of the wanted plain size, properly enciphered with set 3 or, for any
// other value, set 2. Such an image gets past deciphering, so a test can reach the size checks
// behind it.
platform::Bytes enciphered(std::size_t bytes, int set) {
    platform::Bytes plain(bytes, 0);
    int length = 0;
    CipherBytes out = set == 3 ? encrypt_file3(plain.data(), int(plain.size()), &length)
                               : encrypt_file2(plain.data(), int(plain.size()), &length);
    return platform::Bytes(out.get(), out.get() + length);
}

// Breaks one image per case and expects the load to fail with a log line that names both the file
// and the reason.
TEST_F(LogoLayerTest, AMissingShortOrDamagedArcadeImageStopsTheBootWithItsReason) {
    struct Case {
        const char* file;
        enum { Missing, Damaged, Short } fault;
        const char* reason;
    };
    std::vector<Case> cases;
    for (const std::string& f : builtinArcadeImages()) cases.push_back({f.c_str(), Case::Missing, "missing"});
    for (const char* f : {"rom/res_2_.bin", "rom/res_3_.bin", "rom/seq_3_.bin", "rom/res_4_.bin", "rom/seq_4_.bin"})
        cases.push_back({f, Case::Damaged, "cannot be deciphered"});
    cases.push_back({"rom/res_2_.bin", Case::Short, "too short for its sequence header"});
    cases.push_back({"rom/seq_4_.bin", Case::Short, "too short for its sequence header"});
    // Long enough for its header, too short for what copy 4's pass reads.
    cases.push_back({"rom/seq_4_.bin", Case::Short, "rejected by the byte-order pass"});

    auto& files = platform::Files::instance();
    bool shortPassCase = false;
    for (const Case& c : cases) {
        const std::string what = std::string(c.file) + " " + c.reason;
        // Each case starts from a full set of good images, so the one broken below is the only
        // possible cause of the failure.
        DataImagesReset();
        registerBuiltinAssets();
        switch (c.fault) {
        case Case::Missing:
            files.unregisterAsset(c.file);
            break;
        case Case::Damaged:
            files.registerAsset(c.file, platform::Bytes(4096, 0x5a));
            break;
        case Case::Short: {
            const bool res2 = std::string(c.file) == "rom/res_2_.bin";
            // The image for copy 2 ends exactly where its header would begin; the one for copy 4
            // ends 8 bytes past its header's start.
            std::size_t bytes = res2 ? kSequenceHeaderOffset_2_ : kSequenceHeaderOffset_4_ + 8;
            if (!res2 && shortPassCase) bytes = 4096;
            // The two short cases of seq_4 differ only by their order in the list: the first gets
            // the length that cuts the header, the second gets 4096 bytes. Swapping them would
            // pair each length with the wrong reason.
            if (!res2) shortPassCase = true;
            files.registerAsset(c.file, enciphered(bytes, 2));
            break;
        }
        }
        // Cleared just before the load, so that lastError cannot return a line left by an earlier
        // case.
        platform::clearLog();
        EXPECT_FALSE(LogoLayer::loadArcadeImages()) << what;
        const std::string line = lastError();
        EXPECT_NE(line.find(c.file), std::string::npos) << what << ": " << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << what << ": " << line;
        files.unregisterAsset(c.file);
    }
}

TEST_F(LogoLayerTest, AFailedBootStopsTheStartUpWithoutClosingTheDoors) {
    // The image has to go before the scene starts, since the boot step loads it from there.
    platform::Files::instance().unregisterAsset("rom/_3_Base.img");
    LogoLayer* logo = startLogo();
    ASSERT_NE(logo, nullptr);
    // Goes past frame 180, where the doors would appear in a good start-up.
    step(200);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(doorPopup(), nullptr);
    EXPECT_EQ(optionInfo.countApp, 0) << "the boot step ended at the images";
    EXPECT_EQ(running(), "LogoLayer");
}

}  // namespace
