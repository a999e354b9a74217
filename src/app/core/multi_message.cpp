/*
 * Builds the nine-word room messages and seals or opens them in place. The multi...Message
 * functions fill the words in the clear, sealMultiMessage picks the form from the type in w0, and
 * the receiver names the form it expects when opening. A message from the Java side first passes
 * multiMessageOf, which fixes its length.
 */
#include "app/core/multi_message.h"

#include <cstring>

#include "app/cipher/uses.h"

namespace {

// The key text: the id's first 16 bytes, zero bytes past its end.
struct KeyText {
    // The 17th byte is never written by strncpy, so the text stays zero-terminated even for a
    // longer id. A null id gives all zero bytes.
    char bytes[17] = {};
    explicit KeyText(const char* id) {
        if (id) std::strncpy(bytes, id, 16);
    }
};

}  // namespace

MultiSeal multiSealOf(std::int32_t type) {
    switch (type) {
    case kMultiAlive: return MultiSeal::None;
    case kMultiActive3:
    case kMultiDone3: return MultiSeal::Long;
    // Random, Begin, the older Active and Done, and any unknown type take the short form.
    default: return MultiSeal::Short;
    }
}

MultiMessage multiRandomMessage(std::int32_t seed, std::int32_t value) {
    return {kMultiRandom, seed, value, 0, 0, 0, 0, kMultiCheckWord, 0};
}

MultiMessage multiBeginMessage(std::int32_t seed, std::int32_t lowestSeed, std::int32_t version, std::int32_t plane,
                               std::int32_t planeExtra, std::int32_t country) {
    // Packs two bytes into one word: plane 5 with planeExtra 2 gives 0x0205.
    const std::int32_t setup = (plane & 0xFF) | ((planeExtra & 0xFF) << 8);
    return {kMultiBegin, seed, lowestSeed, 0, version, setup, country, kMultiCheckWord, 0};
}

MultiMessage multiActiveMessage(bool protocol3, std::int32_t emote, std::int32_t score, std::uint32_t position,
                                std::uint32_t events) {
    // The events are ORed in above the position, so position must leave bits 28 to 30 clear;
    // events 5 becomes 0x50000000.
    const auto movement = std::int32_t(position | (events << 28));
    const std::int32_t type = protocol3 ? kMultiActive3 : kMultiActive;
    // In protocol 3 the last word repeats the type inside the sealed part, for openMultiMessage to
    // compare with the echo.
    return {type, emote, 0, 0, score, movement, 0, kMultiCheckWord, protocol3 ? kMultiActive3 : 0};
}

MultiMessage multiDoneMessage(bool protocol3, std::int32_t score, std::int32_t doneTimer) {
    const std::int32_t type = protocol3 ? kMultiDone3 : kMultiDone;
    return {type, 0, 0, 0, score, doneTimer, 0, kMultiCheckWord, protocol3 ? kMultiDone3 : 0};
}

MultiMessage multiAliveMessage(std::int32_t emote) { return {kMultiAlive, emote, 0, 0, 0, 0, 0, 0, 0}; }

void sealMultiMessage(MultiMessage& m, const char* senderId, std::int32_t seed) {
    const KeyText key(senderId);
    switch (multiSealOf(m[0])) {
    case MultiSeal::None: return;
    case MultiSeal::Short: encrypt_multi(&m[4], key.bytes, 0); return;
    case MultiSeal::Long:
        // Two blocks of four words cover w1 to w8; w0 stays readable so that the type can be known
        // before opening.
        encrypt_multi(&m[1], key.bytes, seed);
        encrypt_multi(&m[5], key.bytes, seed);
        return;
    }
}

bool openMultiMessage(MultiMessage& m, MultiSeal form, const char* senderId, std::int32_t seed, std::int32_t echo) {
    const KeyText key(senderId);
    switch (form) {
    case MultiSeal::None: return true;
    // The words are changed even when the check fails, so after false the message must be dropped
    // and not opened again.
    case MultiSeal::Short: decrypt_multi(&m[4], key.bytes, 0); return m[7] == kMultiCheckWord;
    case MultiSeal::Long:
        decrypt_multi(&m[1], key.bytes, seed);
        decrypt_multi(&m[5], key.bytes, seed);
        return m[7] == kMultiCheckWord && m[8] == echo;
    }
    return false;
}

std::optional<MultiMessage> multiMessageOf(const std::vector<std::int32_t>& words) {
    if (words.size() != std::size_t(kMultiWords)) return std::nullopt;
    MultiMessage m{};
    std::memcpy(m.data(), words.data(), sizeof m);
    return m;
}
