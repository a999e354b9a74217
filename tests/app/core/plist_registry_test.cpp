/*
 * Checks the registry that counts the users of each sprite sheet and frees its frames and texture
 * with the last one. Tests load and unload sheets by name, then compare the use counts with the
 * recorded engine calls and, in places, with the engine's own caches. The counts and the call
 * record are global, so the fixture clears both around a test, and a test empties the record
 * before the step it wants to examine. The reader that finds a sheet's texture name is tested
 * apart, on plain text.
 */
#include "app/core/plist_registry.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/core/engine_hooks.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/engine/sprite.h"
#include "support/fresh_platform.h"

namespace {

using Calls = std::vector<std::string>;

class PlistRegistryTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        app::resetEngineHooks();
        initPList();
        registerFixture("door.plist", "ui/door.plist");
        registerFixture("bare.plist", "ui/bare.plist");
    }
    void TearDown() override {
        initPList();
        app::resetEngineHooks();
        FreshPlatform::TearDown();
    }

    // Copies a sheet from the source tree into the platform's assets under the name the registry
    // asks for. An ASSERT here leaves only this function, so after a missing file SetUp still goes
    // on with the failure recorded.
    static void registerFixture(const std::string& file, const std::string& asset) {
        const char* root = std::getenv("QV_TEST_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "tests run with QV_TEST_SOURCE_DIR set";
        auto bytes = platform::Files::readFile(std::string(root) + "/tests/fixtures/sheets/" + file);
        ASSERT_TRUE(bytes) << file;
        platform::Files::instance().registerAsset(asset, *bytes);
    }
};

TEST_F(PlistRegistryTest, ASharedSheetGoesWithItsLastUser) {
    loadPList("ui/door");  // the door scene
    loadPList("ui/door");  // the map, over it
    EXPECT_EQ(plistUseCount("ui/door"), 2);
    // The second user adds the frames again; only unloading depends on the count.
    EXPECT_EQ(app::engineCalls(), (Calls{"addSpriteFrames ui/door.plist", "addSpriteFrames ui/door.plist"}));
    auto* frames = eng::SpriteFrameCache::getInstance();
    EXPECT_TRUE(frames->hasSpriteFrame("door_left.png")) << "the engine holds the sheet's frames";
    EXPECT_NE(eng::TextureCache::getInstance()->getTextureForKey("ui/door.pvr.ccz"), nullptr);

    app::clearEngineCalls();
    unloadPList("ui/door");
    EXPECT_EQ(plistUseCount("ui/door"), 1);
    EXPECT_TRUE(app::engineCalls().empty()) << "frames and texture stay while a user is left";
    EXPECT_TRUE(frames->hasSpriteFrame("door_left.png"));

    unloadPList("ui/door");
    EXPECT_EQ(plistUseCount("ui/door"), 0);
    // The last unload drops both. The texture's name comes from the sheet's own metadata, which
    // the list without metadata below lacks.
    EXPECT_EQ(app::engineCalls(), (Calls{"removeTexture ui/door.pvr.ccz", "removeSpriteFrames ui/door.plist"}));
    EXPECT_FALSE(frames->hasSpriteFrame("door_left.png"));
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("ui/door.pvr.ccz"), nullptr);
}

TEST_F(PlistRegistryTest, UnloadingANameThatIsNotCountedChangesNothing) {
    unloadPList("ui/never");
    loadPList("ui/door");
    // The purge takes the count to 0 behind the back of whoever loaded the sheet. Its later unload
    // must then neither call the engine nor push the count below 0.
    purgeData();
    app::clearEngineCalls();
    unloadPList("ui/door");
    EXPECT_TRUE(app::engineCalls().empty());
    EXPECT_EQ(plistUseCount("ui/door"), 0);
}

TEST_F(PlistRegistryTest, AListWithoutMetadataLosesOnlyItsFrames) {
    // bare.plist has a frame named "metadata" but no top-level metadata entry.
    loadPList("ui/bare");
    loadPList("ui/missing");  // no such file: nothing to read, the frames still go
    app::clearEngineCalls();
    unloadPList("ui/bare");
    unloadPList("ui/missing");
    // Without a texture name there is no removeTexture call, but the frames are still removed by
    // the sheet's name.
    EXPECT_EQ(app::engineCalls(), (Calls{"removeSpriteFrames ui/bare.plist", "removeSpriteFrames ui/missing.plist"}));
}

TEST_F(PlistRegistryTest, AnAsyncLoadCountsAndAnswersOnTheEngineThread) {
    int answers = 0;
    loadPListAsync("ui/door", [&answers](app::TextureHandle) { ++answers; });
    // The use counts from the request on, not from the answer, so a scene that loads and unloads
    // meanwhile finds the right number.
    EXPECT_EQ(plistUseCount("ui/door"), 1);
    EXPECT_EQ(app::engineCalls(), (Calls{"loadTextureAsync ui/door.pvr.ccz"}));
    EXPECT_EQ(answers, 0);
    // The answer waits for a frame step. It writes to a local by reference, so it has to arrive
    // before the test returns.
    platform::FrameLoop::instance().step();
    EXPECT_EQ(answers, 1);
}

TEST_F(PlistRegistryTest, PurgeEmptiesTheCachesAndTheRegistry) {
    loadPList("ui/door");
    loadPList("ui/bare");
    app::clearEngineCalls();
    purgeData();
    // Three calls for two sheets: the caches are emptied as a whole, not sheet by sheet.
    EXPECT_EQ(app::engineCalls(), (Calls{"removeAllSpriteFrames", "removeAllTextures", "purgeCachedData"}));
    EXPECT_EQ(plistUseCount("ui/door"), 0);
    EXPECT_EQ(plistUseCount("ui/bare"), 0);
}

// Needs no fixture, since the function works on the text alone.
TEST(PlistTextureNameTest, OnlyTheTopLevelMetadataCounts) {
    struct Case {
        const char* text;
        std::optional<std::string> name;
    };
    // Covers a name inside the metadata, one outside it, and a text cut off within the name, which
    // must not yield the fragment "cut". The last case has an empty string element: the name is
    // present but empty, which differs from having none.
    const Case cases[] = {
        {"<plist><dict><key>metadata</key><dict><key>textureFileName</key><string>a.png</string></dict></dict>"
         "</plist>",
         "a.png"},
        {"<plist><dict><key>metadata</key><dict><key>format</key><integer>3</integer></dict>"
         "<key>textureFileName</key><string>outside.png</string></dict></plist>",
         std::nullopt},
        {"<plist><dict><key>metadata</key><dict><key>textureFileName</key><string>cut", std::nullopt},
        {"", std::nullopt},
        {"not a property list at all", std::nullopt},
        {"<plist><dict><key>metadata</key><dict><key>textureFileName</key><string/></dict></dict></plist>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(app::plistTextureFileName(c.text), c.name) << c.text;
}

}  // namespace
