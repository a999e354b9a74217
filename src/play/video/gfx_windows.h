#pragma once
// The graphics windows through which the renderer finds a tile's pixels. Each
// copy's graphics images are loaded into windows: the base images once at
// boot, the stage, spare and map images per stage. A window addresses its
// image by the arcade's own tile offsets (code x tile size): the image holds
// the bytes of offsets [adjust, adjust + loaded), and a stage, spare or map
// window serves the offsets [adjust, finish).
//
// The window keeps the buffer and subtracts adjust from an offset, so no
// pointer outside the image is ever formed, and a tile is handed out only when
// all of its bytes were loaded (a short image, or none, draws as transparent).
// The windows never own their buffers.
#include <cstddef>
#include <cstdint>

struct GfxWindow {
    const std::uint8_t* buffer = nullptr;
    std::size_t loaded = 0;    // bytes of the image
    std::uint32_t adjust = 0;  // offset of the image's first byte
    std::uint32_t finish = 0;  // end of the offsets the window serves

    // True when the window serves offset t.
    bool serves(std::uint32_t t) const { return t >= adjust && t < finish; }
    // The n bytes at offset t, or null unless all of them were loaded.
    const std::uint8_t* bytes(std::uint32_t t, std::uint32_t n) const {
        if (buffer == nullptr || t < adjust) return nullptr;
        const std::uint64_t rel = t - adjust;
        if (rel + n > loaded) return nullptr;
        return buffer + rel;
    }
};

// Where each base image starts among its copy's tile offsets.
inline constexpr std::uint32_t kSprBase0Adjust_2_ = 0x10700;
inline constexpr std::uint32_t kSprBase1Adjust_2_ = 0x17A100;
inline constexpr std::uint32_t kSprBase0Adjust_3_ = 0;
inline constexpr std::uint32_t kSprBase0Adjust_4_ = 0x76000;
inline constexpr std::uint32_t kSprBase1Adjust_4_ = 0x1E9600;
inline constexpr std::uint32_t kSprZakoAdjust_4_ = 0x1550400;

// Base windows, set once by the boot.
extern GfxWindow SprBase0_2_;
extern GfxWindow SprBase1_2_;
extern GfxWindow SprBase0_3_;
extern GfxWindow SprBase0_4_;
extern GfxWindow SprBase1_4_;
extern GfxWindow SprZako_4_;
// Stage windows, set per stage.
extern GfxWindow SprStage_2_;
extern GfxWindow SprSpare_2_;
extern GfxWindow SprMap_2_;
extern GfxWindow SprStage_3_;
extern GfxWindow SprMap_3_;
extern GfxWindow SprStage_4_;
extern GfxWindow SprMap_4_;

// The one setter of a base window: the image's bytes at the window's own
// start offset; the window serves what was loaded.
void SetSprBase(GfxWindow& window, const std::uint8_t* buffer, std::size_t bytes);
// A stage, spare or map window: the image holds the offsets from adjust on and
// the window serves [adjust, finish).
void SetGfxWindow(GfxWindow& window, const std::uint8_t* buffer, std::size_t bytes, std::uint32_t adjust,
                  std::uint32_t finish);
// No image and the range 0..0 (a base window keeps its start offset).
void ClearGfxWindow(GfxWindow& window);
// Every window empty, for tests and a new run.
void GfxWindowsReset();

// The window that holds a sprite's first tile at offset t, for the sprite's
// owning copy (2, 3 or 4); null when none takes it.
const GfxWindow* SpriteWindow(int copy, std::uint32_t t);
// The window that holds a background tile at offset t for the copy MapVer
// names; null when none takes it.
const GfxWindow* TileWindow(int mapVer, std::uint32_t t);
