// Sheets into the frame cache, and the texture cache's loaders.
#include <cstdlib>

#include "engine_fixture.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

// Reads a fixture below the source directory that the environment names. The checks are non-fatal
// because a fatal one cannot be used in a function that returns a value, so a missing variable
// falls back to the current directory and a missing file to empty bytes, with the failure already
// recorded.
platform::Bytes fixture(const std::string& name) {
    const char* root = std::getenv("QV_TEST_SOURCE_DIR");
    EXPECT_NE(root, nullptr) << "tests run with QV_TEST_SOURCE_DIR set";
    auto bytes = platform::Files::readFile(std::string(root ? root : ".") + "/tests/fixtures/engine/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? *bytes : platform::Bytes{};
}

platform::Bytes png(std::uint32_t w, std::uint32_t h) { return engine_test::pngHeader(w, h); }

// A JPEG start: an application segment, then a baseline frame header.
platform::Bytes jpeg(std::uint16_t w, std::uint16_t h) {
    // Height is written before width, each with its high byte first: a width of 320 becomes 0x01,
    // 0x40. The leading application segment means a reader has to skip a segment before it finds
    // the size.
    return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F', 0xFF, 0xC0, 0x00, 0x11, 0x08,
            std::uint8_t(h >> 8), std::uint8_t(h), std::uint8_t(w >> 8), std::uint8_t(w), 0x03};
}

using SheetTest = EngineTest;

// Follows one list from the registered asset through the frame cache to a sprite, using a frame
// that is both trimmed and rotated.
TEST_F(SheetTest, ASheetGivesEachFramesSizeTrimmedSizeAndOffset) {
    platform::Files::instance().registerAsset("ihd/cards.plist", fixture("cards.plist"));
    auto* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("ihd/cards.plist");
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("ihd/cards.plist"));
    EXPECT_EQ(cache->getSpriteFrameNamesOfFile("ihd/cards.plist"), (std::vector<std::string>{"card_back", "card_glow"}));

    SpriteFrame* glow = cache->getSpriteFrameByName("card_glow");
    ASSERT_NE(glow, nullptr);
    // The rectangle keeps the frame's upright size, 60 by 40, even though the frame is marked as
    // rotated; the turn is reported only by the flag.
    EXPECT_EQ(glow->getRect(), Rect(124, 2, 60, 40));
    EXPECT_TRUE(glow->isRotated());
    EXPECT_EQ(glow->getOffset(), Vec2(5, -3));
    EXPECT_EQ(glow->getOriginalSize(), Size(100, 100));
    // The texture is named by the metadata beside the list; it is not a PNG, so it stands in at the sheet's size.
    ASSERT_NE(glow->getTexture(), nullptr);
    EXPECT_EQ(glow->getTexture()->getKey(), "ihd/cards.pvr.ccz");
    EXPECT_EQ(glow->getTexture()->getContentSize(), Size(256, 256));
    // Loading a sheet also puts its texture in the texture cache under the same path, so both
    // caches share one object.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("ihd/cards.pvr.ccz"), glow->getTexture());

    Sprite* s = Sprite::createWithSpriteFrameName("card_glow");
    EXPECT_EQ(s->getContentSize(), Size(100, 100));
    EXPECT_EQ(s->getTextureRect().size, Size(60, 40));
    // The trimmed part is centred in the full picture and then shifted by the offset: (100 - 60) /
    // 2 + 5 = 25 and (100 - 40) / 2 - 3 = 27.
    EXPECT_EQ(s->getOffsetPosition(), Vec2(25, 27));  // the visible part's lower-left corner
    EXPECT_EQ(cache->getSpriteFrameByName("card_back")->getOffset(), Vec2::ZERO);
}

TEST_F(SheetTest, ASheetIsAddedOnceAndRemovedByFileOrAll) {
    platform::Files::instance().registerAsset("ihd/cards.plist", fixture("cards.plist"));
    auto* cache = SpriteFrameCache::getInstance();
    Texture2D* other = Texture2D::create("x", 8, 8);
    // This frame belongs to no file. It shows which removals go by file and which empty the cache.
    cache->addSpriteFrame(SpriteFrame::createWithTexture(other, Rect(0, 0, 8, 8)), "keep");
    cache->addSpriteFramesWithFile("ihd/cards.plist");
    SpriteFrame* first = cache->getSpriteFrameByName("card_back");
    cache->addSpriteFramesWithFile("ihd/cards.plist");  // ignored
    // The pointers are compared, not the contents: a second load must not replace frames that
    // others may already have looked up.
    EXPECT_EQ(cache->getSpriteFrameByName("card_back"), first);
    cache->removeSpriteFramesFromFile("ihd/cards.plist");
    // Removing by file takes out that list's frames and its loaded mark but leaves the frame that
    // was added by hand.
    EXPECT_FALSE(cache->hasSpriteFrame("card_back"));
    EXPECT_TRUE(cache->hasSpriteFrame("keep"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("ihd/cards.plist"));
    // The list is accepted again only because its loaded mark was cleared above. It has to be
    // loaded here, or the check after the full removal would prove nothing.
    cache->addSpriteFramesWithFile("ihd/cards.plist");
    cache->removeSpriteFrames();
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("ihd/cards.plist"));
    EXPECT_EQ(cache->size(), 0u);
}

// A list that fails to parse or does not exist must not be marked as loaded, since a marked list
// is ignored when it is added again.
TEST_F(SheetTest, BrokenOrMissingListsAddNothingAndMissingFramesMayBePlaceholders) {
    platform::Files::instance().registerAsset("ihd/bad.plist", platform::Bytes{'<', 'p', 'l'});
    auto* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("ihd/bad.plist");
    cache->addSpriteFramesWithFile("ihd/none.plist");
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("ihd/bad.plist"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("ihd/none.plist"));
    EXPECT_TRUE(platform::logContains("sprite sheet ihd/none.plist"));

    // By default an unknown frame name gives no sprite at all, so callers have to check for null.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("popup_close"), nullptr);
    cache->setMissingFramePlaceholders(true);
    Sprite* s = Sprite::createWithSpriteFrameName("popup_close");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSpriteFrameName(), "popup_close");
    // The placeholder carries the requested name but is not stored in the cache, so asking whether
    // the frame exists still gives an honest no.
    EXPECT_FALSE(cache->hasSpriteFrame("popup_close"));
    EXPECT_TRUE(platform::logContains("sprite frame popup_close not found"));
}

TEST_F(SheetTest, AnAsynchronousLoadCompletesOnTheEngineThreadInTheNextFrame) {
    platform::Files::instance().registerAsset("ihd/41_popup.png", png(64, 32));
    runScene();
    // Records the frame number of each call-back beside its texture, so the test can check when a
    // load completed as well as what it gave.
    std::vector<std::pair<std::int64_t, Texture2D*>> done;
    auto* cache = TextureCache::getInstance();
    cache->addImageAsync("ihd/41_popup.png", [&](Texture2D* t) { done.emplace_back(frame(), t); });
    cache->addImageAsync("ihd/none.png", [&](Texture2D* t) { done.emplace_back(frame(), t); });
    // The call-back must not run inside addImageAsync itself, not even for a file that does not
    // exist.
    EXPECT_TRUE(done.empty());
    std::int64_t asked = frame();
    // Asked during a frame's update, before that frame's hand-over: still the next frame.
    Node* n = Node::create();
    Director::getInstance()->getRunningScene()->addChild(n);
    // With a delay of 0 this timer runs in the next step, so its load is requested in frame asked
    // + 1 and is due in asked + 2.
    n->scheduleOnce([&](float) { cache->addImageAsync("ihd/41_popup.png", [&](Texture2D* t) { done.emplace_back(frame(), t); }); },
                    0, "later");
    step();
    // Only the two earlier loads are done. The one requested by the timer during this same step
    // has to wait, although its path was asked for before.
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].first, asked + 1);
    ASSERT_NE(done[0].second, nullptr);
    EXPECT_EQ(done[0].second->getContentSize(), Size(64, 32));
    // A failed load still reports back, with a null texture, so a caller waiting for it is not
    // left hanging.
    EXPECT_EQ(done[1].second, nullptr);
    step();
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[2].first, asked + 2);
}

TEST_F(SheetTest, TexturesFromRawAndEncodedBytesUnderAKey) {
    auto* cache = TextureCache::getInstance();
    // 4 by 3 pixels at 4 bytes each, 48 bytes in all.
    std::vector<std::uint8_t> rgba(4 * 3 * 4, 0x7F);
    // Created with new, so the test owns a reference and has to release it itself, whatever the
    // cache does with the image.
    auto* raw = new Image();
    ASSERT_TRUE(raw->initWithRawData(rgba.data(), rgba.size(), 4, 3));
    Texture2D* t = cache->addImage(raw, "/42");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), Size(4, 3));
    const GLTextureRecord& upload = GLRecord::instance().gl.textures.at(t->getName());
    // The recorded upload is looked up by the texture's name and must hold the source bytes
    // unchanged.
    EXPECT_EQ(upload.pixels, rgba);
    EXPECT_EQ(cache->addImage(raw, "/42"), t);  // the key finds the same texture
    raw->release();

    struct Case {
        const char* what;
        platform::Bytes bytes;
        bool ok;
        int w, h;
    };
    const Case cases[] = {
        {"png", png(100, 50), true, 100, 50},
        {"jpeg", jpeg(320, 240), true, 320, 240},
        {"text", platform::Bytes{'<', 'h', 't', 'm', 'l', '>'}, false, 0, 0},
        {"cut jpeg", platform::Bytes{0xFF, 0xD8, 0xFF, 0xC0, 0x00}, false, 0, 0},
        {"empty", platform::Bytes{}, false, 0, 0},
    };
    for (const auto& c : cases) {
        auto* image = new Image();
        EXPECT_EQ(image->initWithImageData(c.bytes), c.ok) << c.what;
        // A failed decode must leave both dimensions at 0, which is what the rows that are not ok
        // expect.
        EXPECT_EQ(image->getWidth(), c.w) << c.what;
        EXPECT_EQ(image->getHeight(), c.h) << c.what;
        // For a failed decode null is passed instead of the image, and the cache has to answer
        // with null. Each row has a key of its own, so none of them can find an earlier row's
        // texture.
        EXPECT_EQ(cache->addImage(c.ok ? image : nullptr, std::string("/") + c.what) != nullptr, c.ok) << c.what;
        image->release();
    }
    auto* short_ = new Image();
    // 5 by 3 pixels need 60 bytes and only 48 are given, so the image must refuse them and not
    // read past the end.
    EXPECT_FALSE(short_->initWithRawData(rgba.data(), rgba.size(), 5, 3));
    short_->release();
}

}  // namespace
