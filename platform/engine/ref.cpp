/*
 * Counts references and live objects, and deletes an object when its last reference goes.
 * autorelease adds no reference; it lists the object in the shared pool. The pool's drain later
 * makes the matching release.
 */
#include "platform/engine/ref.h"

#include <algorithm>
#include <atomic>

#include "platform/base/log.h"

namespace eng {

namespace {
std::atomic<std::int64_t> g_live{0};
}

Ref::Ref() { ++g_live; }

Ref::~Ref() { --g_live; }

void Ref::retain() { ++refs_; }

void Ref::release() {
    if (refs_ == 0) {
        platform::log(platform::LogLevel::Error, "engine", "release of an object with no reference left");
        return;
    }
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

std::int64_t Ref::liveCount() { return g_live.load(); }

void Ref::resetLiveCount() { g_live = 0; }

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Emptied before the loop, because a release can run a destructor that adds to the pool
        // and would upset the iteration.
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace eng
