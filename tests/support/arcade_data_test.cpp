/*
 * Clears the engine's data state both before and after each test, so that no test starts with
 * another's images and none stays installed once its owner is gone. The install helpers pass bare
 * pointers and sizes.
 */
#include "support/arcade_data_test.h"

#include "arcade/assert_log.h"
#include "arcade/byteorder.h"
#include "arcade/directory.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/settings.h"

namespace testing_support {

namespace {

void resetArcadeData() {
    DataImagesReset();
    DirectoryReset();
    ByteOrderReset();
    GameDataReset();
    SettingsReset();
    AssertLogClear();
}

}  // namespace

void ArcadeDataTest::SetUp() {
    resetArcadeData();
}
void ArcadeDataTest::TearDown() {
    resetArcadeData();
}

// Takes no sequence image, since copy 2's sequence header lies inside the resource image.
void ArcadeDataTest::Install2(ArcadeImage& resource) {
    SetDataImages_2_(resource.data(), resource.size());
}

void ArcadeDataTest::Install3(ArcadeImage& resource, ArcadeImage& sequence) {
    SetDataImages_3_(resource.data(), resource.size(), sequence.data(), sequence.size());
}

void ArcadeDataTest::Install4(ArcadeImage& resource, ArcadeImage& sequence) {
    SetDataImages_4_(resource.data(), resource.size(), sequence.data(), sequence.size());
}

}  // namespace testing_support
