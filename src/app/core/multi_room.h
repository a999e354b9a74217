#pragma once
// The multiplayer room on the engine's thread: the room start, the seed and
// set-up exchange, the messages sent to the room and those received from it,
// and the mapping of the participants onto the arcade's four player records.
// The Java side owns the room itself; its entries hand their steps here.
#include <cstdint>
#include <string>

#include "app/core/multi_message.h"

namespace multi {

// The room at its start: seeds at INT32_MAX, protocol 3, no stage drawn, the
// own record with the plane and country, the other slots empty, the scores 0.
void startRoom(std::int32_t plane, std::int32_t country);

// Ranks the occupied records by seed (ties: the greater id first) and maps
// them onto the player records: the own ship is always record 0.
void sortMultiHero();

// ---- the Java side's steps ----
void initPlayer(const std::string& id, const std::string& name);
void sendRandom(std::int32_t target, std::int32_t seed, std::int32_t value);
void sendBegin(std::int32_t target, std::int32_t seed1, std::int32_t seed2);
void recvRandom(const std::string& id, const std::string& name, MultiMessage m);
void recvBegin(const std::string& id, const std::string& name, MultiMessage m);
void recvActive(const std::string& id, MultiMessage m);
void recvDone(const std::string& id, MultiMessage m);
void recvAlive(const std::string& id, const MultiMessage& m);
void removePlayer(const std::string& id);

// ---- the own play ----
void sendActive(std::int32_t score, std::uint32_t position, std::uint32_t events);
void sendDone(std::int32_t score);
void sendAlive();

// The first record (from 0 when withOwn, else from 1) that is occupied and
// carries exactly that id; -1 none.
int findSender(const std::string& id, bool withOwn);

}  // namespace multi
