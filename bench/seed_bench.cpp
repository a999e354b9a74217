// SEED-CBC on 64 KiB, ours beside OpenSSL's (its legacy provider) in the same
// run. OpenSSL is only the yardstick here; the game never links it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "app/cipher/cbc.h"

#ifdef QV_BENCH_OPENSSL
#include <openssl/evp.h>
#include <openssl/provider.h>
#endif

namespace {

// This must stay a multiple of SEED's 16-byte block, because the OpenSSL run turns padding off; it
// is 4,096 blocks.
constexpr int kBytes = 64 * 1024;

struct Data {
    std::uint8_t key[16];
    std::uint8_t iv[16];
    seed_key_struct schedule;
    std::vector<std::uint8_t> plain, cipher, out;

    Data() : plain(kBytes), cipher(kBytes), out(kBytes) {
        // The cast wraps the larger values: key byte 15 is 258, stored as 2.
        for (int i = 0; i < 16; ++i) key[i] = std::uint8_t(i * 17 + 3), iv[i] = std::uint8_t(i * 29 + 1);
        std::uint32_t w[4];
        std::memcpy(w, key, 16);  // key word n is bytes 4n..4n+3, little-endian
        E_SEED_KeySchedule(&schedule, w[0], w[1], w[2], w[3]);
        std::uint32_t x = 12345;
        // A linear congruential generator with unsigned wraparound gives the same plaintext on
        // every run; each byte is bits 16 to 23 of the state.
        for (auto& b : plain) b = std::uint8_t((x = x * 1103515245 + 12345) >> 16);
        // This ciphertext is the input of both decryption runs and what OpenSSL's encryption is
        // compared with, so the schedule has to be ready before it.
        E_SEED_CBC_Encrypt(plain.data(), cipher.data(), &schedule, kBytes, iv);
    }
};

Data& data() {
    // All the benchmarks share this object and overwrite its out buffer, so a check after a loop
    // sees that loop's last result.
    static Data d;
    return d;
}

void BM_Seed_CbcEncrypt(benchmark::State& state) {
    Data& d = data();
    for (auto _ : state) {
        E_SEED_CBC_Encrypt(d.plain.data(), d.out.data(), &d.schedule, kBytes, d.iv);
        benchmark::DoNotOptimize(d.out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kBytes);
}

void BM_Seed_CbcDecrypt(benchmark::State& state) {
    Data& d = data();
    for (auto _ : state) {
        E_SEED_CBC_Decrypt(d.cipher.data(), d.out.data(), &d.schedule, kBytes, d.iv);
        benchmark::DoNotOptimize(d.out.data());
        benchmark::ClobberMemory();
    }
    if (d.out != d.plain) state.SkipWithError("decryption does not give the plaintext back");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kBytes);
}

#ifdef QV_BENCH_OPENSSL
void openSsl(benchmark::State& state, bool encrypt) {
    // The providers are loaded once and kept for the process. Loading one by hand stops OpenSSL
    // from loading its default provider by itself, so that one is requested too.
    static OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
    static OSSL_PROVIDER* base = OSSL_PROVIDER_load(nullptr, "default");
    EVP_CIPHER* cipher = legacy && base ? EVP_CIPHER_fetch(nullptr, "SEED-CBC", nullptr) : nullptr;
    if (!cipher) {
        state.SkipWithError("OpenSSL's legacy provider or its SEED-CBC is not available");
        return;
    }
    Data& d = data();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex2(ctx, cipher, d.key, d.iv, encrypt ? 1 : 0, nullptr);
    // With padding on, decryption would hold back the last block until a final call; with it off,
    // the update writes all 64 KiB.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    const std::uint8_t* in = encrypt ? d.plain.data() : d.cipher.data();
    for (auto _ : state) {
        int n = 0;
        // The null cipher and key keep those set before the loop, so only the IV is reset and the
        // key schedule stays out of the timing, as it does in our runs.
        EVP_CipherInit_ex2(ctx, nullptr, nullptr, d.iv, encrypt ? 1 : 0, nullptr);  // back to the IV
        EVP_CipherUpdate(ctx, d.out.data(), &n, in, kBytes);
        benchmark::DoNotOptimize(d.out.data());
        benchmark::ClobberMemory();
    }
    const auto& expected = encrypt ? d.cipher : d.plain;
    if (d.out != expected) state.SkipWithError("OpenSSL disagrees with our SEED-CBC");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kBytes);
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
}

void BM_OpenSsl_CbcEncrypt(benchmark::State& state) { openSsl(state, true); }
void BM_OpenSsl_CbcDecrypt(benchmark::State& state) { openSsl(state, false); }
#endif

}  // namespace

// Benchmarks run in the order of registration, which puts each of our results next to OpenSSL's
// for the same direction.
BENCHMARK(BM_Seed_CbcEncrypt);
#ifdef QV_BENCH_OPENSSL
BENCHMARK(BM_OpenSsl_CbcEncrypt);
#endif
BENCHMARK(BM_Seed_CbcDecrypt);
#ifdef QV_BENCH_OPENSSL
BENCHMARK(BM_OpenSsl_CbcDecrypt);
#endif
