#pragma once
// The bookings of the effects under way: per sound number, the audio id of
// the play booked to it. A fixed table indexed by the number, so that booking
// and forgetting plays from arcade code every frame allocates nothing. Reads
// like the number -> id map it stands for.
#include <cstddef>
#include <cstdint>
#include <map>

#include "app/sound/sound_tables.h"

class EffectBookings {
public:
    static constexpr std::int32_t kNone = -1;

    constexpr EffectBookings() {
        for (auto& id : ids_) id = kNone;
    }

    // The audio id booked to number n, kNone when n is not booked.
    std::int32_t at(int n) const { return valid(n) ? ids_[n] : kNone; }
    std::size_t count(int n) const { return at(n) != kNone ? 1 : 0; }
    bool empty() const { return booked_ == 0; }
    std::size_t size() const { return std::size_t(booked_); }

    // Books id to n unless n is booked already (the first booking stays).
    bool book(int n, std::int32_t id) {
        if (!valid(n) || id == kNone || ids_[n] != kNone) return false;
        ids_[n] = id;
        ++booked_;
        return true;
    }
    // Forgets n's booking if it is still the play id.
    void unbook(int n, std::int32_t id) {
        if (valid(n) && ids_[n] == id && id != kNone) erase(n);
    }
    void erase(int n) {
        if (!valid(n) || ids_[n] == kNone) return;
        ids_[n] = kNone;
        --booked_;
    }
    void clear() {
        for (auto& id : ids_) id = kNone;
        booked_ = 0;
    }
    // f(number, id) for each booking, by rising number.
    template <class F>
    void forEach(F&& f) const {
        for (int n = 0; n < kEffectCount && booked_; ++n)
            if (ids_[n] != kNone) f(n, ids_[n]);
    }

    friend bool operator==(const EffectBookings& b, const std::map<std::int32_t, std::int32_t>& m) {
        if (b.size() != m.size()) return false;
        for (const auto& [n, id] : m)
            if (b.at(n) != id || id == kNone) return false;
        return true;
    }

private:
    static bool valid(int n) { return n >= 0 && n < kEffectCount; }

    std::int32_t ids_[kEffectCount]{};
    int booked_ = 0;
};
