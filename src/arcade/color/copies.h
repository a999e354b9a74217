#pragma once
// Inside the colour layer: what each copy's colour code reaches, so that the
// design all three share is written once over the copy number.
#include <cstddef>
#include <cstdint>

#include "arcade/color/vblank.h"
#include "arcade/phoneptr.h"
#include "arcade/vram.h"

template <int C>
struct ColorCopy;

template <>
struct ColorCopy<2> {
    static std::uint8_t* palette() { return VDCPlt_Addr_2_; }
    // An arcade address as it lies in a list of the image.
    static std::uint8_t* window(std::uint32_t inMemory) { return _PhonePtr_2_(inMemory); }
    static int queue(VblankFunc f, std::int64_t a0 = 0, std::int64_t a1 = 0, std::int64_t a2 = 0) {
        return VblankFuncSet_2_(f, a0, a1, a2);
    }
};

template <>
struct ColorCopy<3> {
    static std::uint8_t* palette() { return VDCPlt_Addr_3_; }
    static std::uint8_t* window(std::uint32_t inMemory) { return _PhonePtr_3_(inMemory); }
    static int queue(VblankFunc f, std::int64_t a0 = 0, std::int64_t a1 = 0, std::int64_t a2 = 0) {
        return VblankFuncSet(f, a0, a1, a2);
    }
};

template <>
struct ColorCopy<4> {
    static std::uint8_t* palette() { return VDCPlt_Addr_4_; }
    static std::uint8_t* window(std::uint32_t inMemory) { return _PhonePtr_4_(inMemory); }
    static int queue(VblankFunc f, std::int64_t a0 = 0, std::int64_t a1 = 0, std::int64_t a2 = 0) {
        return VblankFuncSet_4_(f, a0, a1, a2);
    }
};

// Colour data comes from the copy's data images or from the program's own
// tables. Inside an image it must not run past the image's end; the program's
// tables are trusted.
inline bool ColorDataReadable(int copy, const void* p, std::size_t size) {
    if (!p) return false;
    const std::size_t room = DataImageRoom(copy, p);
    return room == 0 || size <= room;
}
