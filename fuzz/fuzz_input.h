#pragma once
// What every fuzz target shares: its input read a byte or a big-endian word
// at a time (zeros once it runs out), and a check that stops the program so
// the fuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace fuzz_input {

struct Input {
    const std::uint8_t* p;
    std::size_t n;
    std::uint8_t byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    std::uint16_t word() { return std::uint16_t(byte() << 8 | byte()); }
    std::uint32_t lng() { return std::uint32_t(word()) << 16 | word(); }
};

inline void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace fuzz_input
