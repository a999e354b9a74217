#pragma once
// The stage graphics banks of the three copies: per stage, copy 2's stage,
// spare and map images and the stage and map images of copies 3 and 4, read
// whole from the assets and shown to the renderer through the stage windows
// (gfx_windows.h). The buffers belong to this unit; a window only points into
// them.
#include <cstdint>

#include "arcade/host.h"  // SetSprite2, SetSprite3, SetSprite4

// The stage whose banks are loaded, per copy; -1 before any load.
extern std::int32_t SprIndex_2_;
extern std::int32_t SprIndex_3_;
extern std::int32_t SprIndex_4_;

// The arcade's bank checks: nothing to do here.
void CheckSprite2();
void CheckSprite3();
void _Check();

// One bank of a stage: its image and the range of tile offsets it holds.
struct StageBankFile {
    const char* name;  // null: the stage has no such bank
    std::uint32_t adjust;
    std::uint32_t finish;
};
// Stage k's banks of a copy (2, 3 or 4): stage, spare (copy 2 only), map.
// Null for another copy or k outside 0..7.
const StageBankFile* StageBankRow(int copy, int k);
inline constexpr int kStageBankKinds = 3;

// Every bank released and every index -1 (tests, a new run).
void StageBanksReset();
