#include "arcade/func/fnctbl.h"

#include <cstddef>

#include "arcade/bg/bg_line_3.h"
#include "play/assert_log.h"

namespace {

template <std::size_t N>
constexpr std::array<FncEntry, N> noneTable() {
    std::array<FncEntry, N> t{};
    for (auto& e : t) e = FncNone;
    return t;
}

// Copy 3's background line effects, 82..99.
constexpr std::array<FncEntry, kFncTblEntries> table3() {
    auto t = noneTable<kFncTblEntries>();
    constexpr FncEntry kLine[] = {FncBgLineModeSet,     FncBgLineModeScreenSet, FncBgLineModeSpdInit,
                                  FncBgLineModeSpdMove, FncBgLineModeSpdScale,  FncBgLineModeSpdAccel,
                                  FncBgLineModeGravity, FncBgLineModeFunc1,     FncBgLineModeFunc2,
                                  FncBgLineModeFunc3,   FncBgLineModeFunc4,     FncBgLineModeFunc5,
                                  FncBgLineModeFunc6,   FncBgLineModeFunc7,     FncBgLineModeFunc8,
                                  FncBgLineModeFunc9,   FncBgLineModeFunc10,    FncBgLineModeFunc11};
    std::size_t n = 82;
    for (FncEntry f : kLine) t[n++] = f;
    return t;
}

template <std::size_t N>
FncEntry entry(const std::array<FncEntry, N>& table, int n, const char* where) {
    if (n < 0 || std::size_t(n) >= N) {
        AssertLog(1, where, "script function number out of range", n);
        return nullptr;
    }
    return table[std::size_t(n)];
}

}  // namespace

int FncNone(std::int64_t) {
    return 0;
}

std::array<FncEntry, kFncTblEntries_2_> FncTbl_2_ = noneTable<kFncTblEntries_2_>();
std::array<FncEntry, kFncTblEntries> FncTbl = table3();
std::array<FncEntry, kFncTblEntries_4_> FncTbl_4_ = noneTable<kFncTblEntries_4_>();

FncEntry GetFunctionProcess_2_(int n) {
    return entry(FncTbl_2_, n, "fnctbl.cpp:GetFunctionProcess_2_");
}
FncEntry GetFunctionProcess(int n) {
    return entry(FncTbl, n, "fnctbl.cpp:GetFunctionProcess");
}
FncEntry GetFunctionProcess_4_(int n) {
    return entry(FncTbl_4_, n, "fnctbl.cpp:GetFunctionProcess_4_");
}
