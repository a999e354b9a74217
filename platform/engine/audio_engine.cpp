/*
 * Keeps plays as records in a table keyed by audio id, without sounding them, and notes what is
 * done to them in a call log. play2d adds a record, later calls find it by id, and an id with no
 * record changes nothing. One mutex guards the plays, the cached file names, the log and the id
 * counter. finishPlay alone puts its work off: the play is looked up and removed, and its
 * call-back run, in a later frame.
 */
#include "platform/engine/audio_engine.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/engine_thread.h"

namespace eng {

namespace {

struct Play {
    std::string file;
    bool loop = false;
    float volume = 1;
    AudioEngine::AudioState state = AudioEngine::AudioState::PLAYING;
    AudioEngine::FinishCallback onFinish;
};

// finishPlay may come from any thread: the tables are guarded, and call-backs
// run without the lock.
std::mutex g_mutex;
std::map<int, Play> g_plays;
std::set<std::string> g_cached;
std::vector<std::string> g_calls;
// Ids rise from 0 and are not reused until reset, so a late call with the id of an ended play
// finds nothing.
int g_nextId = 0;

// Call with g_mutex held, as it appends to g_calls without locking. A text longer than 511
// characters is cut to fit the buffer.
void record(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void record(const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    g_calls.emplace_back(text);
}

// Call with g_mutex held; the pointer is good only until the lock is released or the record
// erased.
Play* find(int id) {
    auto it = g_plays.find(id);
    return it == g_plays.end() ? nullptr : &it->second;
}

}  // namespace

// After a reset, a first call with volume 1.5 is stored and logged with volume 1 and returns 0. A
// missing file returns -1 and uses up no id, but the call is still logged.
int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
    checkEngineThread("AudioEngine::play2d");
    std::lock_guard lock(g_mutex);
    volume = std::clamp(volume, 0.f, 1.f);
    int id = INVALID_AUDIO_ID;
    if (platform::Files::instance().assetExists(file)) {
        id = g_nextId++;
        g_plays[id] = Play{file, loop, volume, AudioState::PLAYING, nullptr};
        g_cached.insert(file);
    } else {
        platform::log(platform::LogLevel::Warn, "engine", "sound %s missing", file.c_str());
    }
    record("play2d %s loop=%d volume=%g -> %d", file.c_str(), loop ? 1 : 0, double(volume), id);
    return id;
}

void AudioEngine::stop(int id) {
    checkEngineThread("AudioEngine::stop");
    std::lock_guard lock(g_mutex);
    record("stop %d", id);
    // The call-back goes with the record, unrun; a finishPlay still waiting for this id then finds
    // nothing.
    g_plays.erase(id);
}

void AudioEngine::stopAll() {
    checkEngineThread("AudioEngine::stopAll");
    std::lock_guard lock(g_mutex);
    record("stopAll");
    g_plays.clear();
}

void AudioEngine::pause(int id) {
    checkEngineThread("AudioEngine::pause");
    std::lock_guard lock(g_mutex);
    record("pause %d", id);
    if (Play* p = find(id)) p->state = AudioState::PAUSED;
}

void AudioEngine::pauseAll() {
    checkEngineThread("AudioEngine::pauseAll");
    std::lock_guard lock(g_mutex);
    record("pauseAll");
    for (auto& [id, p] : g_plays) p.state = AudioState::PAUSED;
}

void AudioEngine::resume(int id) {
    checkEngineThread("AudioEngine::resume");
    std::lock_guard lock(g_mutex);
    record("resume %d", id);
    if (Play* p = find(id)) p->state = AudioState::PLAYING;
}

void AudioEngine::resumeAll() {
    checkEngineThread("AudioEngine::resumeAll");
    std::lock_guard lock(g_mutex);
    record("resumeAll");
    // Plays paused one by one are resumed too, since a record does not tell how it was paused.
    for (auto& [id, p] : g_plays) p.state = AudioState::PLAYING;
}

void AudioEngine::setVolume(int id, float volume) {
    checkEngineThread("AudioEngine::setVolume");
    std::lock_guard lock(g_mutex);
    volume = std::clamp(volume, 0.f, 1.f);
    record("setVolume %d %g", id, double(volume));
    if (Play* p = find(id)) p->volume = volume;
}

float AudioEngine::getVolume(int id) {
    std::lock_guard lock(g_mutex);
    Play* p = find(id);
    return p ? p->volume : 0.f;
}

bool AudioEngine::isLoop(int id) {
    std::lock_guard lock(g_mutex);
    Play* p = find(id);
    return p && p->loop;
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    checkEngineThread("AudioEngine::setFinishCallback");
    std::lock_guard lock(g_mutex);
    record("setFinishCallback %d", id);
    // Replaces an earlier call-back; for an unknown id the new one is dropped.
    if (Play* p = find(id)) p->onFinish = std::move(callback);
}

AudioEngine::AudioState AudioEngine::getState(int id) {
    std::lock_guard lock(g_mutex);
    Play* p = find(id);
    return p ? p->state : AudioState::ERROR;
}

std::string AudioEngine::getFile(int id) {
    std::lock_guard lock(g_mutex);
    Play* p = find(id);
    return p ? p->file : std::string();
}

void AudioEngine::uncache(const std::string& file) {
    checkEngineThread("AudioEngine::uncache");
    std::lock_guard lock(g_mutex);
    record("uncache %s", file.c_str());
    // erase returns the iterator after the removed record, so the walk goes on without touching an
    // invalid one. The call-backs of the removed plays do not run.
    for (auto it = g_plays.begin(); it != g_plays.end();) it = it->second.file == file ? g_plays.erase(it) : std::next(it);
    g_cached.erase(file);
}

void AudioEngine::uncacheAll() {
    checkEngineThread("AudioEngine::uncacheAll");
    std::lock_guard lock(g_mutex);
    record("uncacheAll");
    g_plays.clear();
    g_cached.clear();
}

void AudioEngine::end() {
    checkEngineThread("AudioEngine::end");
    std::lock_guard lock(g_mutex);
    record("end");
    // The call log and the id counter stay, unlike in reset, so ids given out before are not given
    // out again.
    g_plays.clear();
    g_cached.clear();
}

void AudioEngine::finishPlay(int id) {
    // The play ends where the test says so; its call-back waits for the engine thread.
    runInNextFrame([id] {
        FinishCallback callback;
        std::string file;
        {
            std::lock_guard lock(g_mutex);
            Play* p = find(id);
            if (!p) return;  // stopped meanwhile
            if (p->loop) {
                platform::log(platform::LogLevel::Warn, "engine", "looping sound %d does not play out", id);
                return;
            }
            // Taken out before erase destroys the record, since both are needed after the lock is
            // released.
            callback = std::move(p->onFinish);
            file = p->file;
            g_plays.erase(id);
            record("finished %d", id);
        }
        // g_mutex is not recursive: a call-back that starts the next play would block on it if it
        // were still held here. The finished line is already in the log, so calls made by the
        // call-back follow it.
        if (callback) callback(id, file);
    });
}

std::vector<int> AudioEngine::playing() {
    std::lock_guard lock(g_mutex);
    std::vector<int> ids;
    // The map is ordered by id and ids rise, which gives the order of starting.
    for (const auto& [id, p] : g_plays) ids.push_back(id);
    return ids;
}

std::vector<std::string> AudioEngine::calls() {
    std::lock_guard lock(g_mutex);
    return g_calls;
}

void AudioEngine::clearCalls() {
    std::lock_guard lock(g_mutex);
    g_calls.clear();
}

std::vector<std::string> AudioEngine::cachedFiles() {
    std::lock_guard lock(g_mutex);
    return std::vector<std::string>(g_cached.begin(), g_cached.end());
}

void AudioEngine::reset() {
    std::lock_guard lock(g_mutex);
    g_plays.clear();
    g_cached.clear();
    g_calls.clear();
    g_nextId = 0;
}

}  // namespace eng
