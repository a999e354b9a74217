#pragma once
// The emulated video board that the three game copies draw into and the
// renderer reads once per drawn frame: three palette memories, the sprite and
// tile memory with the merged sprite list, the system and video registers, the
// zoom table and the renderer's z buffer.
//
// The regions exist only while the arcade engine runs: the in-play scene's
// router entry allocates them (VdcMemoryAlloc) and the next router entry frees
// them (VdcMemoryFree). Outside that window every pointer below is null.
//
// Axes: the objects use x across the play field (0..223) and y along it
// (0..319, the scrolling direction). The frame and the tile memory are turned:
// a sprite's y runs along the frame's 320 columns and its x along its 224 lines.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kVdcPltSize = 0x10000;     // per copy
inline constexpr int kVdcPalettes = 256;                // of 16 colour words, first 16 KiB
inline constexpr int kVdcPaletteColours = 16;

inline constexpr std::size_t kVdcAtbSize = 0x40000;     // sprite and tile memory
inline constexpr int kVdcAtbRecords = 896;              // sprite records, bytes 0x0000..0x37FF
inline constexpr std::size_t kVdcAtbRecordSize = 16;
inline constexpr std::size_t kVdcPrtOffset = 0x3800;    // merged sprite list
inline constexpr int kVdcPrtEntries = 1024;             // uint16 entries
inline constexpr std::size_t kVdcTileOffset = 0x4000;   // tile and line memory
inline constexpr std::size_t kVdcBankSize = 2048;       // banks counted from byte 0
inline constexpr std::size_t kVdcLineOffset = 0x4400;   // line-colour table, in bank 8
inline constexpr int kVdcFirstPageBank = 10;            // background pages, banks 10..31
inline constexpr int kVdcLastPageBank = 31;

inline constexpr std::size_t kSysRegSize = 256;
inline constexpr std::size_t kSysRegPreset = 220;       // copy 3 presets it to 0x84
inline constexpr std::size_t kSysRegFrameDone = 221;    // bit 0: a frame has ended
inline constexpr std::size_t kVideoRegOffset = 224;     // video register block, 224..255
inline constexpr std::size_t kVideoRegAlpha = 224;      // eight alpha registers, 224..231
inline constexpr int kVideoAlphaRegs = 8;
inline constexpr std::size_t kVideoRegSpritePri = 232;  // big-endian priority word, 232..235

inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 224;
inline constexpr std::size_t kZBufferSize = std::size_t{kFrameWidth} * kFrameHeight * 2;  // 0x23000

inline constexpr int kZoomEntries = 256;

// Palette memory of copies 2, 3 and 4 (colour words, 32-bit little-endian).
extern std::uint8_t* VDCPlt_Addr_2_;
extern std::uint8_t* VDCPlt_Addr_3_;
extern std::uint8_t* VDCPlt_Addr_4_;
// Sprite records, the merged sprite list and the tile and line memory.
extern std::uint8_t* VDCAtb_Addr;
// The merged sprite list inside VDCAtb_Addr (byte 0x3800).
extern std::uint16_t* VDCPrt_Addr;
// System registers; bytes 224..255 are the video register block.
extern std::uint8_t* SysReg_Addr;
// The renderer's per-pixel priority, 320 x 224; not cleared here (the
// renderer clears it every frame).
extern std::uint16_t* VdcZBuffer;

// The zoom table in use: entry i = 65536 / (i + 1) rounded, entry 0 = 65535.
// It starts at copy 2's table; copy 4's boot points it at copy 4's.
extern const std::uint16_t* VDCConst_Addr;
using ZoomTable = std::array<std::uint16_t, kZoomEntries>;
extern const ZoomTable ConstTable_2_;
extern const ZoomTable ConstTable;
extern const ZoomTable ConstTable_4_;

// Allocates every region, zero-filled (the z buffer uncleared), and sets the
// pointers. Memory of an earlier run that was never freed is freed first.
void VdcMemoryAlloc();
// Frees every region that exists and clears its pointer; harmless when
// nothing is allocated.
void VdcMemoryFree();

// Alpha registers 0..7 to 0 (opaque), one per copy.
void ShadeRegInit_2_();
void ShadeRegInit();
void ShadeRegInit_4_();

// ---- renderer markers ----
// What the renderer noticed of background tiles that no graphics window held
// in the last frame (byte offsets into the copy's graphics); copy 2's text
// manager can show them. Reset every frame to -1, 0, -1, 0.
extern std::int32_t bg_mem_sta;
extern std::int32_t bg_mem_end;
extern std::int32_t sp_mem_sta;
extern std::int32_t sp_mem_end;
