/*
 * Enciphers stage text with the fixed IV and registers the result as an asset named after its
 * number, so stage 7 becomes step/step00007.bin.
 */
#include "support/stage_assets.h"

#include <cstdio>

#include "app/cipher/uses.h"
#include "app/core/keys.h"

namespace testing_support {

std::string stageAssetName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "step/step%05d.bin", number);
    return name;
}

platform::Bytes stageAssetBytes(const std::string& text) {
    char iv[17] = {};
    ivKey(iv);
    int n = 0;
    // encrypt reports the length through n; a null result gives empty bytes, which are still
    // registered.
    CipherBytes e = encrypt(text.c_str(), iv, &n);
    return e ? platform::Bytes(e.get(), e.get() + n) : platform::Bytes{};
}

void plantStageDefinition(int number, const std::string& text) { plantStageAsset(number, stageAssetBytes(text)); }

void plantStageAsset(int number, const platform::Bytes& bytes) {
    platform::Files::instance().registerAsset(stageAssetName(number), bytes);
}

}  // namespace testing_support
