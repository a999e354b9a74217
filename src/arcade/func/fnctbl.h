#pragma once
// The script function tables of the three copies. A script's function-call
// instruction passes one 32-bit argument to an entry; the background managers
// call their layers' plug-in entries with the layer record's address instead.
// Both travel as one 64-bit word.
//
// The functions themselves are listed in func.h.
#include <array>
#include <cstdint>

using FncEntry = int (*)(std::int64_t);

inline constexpr int kFncTblEntries_2_ = 50;
inline constexpr int kFncTblEntries = 120;
inline constexpr int kFncTblEntries_4_ = 81;

extern std::array<FncEntry, kFncTblEntries_2_> FncTbl_2_;
extern std::array<FncEntry, kFncTblEntries> FncTbl;
extern std::array<FncEntry, kFncTblEntries_4_> FncTbl_4_;

// Entry n of the copy's table; null, and a report, for a number past the
// table (a script's number is never trusted to index it).
FncEntry GetFunctionProcess_2_(int n);
FncEntry GetFunctionProcess(int n);
FncEntry GetFunctionProcess_4_(int n);

// Slot 0 of every table: does nothing.
int FncNone(std::int64_t);

// Whether slot n is a hook a background layer calls with its record
// (BgPluginFuncSet) rather than a script function.
bool FncIsLayerHook_2_(int n);
bool FncIsLayerHook(int n);
bool FncIsLayerHook_4_(int n);
// The entry a script's call instruction may run: as GetFunctionProcess, and
// also null, reported, for a layer hook, which would take the script's
// argument for a record.
FncEntry GetScriptFunction_2_(int n);
FncEntry GetScriptFunction(int n);
FncEntry GetScriptFunction_4_(int n);
