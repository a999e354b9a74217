#pragma once
// CRC-32 as zlib computes it (reflected polynomial 0xEDB88320), from an initial value.
#include <cstddef>
#include <cstdint>

std::uint32_t crc32Update(std::uint32_t crc, const void* data, std::size_t size);
inline std::uint32_t crc32Of(const void* data, std::size_t size) { return crc32Update(0, data, size); }
