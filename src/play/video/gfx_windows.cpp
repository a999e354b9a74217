/*
 * Picks the graphics window for a tile offset by the copy number and by offset ranges, some fixed
 * here and some stored in the windows. The setters fill the shared global windows first;
 * SpriteWindow and TileWindow then only read them. A base window is returned on its fixed range
 * even while it has no image, so a caller must still ask GfxWindow::bytes for the pixels and
 * accept null.
 */
#include "play/video/gfx_windows.h"

#include <climits>
#include <cstdint>
#include <initializer_list>

// finish starts equal to adjust, an empty range, so a base window serves nothing until SetSprBase
// extends it.
GfxWindow SprBase0_2_{nullptr, 0, kSprBase0Adjust_2_, kSprBase0Adjust_2_};
GfxWindow SprBase1_2_{nullptr, 0, kSprBase1Adjust_2_, kSprBase1Adjust_2_};
GfxWindow SprBase0_3_{nullptr, 0, kSprBase0Adjust_3_, kSprBase0Adjust_3_};
GfxWindow SprBase0_4_{nullptr, 0, kSprBase0Adjust_4_, kSprBase0Adjust_4_};
GfxWindow SprBase1_4_{nullptr, 0, kSprBase1Adjust_4_, kSprBase1Adjust_4_};
GfxWindow SprZako_4_{nullptr, 0, kSprZakoAdjust_4_, kSprZakoAdjust_4_};
GfxWindow SprStage_2_;
GfxWindow SprSpare_2_;
GfxWindow SprMap_2_;
GfxWindow SprStage_3_;
GfxWindow SprMap_3_;
GfxWindow SprStage_4_;
GfxWindow SprMap_4_;

namespace {

bool isBase(const GfxWindow& w) {
    return &w == &SprBase0_2_ || &w == &SprBase1_2_ || &w == &SprBase0_3_ || &w == &SprBase0_4_ ||
           &w == &SprBase1_4_ || &w == &SprZako_4_;
}

const GfxWindow* ifServes(const GfxWindow& w, std::uint32_t t) {
    return w.serves(t) ? &w : nullptr;
}

}  // namespace

void SetSprBase(GfxWindow& window, const std::uint8_t* buffer, std::size_t bytes) {
    window.buffer = buffer;
    window.loaded = buffer ? bytes : 0;
    // Added in 64 bits and capped, because a wrapped 32-bit sum would put finish below adjust.
    const std::uint64_t end = std::uint64_t{window.adjust} + window.loaded;
    window.finish = end > UINT32_MAX ? UINT32_MAX : std::uint32_t(end);
}

void SetGfxWindow(GfxWindow& window, const std::uint8_t* buffer, std::size_t bytes, std::uint32_t adjust,
                  std::uint32_t finish) {
    window.buffer = buffer;
    window.loaded = buffer ? bytes : 0;
    window.adjust = adjust;
    window.finish = finish;
}

void ClearGfxWindow(GfxWindow& window) {
    window.buffer = nullptr;
    window.loaded = 0;
    // SetSprBase reads adjust but does not set it, so a base window that lost it here would place
    // its next image at offset 0.
    if (!isBase(window)) window.adjust = 0;
    window.finish = window.adjust;
}

void GfxWindowsReset() {
    for (GfxWindow* w :
         {&SprBase0_2_, &SprBase1_2_, &SprBase0_3_, &SprBase0_4_, &SprBase1_4_, &SprZako_4_, &SprStage_2_,
          &SprSpare_2_, &SprMap_2_, &SprStage_3_, &SprMap_3_, &SprStage_4_, &SprMap_4_})
        ClearGfxWindow(*w);
}

const GfxWindow* SpriteWindow(int copy, std::uint32_t t) {
    switch (copy) {
        case 2:
            // 67328 is 0x10700, the window's own adjust. Offsets from 615680 to 1548543 belong to
            // no window and give null.
            if (t >= 67328 && t < 615680) return &SprBase0_2_;
            if (t >= 1548544 && t <= 2995711) return &SprBase1_2_;
            if (t > 2995711) {
                if (SprStage_2_.serves(t)) return &SprStage_2_;
                return ifServes(SprSpare_2_, t);
            }
            return nullptr;
        case 3:
            if (t < 6400256) return &SprBase0_3_;
            return ifServes(SprStage_3_, t);
        // Any copy other than 2 or 3 lands here, whereas TileWindow gives null for a number it
        // does not know.
        default:
            if (t >= 483328 && t < 1782144) return &SprBase0_4_;
            if (t >= 2004480 && t < 5359360) return &SprBase1_4_;
            if (t > 22348799 && t <= 25176319) return &SprZako_4_;
            if (t > 25176319) return ifServes(SprStage_4_, t);
            return nullptr;
    }
}

const GfxWindow* TileWindow(int mapVer, std::uint32_t t) {
    switch (mapVer) {
        case 2:
            // The map window is asked first, so it wins where its range overlaps the stage
            // window's.
            if (SprMap_2_.serves(t)) return &SprMap_2_;
            return ifServes(SprStage_2_, t);
        case 3:
            return ifServes(SprMap_3_, t);
        case 4:
            if (SprMap_4_.serves(t)) return &SprMap_4_;
            return ifServes(SprStage_4_, t);
        default:
            return nullptr;
    }
}
