#pragma once
// The computer-driven partner craft: entry i moves partner i (players 2..4,
// i = 1..3) for one step. Entry 0 stands for player 1 and is never called.
// The movement routines come with the partner AI; until then every entry
// leaves its craft where it is.
using MovePartnerFn = void (*)(int);
extern MovePartnerFn MovePartner[4];
