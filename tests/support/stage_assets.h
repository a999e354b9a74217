#pragma once
// Stage definitions for tests: a JSON text enciphered as the packaged assets
// are (save key, fixed IV) and put into the asset overlay under its number.
#include <string>

#include "platform/base/files.h"

namespace testing_support {

std::string stageAssetName(int number);
// The text (up to its first zero byte) enciphered with the fixed IV.
platform::Bytes stageAssetBytes(const std::string& text);
void plantStageDefinition(int number, const std::string& text);
void plantStageAsset(int number, const platform::Bytes& bytes);

}  // namespace testing_support
