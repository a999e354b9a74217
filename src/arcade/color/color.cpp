/*
 * Returns the state shared by the three copies to zero: it clears queues, fade pointers and blend
 * buffers directly, then calls the blend and cycle init functions.
 */
#include "arcade/color/color.h"

#include <cstring>

void ColorStateClear() {
    for (VblankEntry* q : {V_FuncBuf_2_, V_FuncBuf, V_FuncBuf_4_}) std::memset(q, 0, sizeof(V_FuncBuf));
    V_FuncNo_2_ = V_FuncNo = V_FuncNo_4_ = 0;
    // Only the pointers are dropped; no fade task is dismissed here.
    NowFade_2_ = NowFade = NowFade_4_ = nullptr;
    std::memset(FadeWork_2_, 0, sizeof FadeWork_2_);
    std::memset(FadeWork_4_, 0, sizeof FadeWork_4_);
    for (std::uint8_t* set : {SrcPal_2_, DstPal_2_, SrcPal_4_, DstPal_4_}) std::memset(set, 0, kMixSetBytes);
    std::memset(FadeWork, 0, sizeof FadeWork);
    MixInit();
    MixStopFlag_2_ = MixStopFlag = MixStopFlag_4_ = 0;
    CycleInit_2_();
    CycleInit();
    CycleInit_4_();
}
