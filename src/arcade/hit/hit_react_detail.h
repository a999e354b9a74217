#pragma once
// What the reaction files share.
#include <cstdint>

#include "arcade/hit/hit.h"
#include "arcade/seq/seq_actv.h"

struct PlayerRec;

namespace hit_react {
// The script actor an owner's work is (null without one).
SeqActv* actorOf(const HitPointa* o);
// The activity whose owner area holds the actor.
ActvTask* taskOf(SeqActv* s);
// Big-endian fields of the actor's data record through its copy's checked
// reads; 0 without a record or past its image.
std::uint16_t dt16(const SeqActv* s, std::uint16_t at);
std::uint32_t dt32(const SeqActv* s, std::uint16_t at);
// A copy-2 actor's class: 0..6 player side, 7 and above enemy side.
int class2(const SeqActv* s);
// The attack record of an attacker by its type.
HitAttack attackOf(const HitPointa* a);
// v - d clamped to the 32-bit range.
std::int32_t satSub(std::int32_t v, std::int64_t d);
// The low 15 bits replaced, the sign bit kept.
std::uint16_t keepSign(std::uint16_t word, std::uint16_t value);
// A ship's Guard is set or its Invincible positive.
bool spared(const PlayerRec* p);
// The damage look of the health against the hit points, then the hit flash.
void damageLook(SeqActv* s, int attackerSubKind);
}  // namespace hit_react
