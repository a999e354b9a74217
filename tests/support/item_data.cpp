/*
 * Lays out test item data in fixed-size images and points the engine at them. The constructor
 * writes frame tables first, then the address tables that refer to them; record and drop append
 * more through the same take. install sets engine globals to addresses inside these images, so the
 * object has to outlive their use. timedDrops and cutPicture redirect table entries afterwards.
 */
#include "support/item_data.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "arcade/directory.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "support/anm_data.h"

namespace testing_support {

namespace {

constexpr std::size_t kRoom = 96 * 1024;
constexpr int kColourEntry = 77;

}  // namespace

ItemImage::ItemImage()
    : res2_(ArcadeWindow::Resource2, kArcadeSeqHeader2 + 64 + kRoom),
      res3_(ArcadeWindow::Resource3, kRoom),
      seq3_(ArcadeWindow::Sequence3, 128),
      res4_(ArcadeWindow::Resource4, kRoom),
      seq4_(ArcadeWindow::Sequence4, kRoom) {
    // Allocation starts past the headers, so take never hands out the address slots written there,
    // such as those 28, 76 and 80 bytes after kArcadeSeqHeader4.
    used_[0] = kArcadeSeqHeader2 + 64;
    used_[1] = 64;
    used_[3] = 64;
    used_[4] = kArcadeSeqHeader4 + 128;
    auto sys = [&](ArcadeImage& img) {
        // The frame tables come first because their offsets are needed to fill the address list, 4
        // bytes per entry, 512 in all.
        std::size_t frames[kEntries];
        for (int e = 0; e < kEntries; ++e) frames[e] = frameTable(img, kFrames, ItemCode, e);
        const std::size_t table = take(img, 4 * kEntries);
        for (int e = 0; e < kEntries; ++e) img.putAddress(table + 4 * std::size_t(e), frames[e]);
        return table;
    };
    sys2_ = sys(res2_);
    sys3_ = sys(res3_);
    sys4_ = sys(seq4_);
    // The colour list: three colour words, the last marked by its low byte.
    const std::size_t colours = take(res3_, 12);
    res3_.put32(colours, 0x11223300);
    res3_.put32(colours + 4, 0x44556600);
    res3_.put32(colours + 8, 0x77889901);
    // Replaces the frame table address that sys put in this entry, so it has to run after sys3_ is
    // set.
    res3_.putAddress(sys3_ + 4 * kColourEntry, colours);
    // Copy 4's animation table: one shared table and the gold pictures.
    const std::size_t shared = frameTable(res4_, kFrames, ItemAnmCode, 0);
    // ItemAnmCode gives these three numbers codes of their own; the others all get 33000 + frame,
    // so one shared table serves them.
    const std::size_t own[3] = {frameTable(res4_, kFrames, ItemAnmCode, 1909),
                                frameTable(res4_, kFrames, ItemAnmCode, 1917),
                                frameTable(res4_, kFrames, ItemAnmCode, 1933)};
    anm4_ = take(res4_, 4 * kAnmEntries);
    for (int n = 0; n < kAnmEntries; ++n) {
        const std::size_t t = n == 1909 ? own[0] : n == 1917 ? own[1] : n == 1933 ? own[2] : shared;
        res4_.putAddress(anm4_ + 4 * std::size_t(n), t);
    }
    // install sets no pointer for this table; its address sits in the header's slot 7 (28 / 4).
    seq4_.putAddress(kArcadeSeqHeader4 + 28, sys4_);
}

ArcadeImage& ItemImage::image(int copy) {
    // Copy 4 keeps its records and system table in the sequence image, not the resource one.
    return copy == 2 ? res2_ : copy == 3 ? res3_ : seq4_;
}

std::size_t ItemImage::take(ArcadeImage& img, std::size_t bytes) {
    std::size_t& used = img.window() == ArcadeWindow::Resource2   ? used_[0]
                        : img.window() == ArcadeWindow::Resource3 ? used_[1]
                        : img.window() == ArcadeWindow::Sequence3 ? used_[2]
                        : img.window() == ArcadeWindow::Resource4 ? used_[3]
                                                                   : used_[4];
    // Rounds up to a multiple of 4: 65 becomes 68, 64 stays.
    used = (used + 3) & ~std::size_t(3);
    const std::size_t at = used;
    used += bytes;
    // The last 64 bytes stay unallocated: cutRecord's 8 bytes lie there, and so does a cutPicture
    // table of up to five 12-byte records.
    if (used > img.size() - 64) {
        // A fixture or generator asked for more than its image holds.
        std::fprintf(stderr, "item image: out of room (%zu of %zu bytes)\n", used, img.size());
        std::abort();
    }
    return at;
}

std::size_t ItemImage::frameTable(ArcadeImage& img, int frames, std::uint16_t (*code)(int, int), int entry) {
    std::vector<AnmPatternDesc> pats;
    for (int f = 0; f < frames; ++f) pats.push_back({AnmPartDesc{.dx = 2, .dy = 3, .code = code(entry, f)}});
    const std::vector<std::uint8_t> bytes = AnmData(pats);
    const std::size_t at = take(img, bytes.size());
    std::memcpy(img.data() + at, bytes.data(), bytes.size());
    return at;
}

std::size_t ItemImage::sysTable(int copy) const {
    return copy == 2 ? sys2_ : copy == 3 ? sys3_ : sys4_;
}

void ItemImage::install() {
    SetDataImages_2_(res2_.data(), res2_.size());
    SetDataImages_3_(res3_.data(), res3_.size(), seq3_.data(), seq3_.size());
    SetDataImages_4_(res4_.data(), res4_.size(), seq4_.data(), seq4_.size());
    SysGraph_2_ = res2_.data() + sys2_;
    SysGraph = SEQPTR_SYSGRP = res3_.data() + sys3_;
    anm_tbl_4_ = res4_.data() + anm4_;
}

const std::uint8_t* ItemImage::record(int copy, std::int32_t speed, std::uint8_t flags, std::uint8_t angle,
                                      std::uint16_t kind, std::uint16_t equipId, std::uint16_t equipBit,
                                      std::int32_t accel) {
    ArcadeImage& img = image(copy);
    const std::size_t at = take(img, 16);
    img.put32(at, std::uint32_t(speed));
    img.data()[at + 4] = flags;
    img.data()[at + 5] = angle;
    img.put16(at + 6, kind);
    img.put16(at + 8, equipId);
    img.put16(at + 10, equipBit);
    img.put32(at + 12, std::uint32_t(accel));
    return img.data() + at;
}

const std::uint8_t* ItemImage::drop(std::int32_t speed, std::int32_t accel, std::int32_t top,
                                    std::uint16_t startSpread, std::uint16_t flightSpread, std::uint16_t kind,
                                    std::uint16_t wait) {
    // Bytes 8 to 11 are left as the image holds them.
    const std::size_t at = take(seq4_, 24);
    seq4_.put32(at, std::uint32_t(speed));
    seq4_.put32(at + 4, std::uint32_t(accel));
    seq4_.put32(at + 12, std::uint32_t(top));
    seq4_.put16(at + 16, startSpread);
    seq4_.put16(at + 18, flightSpread);
    seq4_.put16(at + 20, kind);
    seq4_.put16(at + 22, wait);
    return seq4_.data() + at;
}

const std::uint8_t* ItemImage::cutRecord(int copy) {
    ArcadeImage& img = image(copy);
    // Of a 16-byte record, speed, flags, angle and kind fit here and the rest would lie past the
    // end. Nothing is allocated, so repeated calls for a copy give the same address.
    return img.data() + img.size() - 8;
}

void ItemImage::timedDrops(int copy, const std::uint8_t* a, const std::uint8_t* b) {
    ArcadeImage& img = image(copy);
    // Both records must come from this same copy's image, or the subtraction gives no valid
    // offset.
    const std::size_t ao = std::size_t(a - img.data()), bo = std::size_t(b - img.data());
    switch (copy) {
    case 2:
        // Copy 2 has A in the higher entry, unlike the other two.
        img.putAddress(sys2_ + 4 * 59, ao);
        img.putAddress(sys2_ + 4 * 58, bo);
        break;
    case 3:
        img.putAddress(sys3_ + 4 * 75, ao);
        img.putAddress(sys3_ + 4 * 76, bo);
        break;
    default:
        img.putAddress(kArcadeSeqHeader4 + 4 * 19, ao);
        img.putAddress(kArcadeSeqHeader4 + 4 * 20, bo);
        break;
    }
}

void ItemImage::cutPicture(int copy, int entry, int frames) {
    ArcadeImage& img = image(copy);
    // Four frames, for example, start 48 bytes before the end; the entry's address changes, but no
    // records are written.
    img.putAddress(sysTable(copy) + 4 * std::size_t(entry), img.size() - 12 * std::size_t(frames));
}

}  // namespace testing_support
