// The instruction tables. Every opcode without an instruction of its own
// holds the shared entry that does nothing and reads no operand.
#include <algorithm>
#include <iterator>

#include "arcade/seq/seq.h"
#include "arcade/seq/seqcode.h"

void SeqCodeNone() {}

SeqFunc SeqTbl_2_[kSeqTblEntries_2_] = {};
SeqFunc SeqTbl[kSeqTblEntries] = {};
SeqFunc SeqTbl_4_[kSeqTblEntries] = {};

void SeqCodeTablesFill() {
    std::fill(std::begin(SeqTbl_2_), std::end(SeqTbl_2_), SeqCodeNone);
    SeqCodeFlowShare2(SeqTbl_2_);
    SeqCodeChildShare2(SeqTbl_2_);
    SeqCodeMotionShare2(SeqTbl_2_);
    SeqCode2Install(SeqTbl_2_);
    SeqCode2GameInstall(SeqTbl_2_);
    std::fill(std::begin(SeqTbl), std::end(SeqTbl), SeqCodeNone);
    std::fill(std::begin(SeqTbl_4_), std::end(SeqTbl_4_), SeqCodeNone);
    SeqCodeFlowInstall(SeqTbl, 3);
    SeqCodeFlowInstall(SeqTbl_4_, 4);
    SeqCodeChildInstall(SeqTbl, 3);
    SeqCodeChildInstall(SeqTbl_4_, 4);
    SeqCodeMotionInstall(SeqTbl, 3);
    SeqCodeMotionInstall(SeqTbl_4_, 4);
    SeqCodeDisplayInstall(SeqTbl, 3);
    SeqCodeDisplayInstall(SeqTbl_4_, 4);
    SeqCodeGameInstall(SeqTbl, 3);
    SeqCodeGameInstall(SeqTbl_4_, 4);
}

namespace {
const bool g_filled = [] {
    SeqCodeTablesFill();
    return true;
}();
}  // namespace
