/*
 * Holds the table of audio functions, filled at start with silent lambdas that log calls as text
 * and keep a map of live plays. play enters an id in the map, setFinishCallback attaches a
 * call-back to it, and stop or finishStandInPlay takes it out again.
 */
#include "app/audio_port.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace app {
namespace {

// The stand-in's record and its plays' call-backs; a finish may be
// simulated from any thread, so both sit under one lock.
std::mutex g_lock;
std::vector<std::string> g_calls;
struct Play {
    std::string path;
    AudioFinish done;
};
std::map<int, Play> g_plays;  // live plays of the stand-in
int g_nextId = 0;

void record(std::string call) {
    std::lock_guard lock(g_lock);
    g_calls.push_back(std::move(call));
}

std::string volumeText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    return buf;
}

AudioPort standIn() {
    AudioPort p;
    p.play = [](const std::string& path, bool loop, float volume) {
        int id;
        {
            std::lock_guard lock(g_lock);
            // Ids count up from 0, clear of kInvalidAudioId (-1).
            id = g_nextId++;
            g_plays[id].path = path;
        }
        // record locks g_lock itself, so the block above has to end first.
        record("play " + path + (loop ? " loop " : " once ") + volumeText(volume) + " #" + std::to_string(id));
        return id;
    };
    p.stop = [](int id) {
        {
            std::lock_guard lock(g_lock);
            // The call-back goes with the entry, so a stopped play can no longer be finished.
            g_plays.erase(id);
        }
        record("stop #" + std::to_string(id));
    };
    p.pause = [](int id) { record("pause #" + std::to_string(id)); };
    p.resume = [](int id) { record("resume #" + std::to_string(id)); };
    p.setVolume = [](int id, float v) { record("volume #" + std::to_string(id) + " " + volumeText(v)); };
    p.setFinishCallback = [](int id, AudioFinish done) {
        std::lock_guard lock(g_lock);
        auto it = g_plays.find(id);
        // An unknown or stopped id is ignored; a second call-back for a live play replaces the
        // first.
        if (it != g_plays.end()) it->second.done = std::move(done);
    };
    p.uncache = [](const std::string& path) { record("uncache " + path); };
    p.uncacheAll = [] { record("uncacheAll"); };
    return p;
}

AudioPort g_port = standIn();

}  // namespace

AudioPort& audioPort() { return g_port; }

void resetAudioPort() {
    g_port = standIn();
    std::lock_guard lock(g_lock);
    g_calls.clear();
    g_plays.clear();
    g_nextId = 0;
}

std::vector<std::string> audioCalls() {
    std::lock_guard lock(g_lock);
    return g_calls;
}

void clearAudioCalls() {
    std::lock_guard lock(g_lock);
    g_calls.clear();
}

bool finishStandInPlay(int audioId) {
    AudioFinish done;
    std::string path;
    {
        std::lock_guard lock(g_lock);
        auto it = g_plays.find(audioId);
        if (it == g_plays.end() || !it->second.done) return false;
        done = std::move(it->second.done);
        path = it->second.path;
        // The entry goes before the call-back runs, so a second finish of this id returns false.
        // Running it after the lock is released lets the call-back start or stop plays, which take
        // the same lock.
        g_plays.erase(it);
    }
    if (done) done(audioId, path);
    return true;
}

}  // namespace app
