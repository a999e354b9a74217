#include "support/effect_data.h"

#include <cstring>

#include "arcade/directory.h"
#include "arcade/phoneptr.h"

namespace testing_support {

std::size_t EffectImage3::explosion(std::uint8_t zoom, std::uint8_t set, std::uint16_t interval,
                                    std::uint8_t angle, std::uint16_t speed, std::uint8_t motion,
                                    std::uint8_t priority) {
    const std::size_t at = resource_.append(10, 2);
    resource_.data()[at] = zoom;
    resource_.data()[at + 1] = set;
    resource_.put16(at + 2, interval);
    resource_.put16(at + 4, std::uint16_t(angle << 8));
    resource_.put16(at + 6, speed);
    resource_.data()[at + 8] = motion;
    resource_.data()[at + 9] = priority;
    return at;
}

std::size_t EffectImage3::piece(std::int8_t dx, std::int8_t dy, std::uint8_t kind, std::uint8_t angle,
                                std::uint16_t interval, std::uint16_t speed, std::uint16_t decel) {
    const std::size_t at = resource_.append(10, 2);
    std::uint8_t* p = resource_.data() + at;
    p[0] = std::uint8_t(dx);
    p[1] = std::uint8_t(dy);
    p[2] = kind;
    p[3] = angle;
    resource_.put16(at + 4, interval);
    resource_.put16(at + 6, speed);
    resource_.put16(at + 8, decel);
    return at;
}

std::size_t EffectImage3::debris(const std::vector<ListEntry>& entries) {
    const std::size_t at = resource_.append(6 * entries.size(), 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        resource_.put32(at + 6 * i, entries[i].piece ? resource_.address(entries[i].piece) : 0);
        resource_.put16(at + 6 * i + 4, entries[i].wait);
    }
    return at;
}

void EffectImage3::install() {
    std::vector<std::size_t> frames(kEntries);
    for (int e = 0; e < kEntries; ++e) {
        std::vector<std::uint8_t> bytes;
        if (auto it = custom_.find(e); it != custom_.end()) {
            bytes = AnmData(it->second);
        } else {
            std::vector<AnmPatternDesc> pats;
            for (int f = 0; f < kFrames; ++f)
                pats.push_back({AnmPartDesc{.dx = 2, .dy = 3, .code = EffectCode(e, f)}});
            bytes = AnmData(pats);
        }
        frames[std::size_t(e)] = resource_.append(bytes.size());
        std::memcpy(resource_.data() + frames[std::size_t(e)], bytes.data(), bytes.size());
    }
    const std::size_t table = resource_.append(4 * kEntries);
    for (int e = 0; e < kEntries; ++e) resource_.putAddress(table + 4 * std::size_t(e), frames[std::size_t(e)]);
    SetDataImages_3_(resource_.data(), resource_.size(), sequence_.data(), sequence_.size());
    SEQPTR_SUBANM = resource_.data() + table;
}

}  // namespace testing_support
