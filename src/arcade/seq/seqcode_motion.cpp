// The per-frame motion tasks the instructions of copies 3 and 4 start. They
// do nothing until the motion instructions are filled in.
#include "arcade/seq/seqcode.h"

void LookFollowTask() {}
void LookFollowTask_4_() {}
void TurnTask() {}
void TurnTask_4_() {}
