#pragma once
// One social friend as the friend store keeps it: identity, picture and the
// packed stage words (the layout of the player's own stage words).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct AppFriend {
    long long id = 0;
    std::string name;
    std::vector<std::uint32_t> words;  // packed stage words, none until scores arrive
    std::int32_t tag = -1;
    std::int32_t tag2 = -1;
    bool owner = false;  // the signed-in player's own entry
    std::string url;     // picture address
    std::vector<std::uint8_t> picture;
    std::int32_t score = 0;
    std::int32_t extra = 0;

    bool operator==(const AppFriend&) const = default;
};

// A friend as a profile answer leaves it: no stage words yet, tags unset.
inline AppFriend profileFriend(long long id, std::string name, std::string url, std::int32_t score, bool owner) {
    AppFriend f;
    f.id = id;
    f.name = std::move(name);
    f.url = std::move(url);
    f.score = score;
    f.owner = owner;
    return f;
}
