#pragma once
// Scripts of copies 3 and 4 assembled into a SeqWorld with the real
// instruction tables, for the instruction tests.
#include <gtest/gtest.h>

#include <string>

#include "arcade/assert_log.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seqcode.h"
#include "support/seq_asm.h"
#include "support/seq_harness.h"

namespace seqcode_test {

using testing_support::SeqAsm;
using testing_support::SeqWorld;
using testing_support::T;

inline constexpr std::size_t kMain = 0x100;

class SeqCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SeqCodeTablesFill();
        AssertLogClear();
    }
    // Assembles the text at the offset of the copy's image; the test fails
    // (with a listing) when it does not assemble.
    SeqAsm assemble(int copy, const std::string& text, std::size_t at = kMain) {
        SeqAsm s(world, copy, at);
        s.text(text);
        EXPECT_TRUE(s.finish()) << s.errors() << testing_support::SeqListing(world, copy, at, s.here());
        return s;
    }
    // An actor of the kind on the text, run for the frames.
    ActvTask* run(int copy, const std::string& text, int frames = 1, int kind = 2) {
        last = assemble(copy, text);
        ActvTask* a = world.spawn(copy, kind, kMain);
        EXPECT_NE(a, nullptr);
        for (int i = 0; i < frames; ++i) SeqWorld::frame();
        return a;
    }
    std::string listing(int copy, std::size_t from = kMain, std::size_t to = kMain + 0x80) {
        return testing_support::SeqListing(world, copy, from, to);
    }
    SeqWorld world;
    SeqAsm last{world, 3, kMain};
};

inline SeqActv* S(ActvTask* a) { return SeqActvOf(a); }
inline SeqWork* W(ActvTask* a, int b = 0) { return SeqWorkOf(a, b); }

}  // namespace seqcode_test
