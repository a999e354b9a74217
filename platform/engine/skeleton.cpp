/*
 * Reads animation lengths and events from a skeleton's JSON and plays them as timelines on
 * numbered tracks; no pose is computed. load() fills the animation table once, setAnimation() puts
 * a fresh track in place, and the per-frame update() advances each track. advance() first collects
 * what falls into the step, then stores the track's new time, and only then calls the listeners,
 * because these may replace or clear the track. Drawing records the name of the animation on track
 * 0.
 */
#include "platform/engine/skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/log.h"
#include "platform/engine/json.h"
#include "platform/engine/renderer.h"

namespace eng {

namespace {

// Negative values stay negative here. With a negative time scale the step is below zero, and
// advance() leaves the track where it is.
std::int64_t micros(double seconds) { return std::llround(seconds * 1e6); }

// The latest key time anywhere under an animation.
double latestTime(const Value& v) {
    double latest = 0;
    if (v.getType() == Value::Type::Map) {
        for (const auto& [key, member] : v.asValueMap()) {
            // Only a number under "time" counts as a key time; an object that happens to have that
            // name is searched like any other member. Event times count too: with bone keys up to
            // 0.4 and an event at 0.5 the result is 0.5.
            if (key == "time" && (member.getType() == Value::Type::Real || member.getType() == Value::Type::Integer))
                latest = std::max(latest, member.asDouble());
            else
                latest = std::max(latest, latestTime(member));
        }
    } else if (v.getType() == Value::Type::Vector) {
        for (const Value& item : v.asValueVector()) latest = std::max(latest, latestTime(item));
    }
    return latest;
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    return createWith<SkeletonAnimation>([&](SkeletonAnimation* s) {
        s->jsonFile_ = jsonFile;
        s->atlasFile_ = atlasFile;
        s->scale_ = scale;
        s->load();
        return true;
    });
}

// A missing atlas only gives a warning and loading goes on. Each failure of the JSON returns
// before the animation table is touched, so it stays empty.
bool SkeletonAnimation::load() {
    if (!platform::Files::instance().assetExists(atlasFile_))
        platform::log(platform::LogLevel::Warn, "engine", "skeleton atlas %s missing", atlasFile_.c_str());
    auto bytes = platform::Files::instance().readAsset(jsonFile_);
    if (!bytes) {
        platform::log(platform::LogLevel::Error, "engine", "skeleton %s missing", jsonFile_.c_str());
        return false;
    }
    std::string error;
    auto root = json::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
    if (!root || root->getType() != Value::Type::Map) {
        platform::log(platform::LogLevel::Error, "engine", "skeleton %s unreadable: %s", jsonFile_.c_str(),
                      root ? "not an object" : error.c_str());
        return false;
    }
    const Value& defaults = (*root)["events"];
    for (const auto& [name, anim] : (*root)["animations"].asValueMap()) {
        Animation a;
        a.durationUs = micros(latestTime(anim));
        for (const Value& e : anim["events"].asValueVector()) {
            SkeletonEvent ev;
            ev.name = e["name"].asString();
            ev.time = e["time"].asFloat();
            const Value& d = defaults[ev.name];
            // Each field falls back to the event's default on its own, and the test is for null,
            // not for zero: with a default of 3, a key without "int" gets 3 and a key with "int" 0
            // keeps 0.
            ev.intValue = e["int"].isNull() ? d["int"].asInt() : e["int"].asInt();
            ev.floatValue = e["float"].isNull() ? d["float"].asFloat() : e["float"].asFloat();
            ev.stringValue = e["string"].isNull() ? d["string"].asString() : e["string"].asString();
            a.events.push_back(std::move(ev));
        }
        // Stable, so events at the same time keep the order of the file.
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
        animations_[name] = std::move(a);
    }
    return true;
}

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, a] : animations_) names.push_back(name);
    return names;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? 0.f : float(double(it->second.durationUs) / 1e6);
}

// Setting the animation that is already playing starts it again from 0 with a new entry.
TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    auto it = animations_.find(name);
    if (it == animations_.end()) {
        platform::log(platform::LogLevel::Warn, "engine", "skeleton %s has no animation %s", jsonFile_.c_str(),
                      name.c_str());
        return nullptr;
    }
    auto track = std::make_unique<Track>();
    track->entry.trackIndex = trackIndex;
    track->entry.animation = name;
    track->entry.loop = loop;
    track->entry.duration = float(double(it->second.durationUs) / 1e6);
    track->setInFrame = platform::FrameLoop::instance().frames();
    // Serials are shared by all tracks and not reused, so advance() can tell a new track from the
    // old one at the same index.
    track->serial = ++serial_;
    // The track lives on the heap, so this pointer stays good after the move into the map. The
    // assignment below destroys the index's former track, and pointers to its entry end there.
    TrackEntry* entry = &track->entry;
    tracks_[trackIndex] = std::move(track);
    return entry;
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? nullptr : &it->second->entry;
}

// Clearing calls no listener, and the completion of a half-played animation is not reported.
void SkeletonAnimation::clearTrack(int trackIndex) { tracks_.erase(trackIndex); }

void SkeletonAnimation::clearTracks() { tracks_.clear(); }

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    std::int64_t step = micros(double(dt) * double(timeScale_));
    // Listeners may set or clear tracks, which would upset a loop over the map. An index cleared
    // meanwhile is not found by advance(), and a track set in this frame is held back by its frame
    // number.
    std::vector<int> indices;
    for (const auto& [index, track] : tracks_) indices.push_back(index);
    RefPtr<SkeletonAnimation> self(this);  // a listener may remove the skeleton
    for (int index : indices) advance(index, step);
}

void SkeletonAnimation::advance(int index, std::int64_t stepUs) {
    auto it = tracks_.find(index);
    if (it == tracks_.end()) return;
    Track& track = *it->second;
    if (track.done || track.setInFrame >= platform::FrameLoop::instance().frames() || stepUs <= 0) return;
    // The name is known to exist: setAnimation() checked it, and the table does not change after
    // loading.
    const Animation& anim = animations_.at(track.entry.animation);
    const std::int64_t d = anim.durationUs;
    const std::int64_t from = track.elapsedUs, to = from + stepUs;

    // What happens in (from, to] (an event at the very start too), in time
    // order; at one time a loop's events, then its end, then the next loop's events.
    struct Happening {
        std::int64_t at;
        std::int64_t loop;
        int kind;  // 0 an event, 1 the end of the loop
        const SkeletonEvent* event;
    };
    std::vector<Happening> happenings;
    // A looping animation of zero length is treated as one that does not loop; this avoids
    // dividing by zero, and it completes once.
    const bool loops = track.entry.loop && d > 0;
    const std::int64_t lastLoop = loops ? to / d : 0;
    // Starting one loop early also catches an event whose float time rounds to just past the end
    // of its loop. The range test below drops those already reported.
    for (std::int64_t k = loops ? std::max<std::int64_t>(0, from / d - 1) : 0; k <= lastLoop; ++k) {
        for (const auto& e : anim.events) {
            std::int64_t at = k * d + micros(e.time);
            // from is 0 only in a track's first advance, since steps are positive, so an event at
            // time 0 is not reported twice.
            if ((at > from && at <= to) || (from == 0 && at == 0)) happenings.push_back({at, k, 0, &e});
        }
    }
    if (loops) {
        // A long step may end several loops. With d 500000, from 490000 and to 1010000, ends are
        // added at 500000 and 1000000. Had from been exactly 500000, k would start at 2, as that
        // end belonged to the step before.
        for (std::int64_t k = from / d + 1; k * d <= to; ++k) happenings.push_back({k * d, k - 1, 1, nullptr});
    } else if (to >= d) {
        happenings.push_back({d, 0, 1, nullptr});
    }
    std::stable_sort(happenings.begin(), happenings.end(),
                     [](const Happening& a, const Happening& b) {
                         if (a.at != b.at) return a.at < b.at;
                         // The loop is compared before the kind; the other way round, the next
                         // loop's events at time 0 would come ahead of the end of the loop before.
                         return a.loop != b.loop ? a.loop < b.loop : a.kind < b.kind;
                     });

    // A looping track keeps its total time, so trackTime grows beyond the duration; one that does
    // not loop stops at the duration.
    track.elapsedUs = loops ? to : std::min(to, std::max<std::int64_t>(d, 0));
    track.entry.trackTime = float(double(track.elapsedUs) / 1e6);
    if (!loops) track.done = to >= d;

    // Copied out, because the first listener may destroy the track and leave the reference above
    // dangling. The collected event pointers lead into the animation table and stay valid.
    const std::uint64_t serial = track.serial;
    for (const auto& h : happenings) {
        // A listener may have set the track again or cleared it: the old entry's rest is dropped.
        auto now = tracks_.find(index);
        if (now == tracks_.end() || now->second->serial != serial) return;
        TrackEntry* entry = &now->second->entry;
        if (h.kind == 0) {
            if (onEvent_) onEvent_(entry, *h.event);
        } else {
            // Raised before the call, so the listener sees 1 at the end of the first loop. The
            // entry is not used after the call, which may have destroyed it.
            ++entry->completedLoops;
            if (onComplete_) onComplete_(entry);
        }
    }
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform&, std::uint32_t) {
    TrackEntry* t = getCurrent(0);
    DrawNote note{getClassName(), t ? t->animation : std::string(), getDisplayedOpacity()};
    // The note is captured by value, so the command does not depend on the track still being there
    // when it runs.
    renderer.addCommand(getGlobalZOrder(), [note] { GLRecord::instance().note(note); });
}

// Tracks appear in rising order of index, for example "skeleton=a.json track0=run(loop)
// track2=blink".
std::string SkeletonAnimation::describe() const {
    std::string out = "skeleton=" + jsonFile_;
    for (const auto& [index, t] : tracks_)
        out += " track" + std::to_string(index) + "=" + t->entry.animation + (t->entry.loop ? "(loop)" : "");
    return out;
}

}  // namespace eng
