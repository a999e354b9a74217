// Skeletal animations, the audio engine and the HTTP client.
#include <cstdlib>
#include <thread>

#include "engine_fixture.h"
#include "platform/base/files.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

// Tests skeletons, JSON parsing, sound and HTTP without real devices: files are registered in
// memory, and the tests themselves say when a sound ends or a request is answered. Results reach
// the test through call-backs that run during a later frame, so each test acts, steps and then
// compares a log that carries frame numbers. Sounds and requests can be finished from another
// thread; those threads are joined before the next step, so the frame that delivers the result is
// fixed.
platform::Bytes fixture(const std::string& name) {
    // Without the variable the path starts at the working directory. A file that cannot be read
    // fails the test but returns empty bytes, so the caller carries on.
    const char* root = std::getenv("QV_TEST_SOURCE_DIR");
    auto bytes = platform::Files::readFile(std::string(root ? root : ".") + "/tests/fixtures/engine/" + name);
    EXPECT_TRUE(bytes) << name << " (tests run with QV_TEST_SOURCE_DIR set)";
    return bytes ? *bytes : platform::Bytes{};
}

using SkeletonTest = EngineTest;

TEST_F(SkeletonTest, NamesDurationsAndEventsComeFromTheJson) {
    platform::Files::instance().registerAsset("anim/arrow.json", fixture("arrow.json"));
    // One meaningless byte will do, and the later tests register no atlas at all: names, durations
    // and events come from the JSON.
    platform::Files::instance().registerAsset("anim/arrow.atlas", platform::Bytes{'a'});
    SkeletonAnimation* arrow = SkeletonAnimation::createWithJsonFile("anim/arrow.json", "anim/arrow.atlas", 0.5f);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getAnimationNames(), (std::vector<std::string>{"down", "up"}));
    EXPECT_FLOAT_EQ(arrow->getAnimationDuration("down"), 0.5f);
    EXPECT_FLOAT_EQ(arrow->getAnimationDuration("up"), 1.0f);
    EXPECT_EQ(arrow->getSkeletonScale(), 0.5f);
    // An unknown name gives null and a log line, so a caller must check before using the track.
    EXPECT_EQ(arrow->setAnimation(0, "left", true), nullptr);
    EXPECT_TRUE(platform::logContains("has no animation left"));
}

TEST_F(SkeletonTest, CompletionsComeAtTheEndOfEveryLoopAndEventsAtTheirTimes) {
    platform::Files::instance().registerAsset("anim/arrow.json", fixture("arrow.json"));
    Scene* scene = runScene();
    SkeletonAnimation* arrow = SkeletonAnimation::createWithJsonFile("anim/arrow.json", "anim/arrow.atlas");
    scene->addChild(arrow);
    std::vector<std::string> log;
    arrow->setCompleteListener([&](TrackEntry* t) {
        log.push_back("complete " + t->animation + " " + std::to_string(t->completedLoops) + " @" + std::to_string(frame()));
    });
    arrow->setEventListener([&](TrackEntry*, const SkeletonEvent& e) {
        // The number and the text are joined without a space: 7 with "start" reads "7start", and 7
        // without text reads "7".
        log.push_back("event " + e.name + " " + std::to_string(e.intValue) + e.stringValue + " @" + std::to_string(frame()));
    });
    // Frames are counted from here, so the expected times do not depend on how many frames ran
    // before.
    std::int64_t set = frame();
    // Two tracks run side by side: "down" lasts 0.5 s, so its loops end at frames 30 and 60, and
    // "up" lasts 1 s and ends at 60. In the shared frame track 0 reports before track 1.
    arrow->setAnimation(0, "down", true);
    arrow->setAnimation(1, "up", false);
    step(60);
    auto at = [set](int k) { return " @" + std::to_string(set + k); };
    // The second loop's start is the first loop's end: its event follows that completion.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "event poke 7start" + at(1), "event poke 7" + at(15), "complete down 1" + at(30),
                       "event poke 7start" + at(30), "event poke 7" + at(45), "complete down 2" + at(60),
                       "event poke 7start" + at(60), "complete up 1" + at(60)}));
    // The non-looping track holds its last pose; clearing stops the other.
    EXPECT_FLOAT_EQ(arrow->getCurrent(1)->trackTime, 1.0f);
    log.clear();
    arrow->clearTracks();
    step(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(arrow->getCurrent(0), nullptr);
}

TEST_F(SkeletonTest, ACompletionMaySetTheNextAnimationOrRemoveTheSkeleton) {
    platform::Files::instance().registerAsset("anim/arrow.json", fixture("arrow.json"));
    Scene* scene = runScene();
    // Counted before the skeleton is made, to show at the end that removing it from its own
    // call-back frees it.
    std::int64_t live = Ref::liveCount();
    SkeletonAnimation* arrow = SkeletonAnimation::createWithJsonFile("anim/arrow.json", "anim/arrow.atlas");
    scene->addChild(arrow);
    int completes = 0;
    // Runs while the skeleton is being updated. The first completion replaces the track that is
    // just ending; the second removes the node whose listener this is. The entry is read before
    // either happens.
    arrow->setCompleteListener([&](TrackEntry* t) {
        ++completes;
        if (t->animation == "down") arrow->setAnimation(0, "up", false);
        else arrow->removeFromParent();
    });
    arrow->setAnimation(0, "down", false);
    // 30 frames for "down", 60 for "up" and two to spare.
    step(30 + 60 + 2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(Ref::liveCount(), live);
}

TEST_F(SkeletonTest, AMissingOrBrokenFileGivesASkeletonWithoutAnimations) {
    platform::Files::instance().registerAsset("anim/bad.json", platform::Bytes{'{', '"', 'a'});
    // The first file was never registered and the second breaks off inside a key. Both still give
    // a usable, empty skeleton, so null is not the sign of a bad file.
    for (const char* file : {"anim/none.json", "anim/bad.json"}) {
        SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile(file, "anim/x.atlas");
        ASSERT_NE(s, nullptr) << file;
        EXPECT_TRUE(s->getAnimationNames().empty()) << file;
    }
    EXPECT_TRUE(platform::logContains("skeleton anim/bad.json unreadable"));
}

TEST(JsonTest, ReadsValuesAndRefusesBrokenText) {
    auto v = json::parse(R"({"a": [1, -2.5e1, true, null, "x\u00e9\n"], "b": {}})");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["a"].asValueVector().size(), 5u);
    EXPECT_EQ((*v)["a"].asValueVector()[0].asInt(), 1);
    EXPECT_DOUBLE_EQ((*v)["a"].asValueVector()[1].asDouble(), -25);
    EXPECT_TRUE((*v)["a"].asValueVector()[2].asBool());
    EXPECT_EQ((*v)["a"].asValueVector()[4].asString(), "x\xC3\xA9\n");
    // In turn: empty text, an open object, a trailing comma, a missing colon, a number with a
    // leading zero, an open string, text after the value and a cut-off literal.
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "01x", "\"open", "[1] 2", "{\"a\":tru}"}) {
        std::string error;
        EXPECT_FALSE(json::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // Correctly closed, but 300 levels deep: the parser limits nesting and refuses it.
    EXPECT_FALSE(json::parse(std::string(300, '[') + std::string(300, ']')));
}

using AudioTest = EngineTest;

TEST_F(AudioTest, PlaysAreRecordedAndAMissingFileGivesMinusOne) {
    platform::Files::instance().registerAsset("snd/1_title.mp3", platform::Bytes{1});
    int music = AudioEngine::play2d("snd/1_title.mp3", false, 0.5f);
    EXPECT_GE(music, 0);
    EXPECT_EQ(AudioEngine::play2d("wav/none.ogg"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::AudioState::PLAYING);
    AudioEngine::pause(music);
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::AudioState::PAUSED);
    AudioEngine::resume(music);
    // Volumes are held to at most 1, and the record below shows the limited value, not the 2
    // passed in.
    AudioEngine::setVolume(music, 2);
    EXPECT_EQ(AudioEngine::getVolume(music), 1.0f);
    EXPECT_EQ(AudioEngine::getFile(music), "snd/1_title.mp3");
    // Dropping the file also ends the play that uses it, so its id is no longer known and its
    // state becomes ERROR.
    AudioEngine::uncache("snd/1_title.mp3");
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::AudioState::ERROR);
    EXPECT_TRUE(AudioEngine::cachedFiles().empty());
    std::string id = std::to_string(music);
    // The failed play is recorded too, with its default arguments. Questions such as getState and
    // getVolume leave no entry.
    EXPECT_EQ(AudioEngine::calls(), (std::vector<std::string>{
                                        "play2d snd/1_title.mp3 loop=0 volume=0.5 -> " + id,
                                        "play2d wav/none.ogg loop=0 volume=1 -> -1", "pause " + id, "resume " + id,
                                        "setVolume " + id + " 1", "uncache snd/1_title.mp3"}));
}

TEST_F(AudioTest, AFinishCallBackRunsOnTheEngineThreadInALaterFrame) {
    platform::Files::instance().registerAsset("snd2/eff_btn.ogg", platform::Bytes{1});
    runScene();
    std::vector<std::pair<int, std::int64_t>> finished;
    // Registers the same checks for any play; the id passed in shows which one finished.
    auto listen = [&](int id) {
        AudioEngine::setFinishCallback(id, [&](int done, const std::string& file) {
            EXPECT_EQ(file, "snd2/eff_btn.ogg");
            EXPECT_TRUE(platform::onEngineThread());
            finished.emplace_back(done, frame());
        });
    };
    int here = AudioEngine::play2d("snd2/eff_btn.ogg");
    int there = AudioEngine::play2d("snd2/eff_btn.ogg");
    int stopped = AudioEngine::play2d("snd2/eff_btn.ogg");
    int looping = AudioEngine::play2d("snd2/eff_btn.ogg", true);
    for (int id : {here, there, stopped, looping}) listen(id);
    std::int64_t now = frame();
    AudioEngine::finishPlay(here);
    // Finished from another thread, yet the call-back must run on the engine's, as the check
    // inside it demands. The join makes sure the finish is queued before the step.
    std::thread([there] { AudioEngine::finishPlay(there); }).join();
    AudioEngine::finishPlay(stopped);
    AudioEngine::stop(stopped);  // stopped before it was handed over: no call-back
    // A looping play does not finish: it gets no call-back and is the one still playing at the
    // end.
    AudioEngine::finishPlay(looping);
    EXPECT_TRUE(finished.empty());
    step();
    EXPECT_EQ(finished, (std::vector<std::pair<int, std::int64_t>>{{here, now + 1}, {there, now + 1}}));
    EXPECT_EQ(AudioEngine::playing(), (std::vector<int>{looping}));
}

using HttpTest = EngineTest;

// The caller owns the reference from new and must release it after sending. The log is borrowed
// and must live until the last answer or time-out has been delivered.
HttpRequest* get(const std::string& url, const std::string& tag, std::vector<std::string>* log) {
    auto* r = new HttpRequest();
    r->setRequestType(HttpRequest::Type::GET);
    r->setUrl(url);
    r->setTag(tag);
    r->setResponseCallback([log](HttpClient*, HttpResponse* response) {
        std::vector<char>* body = response->getResponseData();
        // Writes tag, result, code, body and error text, then the frame. Tag 1 answered with 404
        // and no body becomes "1 failed 404 http error @" and the frame number.
        log->push_back(response->getHttpRequest()->getTag() + (response->isSucceed() ? " ok " : " failed ") +
                       std::to_string(response->getResponseCode()) + " " + std::string(body->begin(), body->end()) +
                       response->getErrorBuffer() + " @" + std::to_string(platform::FrameLoop::instance().frames()));
    });
    return r;
}

TEST_F(HttpTest, AnswersComeLateOutOfOrderOrNeverAndCompleteInTheNextFrame) {
    runScene();
    std::int64_t live = Ref::liveCount();
    HttpClient* client = HttpClient::getInstance();
    // The two limits add up: 1 s to connect and 1 s to read give an unanswered request 2 s, or 120
    // frames.
    client->setTimeoutForConnect(1);
    client->setTimeoutForRead(1);
    std::vector<std::string> log;
    for (const char* tag : {"1", "2", "3"}) {
        HttpRequest* r = get(std::string("http://pic.example/") + tag, tag, &log);
        client->send(r);
        r->release();  // the client holds it
    }
    EXPECT_EQ(client->pendingRequests().size(), 3u);
    step(10);
    std::int64_t f = frame();
    EXPECT_TRUE(client->respond(client->findPending("/2"), 200, "png"));
    EXPECT_TRUE(log.empty());  // never inside the answering call
    step();
    // The first answer took the request off the pending list, so a second one finds nothing and is
    // refused.
    EXPECT_FALSE(client->respond(client->findPending("/2"), 200, "again"));
    // Given after frame f + 1 and logged in f + 3, so this answer from another thread takes two
    // frames, against one for the answer given on the engine thread.
    std::thread([client] { client->respond(client->findPending("/1"), 404, ""); }).join();
    step(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "2 ok 200 png @" + std::to_string(f + 1));
    EXPECT_EQ(log[1], "1 failed 404 http error @" + std::to_string(f + 3));
    step(120);  // the third is never answered: two seconds of time-outs
    ASSERT_EQ(log.size(), 3u);
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test
    // that leaves the frame number open. Code 0 means that no answer came.
    EXPECT_EQ(log[2].rfind("3 failed 0 timed out @", 0), 0u);
    EXPECT_TRUE(client->pendingRequests().empty());
    EXPECT_EQ(client->sentLog().front(), "GET http://pic.example/1 1");
    // The requests, their answers and the one that timed out have all been freed.
    EXPECT_EQ(Ref::liveCount(), live);
}

}  // namespace
