/*
 * Runs SEED over whole 16-byte blocks in CBC mode, and adds, measures and checks the padding.
 * Encryption goes block by block, since each block is mixed with the ciphertext before it;
 * decryption takes four blocks at once while it can and finishes singly. The cipher calls refuse
 * partial blocks, so a text of free length goes through doPadding before encryption and
 * unpaddedLength after decryption.
 */
#include "app/cipher/cbc.h"

#include <climits>

#include "app/cipher/seed_rounds.h"

using namespace seed_detail;

namespace {

// Blocks deciphered side by side: CBC decryption of one block needs only the
// ciphertext, never the previous block's result.
constexpr int kLanes = 4;

template <int N>
void load(Lanes<N>& b, const std::uint8_t* p) {
    for (int n = 0; n < N; ++n) {
        for (int i = 0; i < 4; ++i) b[n][i] = loadBE(p + 16 * n + 4 * i);
    }
}

template <int N>
void store(std::uint8_t* p, const Lanes<N>& b) {
    for (int n = 0; n < N; ++n) {
        for (int i = 0; i < 4; ++i) storeBE(p + 16 * n + 4 * i, b[n][i]);
    }
}

// Deciphers N blocks from in to out; prev is the ciphertext block before them
// and becomes their last ciphertext block.
template <int N>
void decryptBlocks(const std::uint8_t* in, std::uint8_t* out, const std::uint32_t* rk, std::uint32_t (&prev)[4]) {
    Lanes<N> c, b;
    load<N>(c, in);
    // rounds works in place on b, while c keeps the ciphertext for the chaining below. When in and
    // out are the same buffer, store overwrites the input, so c is then the only copy.
    for (int n = 0; n < N; ++n) {
        for (int i = 0; i < 4; ++i) b[n][i] = c[n][i];
    }
    rounds<N, true>(b, rk);
    for (int i = 0; i < 4; ++i) b[0][i] ^= prev[i];
    for (int n = 1; n < N; ++n) {
        for (int i = 0; i < 4; ++i) b[n][i] ^= c[n - 1][i];
    }
    for (int i = 0; i < 4; ++i) prev[i] = c[N - 1][i];
    store<N>(out, b);
}

}  // namespace

bool E_SEED_CBC_Encrypt(const std::uint8_t* in, std::uint8_t* out, const seed_key_struct* schedule, int length,
                        const std::uint8_t* iv) {
    if (!in || !out || !schedule || !iv || length < 0 || length % kSeedBlock != 0) return false;
    Lanes<1> x;
    // x starts as the IV and holds the latest ciphertext block after each pass, which is what the
    // next block is mixed with.
    load<1>(x, iv);
    for (int pos = 0; pos < length; pos += kSeedBlock) {
        for (int i = 0; i < 4; ++i) x[0][i] ^= loadBE(in + pos + 4 * i);
        rounds<1, false>(x, schedule->data);
        store<1>(out + pos, x);
    }
    return true;
}

bool E_SEED_CBC_Decrypt(const std::uint8_t* in, std::uint8_t* out, const seed_key_struct* schedule, int length,
                        const std::uint8_t* iv) {
    if (!in || !out || !schedule || !iv || length <= 0 || length % kSeedBlock != 0) return false;
    std::uint32_t prev[4];
    for (int i = 0; i < 4; ++i) prev[i] = loadBE(iv + 4 * i);
    int pos = 0;
    // For 96 bytes this runs once, for 64, and the loop below deciphers the other two blocks; prev
    // carries the chain from one call to the next.
    for (; length - pos >= kLanes * kSeedBlock; pos += kLanes * kSeedBlock)
        decryptBlocks<kLanes>(in + pos, out + pos, schedule->data, prev);
    for (; pos < length; pos += kSeedBlock) decryptBlocks<1>(in + pos, out + pos, schedule->data, prev);
    return true;
}

int doPadding(std::uint8_t* buffer, int length, int blockSize) {
    if (!buffer || length < 0 || blockSize < 1 || blockSize > 255) return -1;
    // n is 1 to blockSize, never 0, so the last byte always tells the pad count: length 20 with
    // blocks of 16 gives 12.
    int n = blockSize - length % blockSize;
    if (length > INT_MAX - n) return -1;
    for (int i = 0; i < n; ++i) buffer[length + i] = std::uint8_t(n);
    return length + n;
}

int paddedLength(int length) {
    // The sum below adds a whole block before it subtracts, so that larger value must fit too.
    if (length < 0 || length > INT_MAX - kSeedBlock) return -1;
    return length + kSeedBlock - length % kSeedBlock;
}

int unpaddedLength(const std::uint8_t* buffer, int length) {
    if (!buffer || length <= 0 || length % kSeedBlock != 0) return -1;
    int n = buffer[length - 1];
    // Bounding n first keeps the loop inside the last block.
    if (n < 1 || n > kSeedBlock) return -1;
    for (int i = length - n; i < length; ++i) {
        if (buffer[i] != n) return -1;
    }
    return length - n;
}
