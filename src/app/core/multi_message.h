#pragma once
// The multiplayer room's message: nine signed 32-bit words, w0 the type (never
// enciphered). The seal hides the words from onlookers but proves nothing:
// its key is in every client and the key text is the sender's participant id.
// So the forms, salts and the check word stay exactly as every client of a
// room expects them; a peer's values are checked where they are used.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#ifndef QV_MULTI_CHECK_WORD
#define QV_MULTI_CHECK_WORD 0x51564D43  // the same in every client
#endif

inline constexpr int kMultiWords = 9;
inline constexpr std::int32_t kMultiCheckWord = std::int32_t(QV_MULTI_CHECK_WORD);

using MultiMessage = std::array<std::int32_t, kMultiWords>;

enum MultiType : std::int32_t {
    kMultiRandom = 0,
    kMultiBegin = 1,
    kMultiActive = 2,   // protocols below 3
    kMultiDone = 3,     // protocols below 3
    kMultiAlive = 10,
    kMultiActive3 = 12,  // protocol 3
    kMultiDone3 = 13,    // protocol 3
};

// How a message is sealed: w4..w7 with salt 0, or from protocol 3 on
// w1..w4 and w5..w8 with the sender's seed; Alive is not sealed.
enum class MultiSeal { None, Short, Long };
MultiSeal multiSealOf(std::int32_t type);

// The messages as the sender fills them, before sealing.
MultiMessage multiRandomMessage(std::int32_t seed, std::int32_t value);
MultiMessage multiBeginMessage(std::int32_t seed, std::int32_t lowestSeed, std::int32_t version, std::int32_t plane,
                               std::int32_t planeExtra, std::int32_t country);
// position carries the target (x in bits 16-27, y in bits 0-11); events the
// hit, power-loss and power-gain bits 0 to 2, sent in bits 28 to 30.
MultiMessage multiActiveMessage(bool protocol3, std::int32_t emote, std::int32_t score, std::uint32_t position,
                                std::uint32_t events);
MultiMessage multiDoneMessage(bool protocol3, std::int32_t score, std::int32_t doneTimer);
MultiMessage multiAliveMessage(std::int32_t emote);

// Seals in place by the type's form: key text the sender's id (a shorter one
// padded with zero bytes), salt the sender's seed in the long form.
void sealMultiMessage(MultiMessage& m, const char* senderId, std::int32_t seed);
// Opens in place in the given form; true when w7 is the check word and, in
// the long form, w8 echoes the type expected.
bool openMultiMessage(MultiMessage& m, MultiSeal form, const char* senderId, std::int32_t seed,
                      std::int32_t echo = 0);

// The words of an array from the Java side: nothing unless there are exactly nine.
std::optional<MultiMessage> multiMessageOf(const std::vector<std::int32_t>& words);
