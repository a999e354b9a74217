#pragma once
// Background layers of copy 2. Only the frame's step so far.

// Once per frame, before the merge (copy 2 has no page swap). There are no
// layers yet: nothing to do.
void BgManager_2_();

// --- Layers owned by script actors ---------------------------------------------
// Least forms until copy 2's layers exist: four layers handed out and taken
// back, each with its owner; positions are kept but never wrap.
#include <cstdint>
inline constexpr int kBgLayers_2_ = 4;
inline constexpr std::uint16_t kBgNone_2_ = 0xFFFF;
// A layer of the type (the script actors ask for type 2); kBgNone_2_ when
// all four are in use.
std::uint16_t BgNew_2_(const void* data, int type, int a, int b, int c, int d, int e);
void BgDelete_2_(int layer);
// The owner of a layer (the actor that took it), or null.
void*& BgOwner_2_(int layer);
// The owner's position words once a frame; 1 when the layer wrapped, and
// then the pixels it passed in x and y (the owner moves back by them).
int BgPointSet_2_(int layer, std::int32_t a, std::int32_t b);
std::int32_t BgWrapX_2_(int layer);
std::int32_t BgWrapY_2_(int layer);
// Every layer free (tests).
void BgOwnersClear_2_();
