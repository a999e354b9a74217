/*
 * Puts a plane's large picture together from whichever assets its id range has: a still sprite, a
 * looping skeleton, frame animations, or several of these. addPlanePicture clears the holder,
 * loads the id's sheet if there is one and adds the parts under fixed tags, by which
 * clearPlanePicture finds them again. Nothing here remembers the id, so the caller must pass it to
 * releasePlanePicture once the picture is no longer needed.
 */
#include "hangar/plane_picture.h"

#include <cstdio>
#include <vector>

#include "app/core/plist_registry.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/sprite.h"

namespace {

constexpr float kFrameTime = 0.05f;
constexpr int kPictureZ = 10;

std::string format(const char* fmt, int a, int b = 0) {
    // Longer results are cut at 63 characters. An argument the format does not use is ignored,
    // which is why b can have a default.
    char text[64];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

// Frame counts of the side and centre animations of ids 0..5, and the centre's z.
struct FrameRow {
    int left, right, centre, centreZ;
};
// Indexed by id, so the table must have a row for each id that planeHasSheet accepts. A count of 0
// means no such animation: id 1 has 2 left frames, 3 right and no centre. Id 4 draws its centre at
// z 9, behind the sprite at 10.
constexpr FrameRow kFrames[6] = {{2, 2, 0, 0}, {2, 3, 0, 0}, {0, 0, 3, 10}, {0, 0, 3, 10}, {0, 0, 3, 9}, {3, 3, 0, 0}};

void addSkeleton(eng::Node* holder, const std::string& base, const std::string& animation) {
    eng::SkeletonAnimation* s = eng::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas");
    if (!s) return;
    s->setAnimation(0, animation, true);
    // At z 0 the skeleton lies behind the sprite and the frame animations.
    holder->addChild(s, 0, kTagPlaneEffect);
}

void addSprite(eng::Node* holder, const std::string& frame, int z, int tag) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) {
        platform::log(platform::LogLevel::Warn, "PlanePicture", "no frame %s", frame.c_str());
        return;
    }
    holder->addChild(s, z, tag);
}

// Frames "<stem>1" .. "<stem>n" played forever; missing frames are skipped.
void addFrames(eng::Node* holder, const std::string& stem, int n, int z, int tag) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    std::vector<eng::SpriteFrame*> frames;
    // Numbering starts at 1: for id 2 the centre asks for "deck_plane_ani02_1" to
    // "deck_plane_ani02_3". At 0.05 seconds a frame, three frames repeat every 0.15 seconds.
    for (int i = 1; i <= n; ++i)
        if (eng::SpriteFrame* f = cache->getSpriteFrameByName(stem + std::to_string(i))) frames.push_back(f);
    if (frames.empty()) {
        platform::log(platform::LogLevel::Warn, "PlanePicture", "no frames %s", stem.c_str());
        return;
    }
    eng::Sprite* s = eng::Sprite::createWithSpriteFrame(frames.front());
    s->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, kFrameTime))));
    holder->addChild(s, z, tag);
}

}  // namespace

std::string planeSheet(int id) { return format("ihd/94_deck_plane_ani%02d", id); }

void clearPlanePicture(eng::Node* holder) {
    if (!holder) return;
    // Runs through the whole span from the effect's tag to the centre's, so a tag for a new part
    // must lie within it. The inner loop also removes several children sharing one tag; children
    // with other tags stay.
    for (int tag = kTagPlaneEffect; tag <= kTagPlaneCentre; ++tag)
        while (eng::Node* c = holder->getChildByTag(tag)) c->removeFromParent();
}

void addPlanePicture(eng::Node* holder, int id) {
    if (!holder) return;
    // Clearing first lets the same holder switch to another plane without the pictures piling up.
    // The previous id's sheet is not released by this.
    clearPlanePicture(holder);
    if (id <= 5) {
        // The sheet must be loaded before frames are looked up by name. Negative ids also enter
        // this branch, and the planeHasSheet tests keep them from loading a sheet or indexing
        // kFrames.
        if (planeHasSheet(id)) loadPList(planeSheet(id));
        addSprite(holder, format("deck_plane%02d", id), kPictureZ, kTagPlaneSprite);
        addSkeleton(holder, "anim/plane_ef_1", format("p%02d_effect", id));
        if (planeHasSheet(id)) {
            const FrameRow& r = kFrames[id];
            if (r.left) addFrames(holder, format("deck_plane_ani%02d_left", id), r.left, kPictureZ, kTagPlaneLeft);
            if (r.right) addFrames(holder, format("deck_plane_ani%02d_right", id), r.right, kPictureZ, kTagPlaneRight);
            if (r.centre) addFrames(holder, format("deck_plane_ani%02d_", id), r.centre, r.centreZ, kTagPlaneCentre);
        }
    } else if (id >= 10 && id <= 15) {
        addSkeleton(holder, "anim/plane_ef_2", format("p%02d_effect", id));
    } else if (id >= 20) {
        addSkeleton(holder, format("anim/deck_ani_%d", id), "ani");
    } else {
        addSprite(holder, format("deck_img_%02d", id), kPictureZ, kTagPlaneSprite);
    }
}

void releasePlanePicture(int id) {
    if (planeHasSheet(id)) unloadPList(planeSheet(id));
}
