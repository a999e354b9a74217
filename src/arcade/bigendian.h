#pragma once
// The data images keep the arcade boards' big-endian byte order. These read,
// write and swap their fields without assuming any alignment of the image.
#include <bit>
#include <cstdint>
#include <cstring>

inline std::uint16_t ReadBE16(const std::uint8_t* p) {
    return std::uint16_t((p[0] << 8) | p[1]);
}

inline std::uint32_t ReadBE32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

inline void WriteBE16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v >> 8);
    p[1] = std::uint8_t(v);
}

inline void WriteBE32(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v >> 24);
    p[1] = std::uint8_t(v >> 16);
    p[2] = std::uint8_t(v >> 8);
    p[3] = std::uint8_t(v);
}

// Host-order reads and writes of fields already put into the machine's order.
inline std::uint16_t ReadHost16(const std::uint8_t* p) {
    std::uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline std::uint32_t ReadHost32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void WriteHost16(std::uint8_t* p, std::uint16_t v) {
    std::memcpy(p, &v, sizeof v);
}
inline void WriteHost32(std::uint8_t* p, std::uint32_t v) {
    std::memcpy(p, &v, sizeof v);
}

// A 32-bit word as it lay in memory in an image, turned into its value.
inline std::uint32_t ImageWordValue(std::uint32_t inMemory) {
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap32(inMemory);
    return inMemory;
}

// In place: big-endian field -> machine order.
inline void SwapField16(std::uint8_t* p) {
    WriteHost16(p, ReadBE16(p));
}
inline void SwapField32(std::uint8_t* p) {
    WriteHost32(p, ReadBE32(p));
}
