#include "arcade/func/fnctbl.h"

#include <cstddef>

#include "play/assert_log.h"

namespace {

template <std::size_t N>
constexpr std::array<FncEntry, N> noneTable() {
    std::array<FncEntry, N> t{};
    for (auto& e : t) e = FncNone;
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
std::array<FncEntry, kFncTblEntries> FncTbl = noneTable<kFncTblEntries>();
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
