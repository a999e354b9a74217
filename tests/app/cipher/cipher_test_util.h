#pragma once
// Small helpers of the cipher tests: hexadecimal texts to bytes and key words.
#include <cstdint>
#include <string>
#include <vector>

namespace cipher_test {

inline std::vector<std::uint8_t> hexBytes(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string toHex(const std::uint8_t* p, std::size_t n) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

// Key word n from key bytes 4n..4n+3, little-endian.
inline std::uint32_t keyWord(const std::vector<std::uint8_t>& key, int n) {
    const std::uint8_t* p = key.data() + 4 * n;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

}  // namespace cipher_test
