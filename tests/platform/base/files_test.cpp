#include "platform/base/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/fresh_platform.h"

namespace {

class FilesTest : public testing_support::FreshPlatform {};

TEST_F(FilesTest, AssetsComeFromTheOverlayFirstThenTheAssetRoot) {
    auto& files = platform::Files::instance();
    std::filesystem::create_directories(assets() / "rom");
    std::ofstream(assets() / "rom" / "a.bin", std::ios::binary) << "disk";
    EXPECT_EQ(files.readAsset("rom/a.bin"), (platform::Bytes{'d', 'i', 's', 'k'}));

    files.registerAsset("rom/a.bin", {1, 2});
    EXPECT_EQ(files.readAsset("rom/a.bin"), (platform::Bytes{1, 2}));
    files.unregisterAsset("rom/a.bin");
    EXPECT_EQ(files.readAsset("rom/a.bin")->size(), 4u);

    EXPECT_FALSE(files.readAsset("rom/missing.bin").has_value());
    EXPECT_FALSE(files.assetExists("rom/missing.bin"));
    EXPECT_FALSE(files.readAsset("rom").has_value()) << "a folder is not a file";
}

TEST_F(FilesTest, WritableFilesRoundTripAndReplaceWhole) {
    auto& files = platform::Files::instance();
    std::string path = files.writablePath() + "option.bin";
    EXPECT_EQ(files.writablePath().back(), '/');
    EXPECT_FALSE(platform::Files::exists(path));
    ASSERT_TRUE(platform::Files::writeFile(path, platform::Bytes{1, 2, 3, 4}));
    ASSERT_TRUE(platform::Files::writeFile(path, platform::Bytes{9}));
    EXPECT_EQ(platform::Files::readFile(path), (platform::Bytes{9}));
    EXPECT_FALSE(platform::Files::exists(path + ".tmp"));
    ASSERT_TRUE(platform::Files::writeFile(path, platform::Bytes{}));
    EXPECT_EQ(platform::Files::readFile(path), platform::Bytes{});
}

TEST_F(FilesTest, AWriteIntoAMissingFolderFailsAndSaysSo) {
    EXPECT_FALSE(platform::Files::writeFile(writable() / "no" / "such" / "file.bin", platform::Bytes{1}));
    EXPECT_TRUE(platform::Files::makeDirs(writable() / "pic"));
    EXPECT_TRUE(platform::Files::writeFile(writable() / "pic" / "1.img", platform::Bytes{1}));
}

}  // namespace
