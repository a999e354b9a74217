#include "arcade/seq/seq_reset.h"

#include <algorithm>
#include <iterator>

#include "arcade/seq/seq_work.h"

void SeqInit_2_() { std::fill(std::begin(Group_2_), std::end(Group_2_), 0); }
void SeqInit() { std::fill(std::begin(Group), std::end(Group), 0); }
void SeqInit_4_() { std::fill(std::begin(Group_4_), std::end(Group_4_), 0); }
