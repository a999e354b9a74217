// The instruction tables. Every opcode does nothing and reads no operand
// until its instruction is filled in.
#include <algorithm>
#include <iterator>

#include "arcade/seq/seq.h"

void SeqCodeNone() {}

SeqFunc SeqTbl_2_[kSeqTblEntries_2_] = {};
SeqFunc SeqTbl[kSeqTblEntries] = {};
SeqFunc SeqTbl_4_[kSeqTblEntries] = {};

namespace {
const bool g_filled = [] {
    std::fill(std::begin(SeqTbl_2_), std::end(SeqTbl_2_), SeqCodeNone);
    std::fill(std::begin(SeqTbl), std::end(SeqTbl), SeqCodeNone);
    std::fill(std::begin(SeqTbl_4_), std::end(SeqTbl_4_), SeqCodeNone);
    return true;
}();
}  // namespace
