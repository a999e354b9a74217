#pragma once
// Reference-counted engine objects. An object starts with one reference held by
// its creator; `autorelease` hands that reference to the pool, which drops it at
// the end of the frame, so a node made by `create` lives on only if something
// (its parent, an action, a cache) has retained it by then.
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Hands one reference to the autorelease pool; returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refs_; }

    // Engine objects alive right now (made and not yet deleted), for leak tests.
    static std::int64_t liveCount();
    static void resetLiveCount();

private:
    unsigned refs_ = 1;
};

// The pool that holds autoreleased references until the end of the frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    // Drops every held reference; objects autoreleased while draining are
    // dropped too, before it returns.
    void drain();
    std::size_t size() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

// A counted reference for engine code that holds an object for a while.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {  // NOLINT: implicit by design
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~RefPtr() {
        if (p_) p_->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// new T, then init(object), then autorelease; null when init returns false.
template <class T, class F>
T* createWith(F&& init) {
    T* object = new T();
    if (!init(object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The same with T's own init(args...).
template <class T, class... A>
T* createAutoreleased(A&&... initArgs) {
    return createWith<T>([&](T* object) { return object->init(std::forward<A>(initArgs)...); });
}

}  // namespace eng
