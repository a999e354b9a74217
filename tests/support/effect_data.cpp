/*
 * Gathers effect records in one image and, on install, lays out the pictures, the chains over them
 * and the table that names them all, then hands the images to the engine. Explosions, pieces and
 * debris are written at once, while pictures and chains wait in maps until install. Pieces must be
 * added before the debris lists that name their offsets. Installing comes last, because adding
 * more afterwards could move bytes the engine points at.
 */
#include "support/effect_data.h"

#include <cstring>

#include "arcade/directory.h"
#include "arcade/phoneptr.h"

namespace testing_support {

namespace {
ArcadeWindow resourceWindow(int copy) {
    return copy == 2 ? ArcadeWindow::Resource2 : copy == 3 ? ArcadeWindow::Resource3 : ArcadeWindow::Resource4;
}
ArcadeWindow sequenceWindow(int copy) {
    return copy == 4 ? ArcadeWindow::Sequence4 : ArcadeWindow::Sequence3;
}
}  // namespace

// Copy 2's resource image is made long enough to hold the sequence header, whose word 11 install
// fills. data_ points at a member of this same object, so a copied EffectImage would still write
// into the original.
EffectImage::EffectImage(int copy)
    : copy_(copy),
      resource_(resourceWindow(copy), copy == 2 ? kArcadeSeqHeader2 + 64 : 64),
      sequence_(sequenceWindow(copy), 128),
      data_(copy == 4 ? &sequence_ : &resource_) {}

std::size_t EffectImage::explosion(std::uint8_t zoom, std::uint8_t set, std::uint16_t interval,
                                    std::uint8_t angle, std::uint16_t speed, std::uint8_t motion,
                                    std::uint8_t priority) {
    const std::size_t at = data_->append(10, 2);
    data_->data()[at] = zoom;
    data_->data()[at + 1] = set;
    data_->put16(at + 2, interval);
    // The angle is the high byte of a big-endian field: 0x40 puts 0x40 in byte 4 and 0 in byte 5.
    data_->put16(at + 4, std::uint16_t(angle << 8));
    data_->put16(at + 6, speed);
    data_->data()[at + 8] = motion;
    data_->data()[at + 9] = priority;
    return at;
}

std::size_t EffectImage::piece(std::int8_t dx, std::int8_t dy, std::uint8_t kind, std::uint8_t angle,
                                std::uint16_t interval, std::uint16_t speed, std::uint16_t decel) {
    const std::size_t at = data_->append(10, 2);
    // Taken after append, which may have moved the bytes; the puts below do not grow the image.
    std::uint8_t* p = data_->data() + at;
    p[0] = std::uint8_t(dx);
    p[1] = std::uint8_t(dy);
    p[2] = kind;
    p[3] = angle;
    data_->put16(at + 4, interval);
    data_->put16(at + 6, speed);
    data_->put16(at + 8, decel);
    return at;
}

std::size_t EffectImage::debris(const std::vector<ListEntry>& entries) {
    const std::size_t at = data_->append(6 * entries.size(), 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Offset 0 can mean the end because the image starts with reserved bytes, so no piece is
        // ever placed there. No end entry is added here; the caller lists it.
        data_->put32(at + 6 * i, entries[i].piece ? data_->address(entries[i].piece) : 0);
        data_->put16(at + 6 * i + 4, entries[i].wait);
    }
    return at;
}

void EffectImage::install() {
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
        frames[std::size_t(e)] = data_->append(bytes.size());
        // The patterns are already in machine order and are copied as they are, unlike the
        // big-endian addresses around them.
        std::memcpy(data_->data() + frames[std::size_t(e)], bytes.data(), bytes.size());
    }
    // Runs after all pictures have offsets, and replaces an entry's picture with a table of
    // addresses. Entries are handled in rising order, so a chain that names a lower chained entry
    // gets that entry's table, and one that names a higher entry gets its picture.
    for (const auto& [entry, entries] : chains_) {
        const std::size_t at = data_->append(4 * entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            data_->putAddress(at + 4 * i, frames[std::size_t(entries[i])]);
        frames[std::size_t(entry)] = at;
    }
    const std::size_t table = data_->append(4 * kEntries);
    for (int e = 0; e < kEntries; ++e) data_->putAddress(table + 4 * std::size_t(e), frames[std::size_t(e)]);
    switch (copy_) {
    case 2:
        // Byte 44 is word 11 of the header, here at 440620 + 44 = 440664.
        resource_.putAddress(kArcadeSeqHeader2 + 44, table);
        SetDataImages_2_(resource_.data(), resource_.size());
        break;
    case 3:
        SetDataImages_3_(resource_.data(), resource_.size(), sequence_.data(), sequence_.size());
        // Copy 3 gets a direct pointer into the resource bytes instead of an address in a header.
        SEQPTR_SUBANM = resource_.data() + table;
        break;
    default:
        sequence_.putAddress(kArcadeSeqHeader4 + 44, table);
        SetDataImages_4_(resource_.data(), resource_.size(), sequence_.data(), sequence_.size());
        break;
    }
}

}  // namespace testing_support
