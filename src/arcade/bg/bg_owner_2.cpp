/*
 * Hands out copy 2's layer numbers from a fixed table, lowest free number first, and keeps one
 * owner pointer beside each; taking or deleting a number clears its pointer.
 */
#include "arcade/bg/bg_layers_2.h"

namespace {
bool g_use[kBgLayers_2_] = {};
void* g_owner[kBgLayers_2_] = {};
void* g_noOwner = nullptr;
bool valid(int layer) { return layer >= 0 && layer < kBgLayers_2_; }
}  // namespace

std::uint16_t BgNew_2_(const void*, int, int, int, int, int, int) {
    for (int n = 0; n < kBgLayers_2_; ++n) {
        if (!g_use[n]) {
            g_use[n] = true;
            g_owner[n] = nullptr;
            return std::uint16_t(n);
        }
    }
    return kBgNone_2_;
}

void BgDelete_2_(int layer) {
    if (valid(layer)) g_use[layer] = false, g_owner[layer] = nullptr;
}

// A number out of range gets a shared spare slot, cleared on every call, so nothing written there
// lasts.
void*& BgOwner_2_(int layer) {
    g_noOwner = nullptr;
    return valid(layer) ? g_owner[layer] : g_noOwner;
}

int BgPointSet_2_(int, std::int32_t, std::int32_t) { return 0; }
std::int32_t BgWrapX_2_(int) { return 0; }
std::int32_t BgWrapY_2_(int) { return 0; }

void BgOwnersClear_2_() {
    for (int n = 0; n < kBgLayers_2_; ++n) g_use[n] = false, g_owner[n] = nullptr;
}
