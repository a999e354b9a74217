/*
 * Puts small probe instructions into the three copies' opcode tables; when a script runs one, it
 * records into the global probe or changes the running actor. SeqTest clears probe and installs
 * them before each test.
 */
#include "support/seq_probes.h"

namespace seq_test {

Probe probe;

ActvTask* runningOf(int copy) {
    return copy == 2 ? NowActv_2_ : copy == 3 ? NowActv : NowActv_4_;
}

namespace {

template <int C>
void count() {
    ++probe.count;
}
template <int C>
void opZero() {
    ++probe.opZero;
}
template <int C>
void nullCursor() {
    SeqActvOf(runningOf(C))->work->cursor = nullptr;
}
template <int C>
void dismissSelf() {
    ActvTask* a = runningOf(C);
    C == 2 ? dismiss_2_(a) : C == 3 ? dismiss(a) : dismiss_4_(a);
}
template <int C>
void look() {
    probe.signals = SeqActvOf(runningOf(C))->signals;
    probe.work = SeqActvOf(runningOf(C))->work;
}

// Table entries take no arguments, so the copy number is compiled into each probe as C.
template <int C>
void install(SeqFunc* t) {
    t[0] = opZero<C>;
    t[kCount] = count<C>;
    t[kNullCur] = nullCursor<C>;
    t[kDismiss] = dismissSelf<C>;
    t[kLook] = look<C>;
}

}  // namespace

void installProbes() {
    install<2>(SeqTbl_2_);
    install<3>(SeqTbl);
    install<4>(SeqTbl_4_);
}

}  // namespace seq_test
