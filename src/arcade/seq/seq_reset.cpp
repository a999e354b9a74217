#include "arcade/seq/seq_reset.h"

void SeqInit_2_() {}
void SeqInit() {}
void SeqInit_4_() {}
