#pragma once
// The audio engine as the sound code uses it: play a file, stop, pause,
// resume, set the volume, a finish call-back per play, uncache. Every call
// goes through these functions so that the engine behind them can be swapped;
// the default is a silent stand-in that hands out audio ids and records each
// call (audioCalls), and whose plays never finish on their own.
#include <functional>
#include <string>
#include <vector>

namespace app {

inline constexpr int kInvalidAudioId = -1;

// May be called on any thread.
using AudioFinish = std::function<void(int audioId, const std::string& path)>;

struct AudioPort {
    // The new play's id, or kInvalidAudioId when it could not start. Volume 0 to 1.
    std::function<int(const std::string& path, bool loop, float volume)> play;
    std::function<void(int audioId)> stop;
    std::function<void(int audioId)> pause;
    std::function<void(int audioId)> resume;
    std::function<void(int audioId, float volume)> setVolume;
    // Runs once when the play ends by itself (not when it is stopped).
    std::function<void(int audioId, AudioFinish done)> setFinishCallback;
    std::function<void(const std::string& path)> uncache;
    std::function<void()> uncacheAll;
};

AudioPort& audioPort();
// Back to the stand-in, with an empty record.
void resetAudioPort();

// The calls the stand-in received, as "name arguments" texts ("play snd/x.mp3 once 1.00").
std::vector<std::string> audioCalls();
void clearAudioCalls();
// Ends a play of the stand-in as if it had reached its end: its finish
// call-back runs on the calling thread. False for an id with no call-back.
bool finishStandInPlay(int audioId);

}  // namespace app
