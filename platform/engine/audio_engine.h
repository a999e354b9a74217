#pragma once
// The audio engine: plays of packaged sound files by audio id. Headless,
// nothing sounds: a play is a record (file, loop, volume, state) that tests
// read back, and every call is written to a call log.
//
// A play ends only when a test says its file has played out (finishPlay),
// from the engine thread or any other; the play's finish call-back then runs
// on the engine thread in a later frame, never inside the call that ended it.
// Stopping a play does not call it. A looping play never plays out.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    enum class AudioState { ERROR = -1, INITIALIZING = 0, PLAYING = 1, PAUSED = 2 };
    using FinishCallback = std::function<void(int audioId, const std::string& file)>;

    // The audio id, or −1 when the file is not among the packaged assets.
    static int play2d(const std::string& file, bool loop = false, float volume = 1.0f);
    static void stop(int audioId);
    static void stopAll();
    static void pause(int audioId);
    static void pauseAll();
    static void resume(int audioId);
    static void resumeAll();
    // Clamped to 0..1.
    static void setVolume(int audioId, float volume);
    static float getVolume(int audioId);
    static bool isLoop(int audioId);
    static void setFinishCallback(int audioId, FinishCallback callback);
    static AudioState getState(int audioId);
    // Empty for an unknown id.
    static std::string getFile(int audioId);
    // Frees a file's cached data: its plays stop first.
    static void uncache(const std::string& file);
    static void uncacheAll();
    // Stops everything and forgets the cache.
    static void end();

    // --- the test side ---
    // The play's file has played out. Safe from any thread.
    static void finishPlay(int audioId);
    // The ids of the plays under way (playing or paused), in order of starting.
    static std::vector<int> playing();
    // Every call in order, as "name args" texts ("play2d snd/x.mp3 loop=0 volume=0.5 -> 1").
    static std::vector<std::string> calls();
    static void clearCalls();
    // The files whose data are cached now.
    static std::vector<std::string> cachedFiles();
    static void reset();
};

}  // namespace eng
