/*
 * Runs a multiplayer room over the four multiHero records. Outgoing messages are filled, sealed
 * with the own id and seed and handed to Java; incoming ones are opened, matched to a record and
 * applied. startRoom resets the seeds, version and slots, then Random and Begin seat the peers and
 * bring the seeds on which both the ranking and the long seal depend. Active and Done count only
 * from a sender who already has a record. The functions outside the namespace are thin entry
 * points for the online services.
 */
#include "app/core/multi_room.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "app/cipher/uses.h"
#include "app/core/game_manager.h"
#include "app/core/host.h"
#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/values.h"
#include "online/host.h"
#include "online/jni_helpers.h"

namespace multi {

namespace {

// The highest value, so that any lower seed replaces it in the comparisons below.
constexpr std::int32_t kNoSeed = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kProtocol = 3;
constexpr std::int32_t kToRoom = -1;

// Copies a text cut to the field's room, never reading past its end.
template <std::size_t N>
void putText(char (&field)[N], const std::string& text) {
    // One byte is kept for the closing zero: a name of 120 bytes keeps its first 111.
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, N - n);
}

void send(std::int32_t target, MultiMessage m) {
    // The long form is salted with the own seed, so multiHero[0].seed must be set before sending.
    // m is a copy, so sealing does not touch the caller's words.
    sealMultiMessage(m, multiHero[0].id, multiHero[0].seed);
    JniHelpers::jniCommonVoidCall_IPI("JniSendData", ACTIVITY_NAME, target, m.data());
}

void raiseScore(MultiHeroRec& r, std::int32_t score) {
    // A peer's score only rises: 900 arriving after 1200 changes nothing.
    if (getNMS(r.scoreSlot) < score) setNMS(r.scoreSlot, score);
}

void clearSlot(MultiHeroRec& r) {
    // Order -1 is what frees the slot. The id, name, seed and scoreSlot stay, and removePlayer
    // still uses scoreSlot afterwards.
    r.order = -1;
    r.emote = r.done = r.scoreRank = r.scoreAbove = r.doneTimer = 0;
}

// The sender's slot among 1..3, or the first free one taking its id and name;
// -1 when all three are others'.
int seatOf(const std::string& id, const std::string& name) {
    // Looking for an existing seat first keeps a peer that sends both Random and Begin in one
    // slot.
    if (int at = findSender(id, false); at >= 0) return at;
    for (int i = 1; i < 4; ++i) {
        if (multiHero[i].order != -1) continue;
        putText(multiHero[i].id, id);
        putText(multiHero[i].name, name);
        return i;
    }
    return -1;
}

// A Random or Begin opened and seated: the slot, or -1 when dropped.
int acceptSetup(const std::string& id, const std::string& name, MultiMessage& m) {
    // Opened before seating, so a message that fails its check takes no slot.
    if (!openMultiMessage(m, MultiSeal::Short, id.c_str(), 0)) return -1;
    const int at = seatOf(id, name);
    if (at < 0) return -1;
    MultiHeroRec& r = multiHero[at];
    // Any value but -1 marks the slot as taken; the callers then run sortMultiHero, which puts the
    // real rank here.
    r.order = 0;
    r.seed = m[1];
    if (m[1] < multiSeed1) multiSeed1 = m[1];
    return at;
}

// An Active or Done opened by the room's protocol: the record it applies to, or -1.
int acceptPlay(const std::string& id, MultiMessage& m, std::int32_t echo) {
    if (multiVersion < kProtocol) {
        if (!openMultiMessage(m, MultiSeal::Short, id.c_str(), 0)) return -1;
    } else {
        // The long form needs the sender's seed as salt, so the sender must be seated before the
        // message can be opened. The own record is left out of this search.
        const int seat = findSender(id, false);
        if (seat < 0) return -1;
        if (!openMultiMessage(m, MultiSeal::Long, id.c_str(), multiHero[seat].seed, echo)) return -1;
    }
    // This search includes record 0, so under the older protocols a message bearing the own id
    // applies to the own record.
    return findSender(id, true);
}

}  // namespace

int findSender(const std::string& id, bool withOwn) {
    if (id.size() >= sizeof multiHero[0].id) return -1;  // no stored id is that long
    for (int i = withOwn ? 0 : 1; i < 4; ++i) {
        const MultiHeroRec& r = multiHero[i];
        if (r.order != -1 && id == r.id) return i;
    }
    return -1;
}

void startRoom(std::int32_t plane, std::int32_t country) {
    multiSeed1 = multiSeed2 = kNoSeed;
    multiVersion = kProtocol;
    multiStage = -1;
    multiIcon = multiAlive = multiAction = 0;
    MultiHeroRec& own = multiHero[0];
    clearSlot(own);
    own.order = 0;
    own.plane = plane;
    own.planeExtra = 0;
    own.playerIndex = 0;
    own.seed = 0;
    own.country = country;
    for (int i = 1; i < 4; ++i) clearSlot(multiHero[i]);
    for (auto& r : multiHero) setNMS(r.scoreSlot, 0);
}

// Ranks each taken record by how many others have a higher seed, with the greater id winning a
// tie. Slot numbers play no part, so clients holding the same ids and seeds reach the same order.
// Seeds 50, 90 and 70 in records 0, 1 and 2 give orders 2, 0 and 1.
void sortMultiHero() {
    for (int i = 0; i < 4; ++i) {
        MultiHeroRec& r = multiHero[i];
        if (r.order == -1) continue;
        int above = 0;
        for (int j = 0; j < 4; ++j) {
            const MultiHeroRec& o = multiHero[j];
            if (j == i || o.order == -1) continue;
            if (o.seed > r.seed || (o.seed == r.seed && std::strcmp(o.id, r.id) > 0)) ++above;
        }
        r.order = above;
    }
    // Cleared first, so that a player who has left keeps no rank on a record.
    for (int p = 0; p < 4; ++p) multiPlayerRank(p, -1);
    MultiHeroRec& own = multiHero[0];
    if (own.order != -1) {
        own.playerIndex = 0;
        multiPlayerRank(0, own.order);
    }
    // With own order 2, the leader gets index 2 and the peer of order 1 keeps 1, so no two players
    // share a record. With own order 0 there is no other leader, and the peers keep their own
    // orders.
    for (int k = 1; k < 4; ++k) {
        MultiHeroRec& r = multiHero[k];
        if (r.order == -1) continue;
        // The leader takes the own player's index, as the own ship is always record 0.
        r.playerIndex = r.order == 0 ? std::max(own.order, 0) : r.order;
        multiPlayerRank(r.playerIndex, r.order);
    }
}

void initPlayer(const std::string& id, const std::string& name) {
    putText(multiHero[0].id, id);
    putText(multiHero[0].name, name);
}

void sendRandom(std::int32_t target, std::int32_t seed, std::int32_t value) {
    // A new lowest seed replaces both shared seeds; a higher one leaves both alone.
    if (seed < multiSeed1) multiSeed1 = multiSeed2 = seed;
    // Must come before send, which seals with this record.
    multiHero[0].seed = seed;
    send(target, multiRandomMessage(seed, value));
}

void sendBegin(std::int32_t target, std::int32_t seed1, std::int32_t seed2) {
    multiSeed1 = std::min(multiSeed1, seed1);
    // Unlike multiSeed1, this one is overwritten, not lowered.
    multiSeed2 = seed2;
    const MultiHeroRec& own = multiHero[0];
    // Announces the protocol this client speaks, not the multiVersion that peers may have lowered.
    send(target, multiBeginMessage(own.seed, multiSeed1, kProtocol, own.plane, own.planeExtra, own.country));
}

void recvRandom(const std::string& id, const std::string& name, MultiMessage m) {
    if (acceptSetup(id, name, m) < 0) return;
    sortMultiHero();
}

void recvBegin(const std::string& id, const std::string& name, MultiMessage m) {
    const int at = acceptSetup(id, name, m);
    if (at < 0) return;
    MultiHeroRec& r = multiHero[at];
    // Undoes the packing of multiBeginMessage: 0x0205 gives plane 5 and planeExtra 2.
    r.plane = m[5] & 0xFF;
    r.planeExtra = (m[5] >> 8) & 0xFF;
    r.country = m[6];
    const std::int32_t version = m[4] & 0xFF;
    // The version only goes down, so one peer announcing 2 moves the whole room to the short
    // Active and Done.
    if (version < multiVersion) multiVersion = version;
    sortMultiHero();
}

void recvActive(const std::string& id, MultiMessage m) {
    const int at = acceptPlay(id, m, kMultiActive3);
    if (at < 0) return;
    MultiHeroRec& r = multiHero[at];
    // Unsigned, so the shifts below bring in zeros. 0x51200340 splits into x 288, y 832 and events
    // 5, which is a hit and a power gain.
    const auto movement = std::uint32_t(m[5]);
    const bool stage = multiStageRunning();
    if (stage) multiPlayerTarget(r.playerIndex, std::int32_t((movement >> 16) & 0xFFF), std::int32_t(movement & 0xFFF));
    raiseScore(r, m[4]);
    // Once the stage's end has come the events are dropped, while the target, score and emote are
    // still taken.
    if (stage && !multiStageEnded()) multiPlayerEvents(r.playerIndex, (movement >> 28) & 7u);
    // 0 means no emote was sent, so the last one received stays.
    if (const std::int32_t e = m[1] & 15) r.emote = e;
}

void recvDone(const std::string& id, MultiMessage m) {
    const int at = acceptPlay(id, m, kMultiDone3);
    if (at < 0) return;
    MultiHeroRec& r = multiHero[at];
    multiPlayerDone(r.playerIndex);
    raiseScore(r, m[4]);
    r.done = 1;
    r.doneTimer = m[5];
}

void recvAlive(const std::string& id, const MultiMessage& m) {
    // Alive is not sealed, so the words are read without opening.
    const std::int32_t e = m[1] & 15;
    if (e == 0) return;
    if (int at = findSender(id, false); at >= 0) multiHero[at].emote = e;
}

void removePlayer(const std::string& id) {
    const int at = findSender(id, false);
    if (at < 0) return;
    clearSlot(multiHero[at]);
    setNMS(multiHero[at].scoreSlot, 0);
    // Runs after the slot is cleared, so the remaining players close up in rank.
    sortMultiHero();
}

void sendActive(std::int32_t score, std::uint32_t position, std::uint32_t events) {
    send(kToRoom, multiActiveMessage(multiVersion >= kProtocol, multiIcon, score, position, events));
    // Cleared after sending, so an emote goes out once, with whichever of Active or Alive comes
    // first.
    multiIcon = 0;
}

void sendDone(std::int32_t score) {
    MultiHeroRec& own = multiHero[0];
    own.done = 1;
    setNMS(own.scoreSlot, score);
    // The frame count of the first call is kept, so sending Done again repeats the same finishing
    // time.
    if (own.doneTimer == 0) own.doneTimer = std::int32_t(arcadeFrames());
    send(kToRoom, multiDoneMessage(multiVersion >= kProtocol, score, own.doneTimer));
}

void sendAlive() {
    send(kToRoom, multiAliveMessage(multiIcon));
    multiIcon = 0;
}

}  // namespace multi

// ---- the online services' side (online/host.h) ----

void openMultiRoom(std::int32_t plane) {
    init_seed_multikey();
    multi::startRoom(plane, GameManager::In()->getISO3166Code());
}

void sendMultiActive(std::int32_t score, std::uint32_t position, std::uint32_t events) {
    multi::sendActive(score, position, events);
}

void sendMultiDone(std::int32_t score) { multi::sendDone(score); }

void sendMultiAlive() { multi::sendAlive(); }

void applyMultiActive(const char* id, const std::vector<std::int32_t>& msg) {
    // A message that is not nine words long, or a null id, is dropped here; a std::string must not
    // be built from a null pointer.
    if (auto m = multiMessageOf(msg); m && id) multi::recvActive(id, *m);
}

void applyMultiDone(const char* id, const std::vector<std::int32_t>& msg) {
    if (auto m = multiMessageOf(msg); m && id) multi::recvDone(id, *m);
}
