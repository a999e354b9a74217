/*
 * Defines three functions that take a 16-bit number and do nothing.
 */
#include "arcade/hit/hit.h"

void HitInawake_2_(std::int16_t) {}
void HitInawake(std::int16_t) {}
void HitInawake_4_(std::int16_t) {}
