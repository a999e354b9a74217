#include "arcade/player/option.h"

#include "arcade/game/frame_trace.h"

namespace {

void showAll(PlayerRec* p, std::uint16_t shown) {
    for (OptSlot& o : p->Opt) o.OptShown = shown;
}

}  // namespace

void OptionStartupInit(PlayerRec* p) {
    for (OptSlot& o : p->Opt) o = OptSlot{};
}
void SetOptionWork(PlayerRec*, int) {
    FrameTrace("SetOptionWork");
}
void DispOpInit(int) {
    FrameTrace("DispOpInit");
}

void OpSetAllDispFlag(PlayerRec* p) {
    showAll(p, 1);
}
void OpObjAllDisp(PlayerRec* p) {
    showAll(p, 1);
}
void OpClrAllDispFlag(PlayerRec* p) {
    showAll(p, 0);
}
void OpObjAllUndisp(PlayerRec* p) {
    showAll(p, 0);
}

void OpAnmCntClr(PlayerRec*) {
    FrameTrace("OpAnmCntClr");
}
