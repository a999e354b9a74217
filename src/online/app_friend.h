#pragma once
// One social friend as the friend store keeps it: identity, picture and the
// packed stage words (the layout of the player's own stage words). A counted
// engine object: the store's list holds one reference, and a screen that shows
// friends retains those it keeps; the last release frees the record with its
// texts, picture bytes and words.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"

struct AppFriend : public eng::Ref {
    std::int64_t id = 0;
    std::string name;
    std::vector<std::uint32_t> words;  // packed stage words (their count is the size), none until scores arrive
    std::int32_t tag = -1;
    std::int32_t tag2 = -1;
    bool owner = false;  // the signed-in player's own entry
    std::string url;     // picture address
    std::vector<std::uint8_t> picture;
    std::int64_t score = 0;
    std::int64_t extra = 0;
};

// A new record whose only reference is the one returned.
inline eng::RefPtr<AppFriend> newAppFriend() {
    eng::RefPtr<AppFriend> f(new AppFriend());
    f->release();  // the creator's reference passes to the pointer
    return f;
}

// A friend as a profile answer leaves it: no stage words yet, tags unset.
inline eng::RefPtr<AppFriend> profileFriend(long long id, std::string name, std::string url, std::int64_t score,
                                            bool owner) {
    eng::RefPtr<AppFriend> f = newAppFriend();
    f->id = id;
    f->name = std::move(name);
    f->url = std::move(url);
    f->score = score;
    f->owner = owner;
    return f;
}
