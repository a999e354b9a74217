/*
 * Drives the music and effect functions and checks them through the audio engine's log of calls
 * and the sound state they share: NowPlayMusic, BackGroundId, EffectId, NowEffectOnce and
 * EffectFramePost. The test's own thread is declared the engine thread, so the end of a play takes
 * effect only once frames are stepped there. Arcade effects asked for with Effect either start at
 * once or wait in a slot until EffectPost closes the frame, which nextFrame stands in for.
 * EffectId books one running play per effect number, and stopping and volume changes work through
 * these bookings.
 */
#include "app/sound/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "app/core/records.h"
#include "app/core/stage_part.h"
#include "app/core_fixture.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/engine/audio_engine.h"
#include "save/step_data.h"

namespace {

using Audio = eng::AudioEngine;

// One start read back from the engine's log. The volume is the play's present one where it has a
// valid id, so a change made after the start shows here.
struct Played {
    std::string path;
    bool loop;
    float volume;
    int id;
};

class SoundTest : public testing_support::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The sound state is global, so it is reset before and after each test to keep music,
        // bookings and flags from passing into the next one.
        resetSound();
        std::fill(std::begin(stepData), std::end(stepData), 0);
        mapCnt = 0;
        // Ends reported from any other thread have to be handed over to this one, which the thread
        // tests rely on.
        platform::setEngineThread(std::this_thread::get_id());
        // Every sound file is among the packaged assets.
        auto& files = platform::Files::instance();
        // Numbers without a sound have an empty name in the music table but a null pointer in the
        // effect table, hence the two different checks.
        for (const char* name : kMusicNames)
            if (*name) files.registerAsset(std::string("snd/") + name + ".mp3", {1});
        for (int n = 0; n < kEffectCount; ++n)
            if (kEffectNames[n])
                files.registerAsset(std::string(n < kFirstMenuSound ? "wav/" : "snd2/") + kEffectNames[n] + ".ogg", {1});
    }
    void TearDown() override {
        resetSound();
        CoreFixture::TearDown();
    }

    // The plays started since the audio engine's record was last cleared.
    static std::vector<Played> played() {
        std::vector<Played> out;
        for (const std::string& call : Audio::calls()) {
            char path[256];
            int loop = 0, id = 0;
            float volume = 0;
            // Only lines that yield all four fields count as plays; stop, pause and volume lines
            // fail the match. The width 255 leaves room for the terminator in path.
            if (std::sscanf(call.c_str(), "play2d %255s loop=%d volume=%g -> %d", path, &loop, &volume, &id) == 4)
                out.push_back({path, loop != 0, id >= 0 ? Audio::getVolume(id) : volume, id});
        }
        return out;
    }
    static void clearCalls() { Audio::clearCalls(); }
    static std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& p : played()) out.push_back(p.path);
        return out;
    }
    // Compares whole lines, so "stop 3" is not found in "stop 31".
    static bool called(const std::string& call) {
        auto calls = Audio::calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Two frames: the audio engine's report, then what it handed on.
    static void runFrames() { platform::FrameLoop::instance().step(2); }
    // What the arcade frame driver does around one engine step.
    static void nextFrame() {
        // EffectPost has to come before the counter moves on, as it settles the requests of the
        // frame that is ending.
        EffectPost();
        ++EffectFrame;
    }
    // Writes a 16-bit word low byte first. The part words start at word 8, so part 1 lies in bytes
    // 18 and 19.
    static void setStagePartWord(int part, std::int16_t value) {
        stepData[2 * (8 + part)] = static_cast<std::uint8_t>(value & 0xFF);
        stepData[2 * (8 + part) + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }
};

// --- tables ---

TEST_F(SoundTest, TablesHoldEveryNumber) {
    for (int n = 0; n < kMusicCount; ++n) ASSERT_NE(kMusicNames[n], nullptr) << n;
    EXPECT_STREQ(kMusicNames[12], "2_12_clr");
    EXPECT_STREQ(kMusicNames[16], "1_title");
    EXPECT_STREQ(kMusicNames[30], "3_13_boss3");
    EXPECT_STREQ(kMusicNames[61], "4_m_clr");
    EXPECT_STREQ(kMusicNames[63], "");
    EXPECT_STREQ(kEffectNames[0], "2_ucredit");
    EXPECT_STREQ(kEffectNames[456], "3_cla");
    EXPECT_STREQ(kEffectNames[791], "4_w004");
    EXPECT_STREQ(kEffectNames[792], "eff_appear");
    EXPECT_STREQ(kEffectNames[820], "eff_window");
    int none = 0;
    for (int n = 0; n < kEffectCount; ++n) none += kEffectNames[n] == nullptr;
    EXPECT_EQ(none, 11);  // 106, 131, 481, 497 to 499, 573, 588, 590, 592, 594
    int bosses = 0;
    for (int n = 0; n < kMusicCount; ++n) bosses += isBossTheme(n);
    EXPECT_EQ(bosses, 9);
}

// --- music ---

TEST_F(SoundTest, MusicRepeatsExceptTheStageClearTune) {
    struct Case {
        int n;
        const char* file;
        bool repeats;
    };
    for (const Case& c : {Case{1, "2_01_bgm6.mp3", true}, Case{16, "1_title.mp3", true},
                          Case{41, "4_m_bgm1.mp3", true}, Case{12, "2_12_clr.mp3", false}}) {
        SCOPED_TRACE(c.n);
        clearCalls();
        MusicSet(c.n);
        ASSERT_EQ(played().size(), 1u);
        EXPECT_EQ(played()[0].path, std::string("snd/") + c.file);
        EXPECT_FALSE(played()[0].loop);
        EXPECT_EQ(getBgName(), c.file);
        EXPECT_EQ(BackGroundId, played()[0].id);

        // The end is handed to the engine thread; the music starts again there.
        Audio::finishPlay(played()[0].id);
        // Reporting the end starts nothing by itself; the restart needs the frames below.
        EXPECT_EQ(played().size(), 1u);
        runFrames();
        EXPECT_EQ(played().size(), c.repeats ? 2u : 1u);
        if (c.repeats) {
            EXPECT_EQ(played()[1].path, played()[0].path);
        }
        // Ends the restarted play so that the next row begins without music.
        MusicStop();
    }
}

TEST_F(SoundTest, MusicEndReportedOnAnotherThreadRestartsOnTheEngineThread) {
    MusicSet(2);
    int first = BackGroundId;
    std::thread audioThread([first] { Audio::finishPlay(first); });
    // Joined before the check, so the report has surely been made and the count still has to be 1.
    audioThread.join();
    EXPECT_EQ(played().size(), 1u);
    runFrames();
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1].path, "snd/2_02_bgm4.mp3");
}

// The restart of music 2 is already waiting when music 3 is asked for. It has to notice the change
// and do nothing, or a third play would appear and music 2 would replace music 3.
TEST_F(SoundTest, AnEndedMusicDoesNotReplaceOneAskedForMeanwhile) {
    MusicSet(2);
    Audio::finishPlay(BackGroundId);
    platform::FrameLoop::instance().step();  // the end is reported; the restart is handed on
    MusicSet(3);
    runFrames();
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played().back().path, "snd/2_03_bgm7.mp3");
    EXPECT_EQ(NowPlayMusic, 3);
}

TEST_F(SoundTest, BossThemeInStagePartsOneAndThreeKeepsTheMusicGoing) {
    InitUserInfo();
    // mapCnt selects the part word that is looked at, here the one setStagePartWord(1, ...)
    // writes.
    mapCnt = 1;
    struct Case {
        std::int16_t word;
        bool starts;
    };
    // The word is compared as a whole: 0x0101 has 1 in its low byte but is not part 1, so the boss
    // theme starts.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, false}, Case{0x0101, true}}) {
        SCOPED_TRACE(c.word);
        setStagePartWord(1, c.word);
        MusicSet(4);  // the stage music
        // Cleared so that the 1 expected below can only come from the boss theme, which sets it
        // whether or not its music starts.
        gameInfo[40] = 0;
        clearCalls();
        clearCalls();
        MusicSet(10);  // a boss theme
        EXPECT_EQ(gameInfo[40], 1);
        // The number asked for is recorded even when the theme is held back, while getBgName still
        // gives the file that is really playing.
        EXPECT_EQ(NowPlayMusic, 10);
        if (c.starts) {
            ASSERT_EQ(played().size(), 1u);
            EXPECT_EQ(played()[0].path, "snd/2_10_boss2.mp3");
        } else {
            EXPECT_TRUE(played().empty());
            EXPECT_TRUE(Audio::calls().empty());  // the stage music is not stopped
            EXPECT_EQ(getBgName(), "2_04_bgm1.mp3");
        }
    }
    // Other music is never held back, and leaves the boss phase alone.
    setStagePartWord(1, 1);
    gameInfo[40] = 0;
    clearCalls();
    MusicSet(5);
    EXPECT_EQ(played().size(), 1u);
    EXPECT_EQ(gameInfo[40], 0);
}

// Mode 0 turns the music option off and mode 1 sets the skip flag. Either way the number is
// remembered and the engine is not called at all.
TEST_F(SoundTest, MusicOffOrSkippedOnlyRecordsTheNumber) {
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode);
        resetSound();
        optionInfo.music = mode == 0 ? 0 : 1;
        if (mode == 1) MusicSkipOn();
        MusicSet(5);
        EXPECT_EQ(NowPlayMusic, 5);
        EXPECT_TRUE(played().empty());
        EXPECT_TRUE(Audio::calls().empty());
    }
    // The second round left the music option at 1, so the skip flag is all that still holds the
    // music back.
    MusicSkipOff();
    MusicSet(5);
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(SoundTest, NumbersWithoutMusicStopTheMusic) {
    for (int n : {0, 13, 63, 64, -1, 300}) {
        SCOPED_TRACE(n);
        MusicSet(1);
        // Read before the next MusicSet, so that the stop is checked against the play that was
        // running.
        int id = BackGroundId;
        clearCalls();
        MusicSet(n);
        EXPECT_TRUE(played().empty());
        EXPECT_TRUE(called("stop " + std::to_string(id)));
        EXPECT_EQ(getBgName(), "");
    }
}

// The second call finds the title music already playing and must not start it from the beginning.
TEST_F(SoundTest, TitleMusicStartsOnlyOnce) {
    MusicTitle();
    MusicTitle();
    EXPECT_EQ(paths(), std::vector<std::string>{"snd/1_title.mp3"});
}

TEST_F(SoundTest, MusicVolumes) {
    optionInfo.musicVolume = 40;
    MusicSet(1);
    EXPECT_FLOAT_EQ(played()[0].volume, 0.4f);
    const std::string id = std::to_string(BackGroundId);
    struct Case {
        std::function<void()> call;
        const char* expect;
    };
    // MusicSetVolume takes a percentage, so 70 becomes 0.7, but MusicVolume(7) gives full volume
    // rather than 0.07. MusicSkipOff also goes to 1 although the option stands at 40. Each call
    // must reach the engine exactly once.
    for (const Case& c : {Case{[] { MusicSetVolume(70); }, " 0.7"}, Case{[] { MusicVolume(7); }, " 1"},
                          Case{[] { MusicVolume(0); }, " 0"}, Case{[] { MusicSkipOff(); }, " 1"}}) {
        clearCalls();
        c.call();
        EXPECT_EQ(Audio::calls(), std::vector<std::string>{"setVolume " + id + c.expect});
    }
}

TEST_F(SoundTest, PauseAndResumeOnlyWithTheMusicSwitchOn) {
    MusicSet(1);
    const std::string id = std::to_string(BackGroundId);
    MusicPauseNew();
    MusicResumeNew();
    EXPECT_TRUE(called("pause " + id));
    EXPECT_TRUE(called("resume " + id));
    // The music is still there at this point; the switch alone keeps pause and resume from
    // reaching the engine.
    optionInfo.music = 0;
    clearCalls();
    MusicPauseNew();
    MusicResumeNew();
    EXPECT_TRUE(Audio::calls().empty());
}

TEST_F(SoundTest, SoundInitStopsEverythingAndClearsTheState) {
    MusicSet(1);
    const int music = BackGroundId;
    EffectPlayNew(802, false);
    // Both ids are kept here because SoundInit empties the map and sets BackGroundId to -1.
    const int effect = EffectId.at(802);
    Effect(1);
    // Makes sure there is something to clear, or the 0 expected at the end would prove nothing.
    ASSERT_EQ(NowEffectOnce, 1);
    SoundInit();
    EXPECT_TRUE(called("stop " + std::to_string(music)));
    EXPECT_TRUE(called("stop " + std::to_string(effect)));
    EXPECT_EQ(NowPlayMusic, 255);
    EXPECT_EQ(BackGroundId, -1);
    EXPECT_EQ(getBgName(), "");
    EXPECT_TRUE(EffectId.empty());
    EXPECT_EQ(NowEffectOnce, 0);
}

// --- arcade effects ---

TEST_F(SoundTest, EffectVolumeFollowsTheLoudnessCurve) {
    optionInfo.soundVolume = 80;
    struct Case {
        int n, loudness;
    };
    for (const Case& c : {Case{3, 95}, Case{108, 127}, Case{67, 20}, Case{1, 100}}) {
        SCOPED_TRACE(c.n);
        EffectPlay(c.n);
        ASSERT_FALSE(played().empty());
        EXPECT_EQ(played().back().path, std::string("wav/") + kEffectNames[c.n] + ".ogg");
        // The option scales a power curve over loudness / 140. For effect 1 that is 0.8 * (100 /
        // 140)^1.6, about 0.467. EffectPlay starts each sound directly, so all four rows can run
        // without a frame change.
        EXPECT_NEAR(played().back().volume, 0.8 * std::pow(c.loudness / 140.0, 1.6), 1e-5);
    }
}

TEST_F(SoundTest, TwoRequestsOfOneEffectInAFramePlayOnce) {
    Effect(1);
    Effect(1);
    nextFrame();
    EXPECT_EQ(played().size(), 1u);
    Effect(1);  // the next frame plays it again
    nextFrame();
    EXPECT_EQ(played().size(), 2u);
}

// The second effect is dropped, not put off: it is missing after the frame has closed and plays
// only when asked for again.
TEST_F(SoundTest, OneImmediateEffectAFrame) {
    Effect(1);
    Effect(2);
    nextFrame();
    EXPECT_EQ(paths(), std::vector<std::string>{"wav/2_uawa22.ogg"});
    Effect(2);
    nextFrame();
    EXPECT_EQ(played().size(), 2u);
}

TEST_F(SoundTest, TheLowestDeferredSlotPlaysOnlyInAFrameWithoutAnImmediateEffect) {
    // 83 slot 2, 41 slot 1, 729 slot 3: slot 1 wins.
    Effect(83);
    Effect(41);
    Effect(729);
    // Deferred effects make no sound until EffectPost runs at the end of the frame.
    EXPECT_TRUE(played().empty());
    nextFrame();
    EXPECT_EQ(paths(), std::vector<std::string>{"wav/2_shoot1_ch.ogg"});

    // A later request of the same slot replaces the earlier one.
    clearCalls();
    Effect(41);
    Effect(42);
    nextFrame();
    EXPECT_EQ(paths(), std::vector<std::string>{"wav/2_shoot2_ch.ogg"});

    // With an immediate effect in the frame the deferred ones are dropped.
    clearCalls();
    Effect(67);
    Effect(1);
    nextFrame();
    EXPECT_EQ(paths(), std::vector<std::string>{"wav/2_uawa22.ogg"});
    // Slots left filled would play in the next frame, long after their moment, which the empty
    // frame below also checks.
    for (std::int16_t slot : EffectFramePost) EXPECT_EQ(slot, 0);
    clearCalls();
    nextFrame();
    EXPECT_TRUE(played().empty());
}

TEST_F(SoundTest, EffectNumbersOutsideTheTableAreIgnored) {
    for (int n : {-1, -32768, 821, 100000}) {
        SCOPED_TRACE(n);
        Effect(n);
        EffectPlay(n);
        EffectPlayNew(n, false);
    }
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(EffectId.empty());
    // An ignored number must not use up the frame's one immediate effect.
    EXPECT_EQ(NowEffectOnce, 0);
}

// Effects 1 and 2 start at once, 41 and 42 wait in a slot, so the option and the skip flag are
// each tried on both routes.
TEST_F(SoundTest, EffectsOffSkippedOrNamelessMakeNoSound) {
    optionInfo.sound = 0;
    Effect(1);
    Effect(41);
    nextFrame();
    EffectPlayNew(802, false);
    buttonClick();
    radioClick();
    optionInfo.sound = 1;
    EffectSkipOn();
    Effect(2);
    Effect(42);
    nextFrame();
    EffectSkipOff();
    Effect(106);  // a number without a sound
    nextFrame();
    EXPECT_TRUE(played().empty());
    // The skip flag holds back arcade effects only.
    EffectSkipOn();
    buttonClick();
    EXPECT_EQ(played().size(), 1u);
}

// --- menu sounds and the bookings ---

TEST_F(SoundTest, MenuSoundsAreBookedUnderTheirNumbers) {
    optionInfo.soundVolume = 50;
    EffectPlayNew(802, true);
    buttonClick();
    radioClick();
    buttonPicture();
    ASSERT_EQ(played().size(), 3u);
    EXPECT_EQ(played()[0].path, "snd2/eff_get.ogg");
    EXPECT_TRUE(played()[0].loop);
    EXPECT_FLOAT_EQ(played()[0].volume, 0.5f);
    EXPECT_EQ(played()[1].path, "snd2/eff_btn.ogg");
    EXPECT_EQ(played()[2].path, "snd2/eff_radiobtn.ogg");
    EXPECT_EQ(EffectId, (std::map<std::int32_t, std::int32_t>{{794, played()[1].id}, {802, played()[0].id},
                                                               {810, played()[2].id}}));
    // A second play of a booked number keeps the first booking.
    buttonStart();
    EXPECT_EQ(EffectId.at(794), played()[1].id);
}

TEST_F(SoundTest, AnEndedEffectIsUnbookedOnTheEngineThread) {
    EffectPlayNew(802, false);
    Audio::finishPlay(EffectId.at(802));
    runFrames();
    EXPECT_TRUE(EffectId.empty());

    EffectPlayNew(803, false);
    const int id = EffectId.at(803);
    // The end arrives from another thread, where touching the map would race with the engine
    // thread; the booking therefore stays until frames run here.
    std::thread audioThread([id] { Audio::finishPlay(id); });
    audioThread.join();
    EXPECT_EQ(EffectId.count(803), 1u);  // the other thread left the map alone
    runFrames();
    EXPECT_TRUE(EffectId.empty());
}

// The number alone is not enough to remove a booking. When the second play of 802 ends, the number
// already belongs to the third, so the id has to match as well; otherwise the loop would lose its
// booking and EffectStop could not reach it.
TEST_F(SoundTest, TheEndOfAnUnbookedPlayLeavesTheBookingOfTheNumber) {
    EffectPlayNew(802, false);
    const int first = EffectId.at(802);
    EffectPlayNew(802, false);  // plays alongside; the first keeps the booking
    const int second = played().back().id;
    Audio::finishPlay(first);
    runFrames();
    EffectPlayNew(802, true);  // a looping play, booked now
    const int third = EffectId.at(802);
    Audio::finishPlay(second);
    runFrames();
    EXPECT_EQ(EffectId, (std::map<std::int32_t, std::int32_t>{{802, third}}));
    EffectStop();  // so the loop can still be stopped
    EXPECT_TRUE(called("stop " + std::to_string(third)));
}

TEST_F(SoundTest, StopAndVolumeReachEveryBookedPlay) {
    EffectPlayNew(802, false);
    Effect(1);
    const int a = EffectId.at(802), b = EffectId.at(1);
    clearCalls();
    EffectSetVolume(30);
    // Effect 1 comes first because the bookings are walked in order of number, not of start.
    EXPECT_EQ(Audio::calls(), (std::vector<std::string>{"setVolume " + std::to_string(b) + " 0.3",
                                                           "setVolume " + std::to_string(a) + " 0.3"}));
    // Stops menu and arcade plays alike but leaves the frame's immediate effect counted;
    // EffectStop below clears that too.
    EffectStopNew();
    EXPECT_TRUE(EffectId.empty());
    EXPECT_EQ(NowEffectOnce, 1);  // the frame's immediate effect still counts
    EXPECT_TRUE(called("stop " + std::to_string(a)));
    EXPECT_TRUE(called("stop " + std::to_string(b)));
    Effect(2);
    EffectStop();
    EXPECT_EQ(NowEffectOnce, 0);
}

TEST_F(SoundTest, UnloadingForgetsTheBookings) {
    EffectPlayNew(802, false);
    Effect(1);
    EffectUnloadNew();
    auto calls = Audio::calls();
    // Looks for the folder at the start of the line and expects one call for each menu sound,
    // whether or not it was played.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("uncache snd2/", 0) == 0; }),
              kEffectCount - kFirstMenuSound);
    EXPECT_TRUE(called("uncache snd2/eff_window.ogg"));
    EXPECT_EQ(EffectId.count(802), 0u);
    EXPECT_EQ(EffectId.count(1), 1u);  // arcade sounds stay booked
    // Drops the whole cache in one call and the remaining arcade booking with it.
    EffectUnload();
    EXPECT_TRUE(called("uncacheAll"));
    EXPECT_TRUE(EffectId.empty());
}

}  // namespace
