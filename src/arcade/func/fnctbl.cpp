/*
 * Builds the script function tables of the three copies from the lists in func.h and looks entries
 * up by number. Background code and scripts share the tables but not the way in: the
 * GetFunctionProcess lookups answer for hooks too, while the GetScriptFunction ones go through
 * them and then hold layer hooks back. A number out of range yields null and a report, so callers
 * must test the result before calling it.
 */
#include "arcade/func/fnctbl.h"

#include <cstddef>

#include "arcade/assert_log.h"
#include "arcade/func/func.h"

namespace {

#define FNC_ENTRY(name) name,
constexpr FncEntry kTable2[] = {FNC_TABLE_2_(FNC_ENTRY)};
constexpr FncEntry kTable3[] = {FNC_TABLE_3(FNC_ENTRY)};
constexpr FncEntry kTable4[] = {FNC_TABLE_4_(FNC_ENTRY)};
#undef FNC_ENTRY
// Ties each list in func.h to its declared size, so an entry added or lost stops the build.
static_assert(std::size(kTable2) == kFncTblEntries_2_);
static_assert(std::size(kTable3) == kFncTblEntries);
static_assert(std::size(kTable4) == kFncTblEntries_4_);

template <std::size_t N>
constexpr std::array<FncEntry, N> tableOf(const FncEntry (&list)[N]) {
    std::array<FncEntry, N> t{};
    for (std::size_t i = 0; i < N; ++i) t[i] = list[i];
    return t;
}

// The slots a background layer calls with its record: copy 2's raster hooks,
// copy 3's line-mode hooks (83, 84, 86 and 87 are also called by scripts).
constexpr bool layerHook2(int n) {
    // These numbers follow the order of the lists in func.h and must move with them.
    return (n >= 26 && n <= 28) || n == 32 || n == 45;
}
constexpr bool layerHook3(int n) {
    return n == 82 || n == 85 || (n >= 88 && n <= 99);
}

template <std::size_t N>
FncEntry entry(const std::array<FncEntry, N>& table, int n, const char* where, const char* what) {
    if (n < 0 || std::size_t(n) >= N) {
        AssertLog(1, where, what, n);
        return nullptr;
    }
    return table[std::size_t(n)];
}

}  // namespace

int FncNone(std::int64_t) {
    return 0;
}

// Built by constexpr code from constant lists, so the tables are filled before any dynamic
// start-up code runs.
std::array<FncEntry, kFncTblEntries_2_> FncTbl_2_ = tableOf(kTable2);
std::array<FncEntry, kFncTblEntries> FncTbl = tableOf(kTable3);
std::array<FncEntry, kFncTblEntries_4_> FncTbl_4_ = tableOf(kTable4);

FncEntry GetFunctionProcess_2_(int n) {
    return entry(FncTbl_2_, n, "func.c  GetFunctionProcess_2_()", "ProcessNo overflow");
}
FncEntry GetFunctionProcess(int n) {
    return entry(FncTbl, n, "func.c  GetFunctionProcess()", "script function number out of range");
}
FncEntry GetFunctionProcess_4_(int n) {
    return entry(FncTbl_4_, n, "func.c  GetFunctionProcess_4_()", "script function number out of range");
}

bool FncIsLayerHook_2_(int n) {
    return layerHook2(n);
}
bool FncIsLayerHook(int n) {
    return layerHook3(n);
}
bool FncIsLayerHook_4_(int) {
    return false;
}

namespace {

FncEntry scriptEntry(FncEntry f, bool hook, int n, const char* where) {
    // A null f has already been reported by the lookup, so it passes through without a second
    // report.
    if (f && hook) {
        AssertLog(1, where, "layer hook called as a script function", n);
        return nullptr;
    }
    return f;
}

}  // namespace

FncEntry GetScriptFunction_2_(int n) {
    return scriptEntry(GetFunctionProcess_2_(n), layerHook2(n), n, "func.c  GetScriptFunction_2_()");
}
FncEntry GetScriptFunction(int n) {
    return scriptEntry(GetFunctionProcess(n), layerHook3(n), n, "func.c  GetScriptFunction()");
}
FncEntry GetScriptFunction_4_(int n) {
    return GetFunctionProcess_4_(n);
}
