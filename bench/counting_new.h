#pragma once
// Counts every operator new of a benchmark program, so that a benchmark can
// fail when its loop allocates. Include it in one file of the program only.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_news{0};
// Above 0 while the thread's allocations are not the benchmark's to count.
inline thread_local int g_uncountedDepth = 0;

struct Uncounted {
    Uncounted() { ++g_uncountedDepth; }
    ~Uncounted() { --g_uncountedDepth; }
    Uncounted(const Uncounted&) = delete;
    Uncounted& operator=(const Uncounted&) = delete;
};

// GCC sees the malloc behind the counting new and warns about the matching
// free in delete once both are inlined; they do match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    if (g_uncountedDepth == 0) g_news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
