#pragma once
// The skeletal-animation runtime, as far as the game uses it: a skeleton
// from its JSON and atlas files, of whose JSON only the animations' names,
// durations (the latest key time of each) and events are read; animations
// set by name on numbered tracks, looping or not; a completion listener
// called at the end of every loop and an event listener; per-frame update.
//
// Time: a track set in frame k first advances in frame k + 1 by the frame's
// time (times the time scale), counted in whole microseconds, so that an
// animation of 0.5 s completes in frame k + 30 at 1/60 s. A track that does
// not loop completes once and holds its last pose until it is cleared or set
// again.
//
// A missing or broken JSON file is logged and gives a skeleton without
// animations, so that a screen builds without the art.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace eng {

struct SkeletonEvent {
    std::string name;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One animation playing on a track. Valid until its track is set again or cleared.
struct TrackEntry {
    int trackIndex = 0;
    std::string animation;
    bool loop = false;
    float duration = 0;    // seconds
    float trackTime = 0;   // seconds played
    int completedLoops = 0;
};

class SkeletonAnimation : public Node {
public:
    using CompleteListener = std::function<void(TrackEntry*)>;
    using EventCallback = std::function<void(TrackEntry*, const SkeletonEvent&)>;

    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1);

    const std::string& getJsonFile() const { return jsonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getSkeletonScale() const { return scale_; }
    std::vector<std::string> getAnimationNames() const;
    bool hasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
    // Seconds; 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;

    // Null (and a log line) for an unknown name; the track is left as it was.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTrack(int trackIndex = 0);
    // Stops every track.
    void clearTracks();

    void setCompleteListener(CompleteListener listener) { onComplete_ = std::move(listener); }
    void setEventListener(EventCallback listener) { onEvent_ = std::move(listener); }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;
    std::string describe() const override;

private:
    struct Animation {
        std::int64_t durationUs = 0;
        std::vector<SkeletonEvent> events;  // by time
    };
    struct Track {
        TrackEntry entry;
        std::int64_t elapsedUs = 0;
        std::int64_t setInFrame = 0;
        bool done = false;
        std::uint64_t serial = 0;
    };
    bool load();
    void advance(int index, std::int64_t stepUs);

    std::string jsonFile_, atlasFile_;
    float scale_ = 1;
    float timeScale_ = 1;
    std::map<std::string, Animation> animations_;
    std::map<int, std::unique_ptr<Track>> tracks_;
    std::uint64_t serial_ = 0;
    CompleteListener onComplete_;
    EventCallback onEvent_;
};

}  // namespace eng
