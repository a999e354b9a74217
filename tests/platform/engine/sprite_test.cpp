// Sprites, their frames and the two caches.
#include "engine_fixture.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

using SpriteTest = EngineTest;

using engine_test::pngHeader;

// The sprite keeps two sizes: its content size is the full untrimmed picture, which layout and
// anchor work with, and the texture rectangle covers only the visible part.
TEST_F(SpriteTest, ASpriteReportsItsFramesFullSizeVisibleSizeAndVisibleCorner) {
    Texture2D* tex = Texture2D::create("ihd/41_popup.png", 128, 64);
    // 60 × 58 visible inside a 70 × 68 picture, its centre 1 right and 2 down of the picture's.
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(tex, Rect(2, 4, 60, 58), false, Vec2(1, -2), Size(70, 68)), "popup_close");
    Sprite* s = Sprite::createWithSpriteFrameName("popup_close");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(70, 68));
    EXPECT_EQ(s->getTextureRect().size, Size(60, 58));
    // Half the trimmed margin plus the offset: (70 - 60) / 2 + 1 = 6 and (68 - 58) / 2 - 2 = 3.
    EXPECT_EQ(s->getOffsetPosition(), Vec2(6, 3));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getSpriteFrameName(), "popup_close");
    EXPECT_EQ(s->getTexture(), tex);
    s->setFlippedX(true);
    // Flipping mirrors the offset within the full picture, so x becomes 5 - 1 = 4. The margins are
    // unequal, and without this the visible part would jump when flipped.
    EXPECT_EQ(s->getOffsetPosition(), Vec2(4, 3));
    s->setFlippedY(true);
    // The same for y: 5 + 2 = 7, while x keeps its flipped value.
    EXPECT_EQ(s->getOffsetPosition(), Vec2(4, 7));
}

// Every factory gives null when its source is unusable: an unknown frame name, a file that does
// not exist, a file that is not a picture, a null texture and a null frame.
TEST_F(SpriteTest, MissingFramesAndImagesGiveNoSprite) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing"), nullptr);
    EXPECT_TRUE(platform::logContains("sprite frame nothing not found"));
    EXPECT_EQ(Sprite::create("ihd/whole.png"), nullptr);
    platform::Files::instance().registerAsset("ihd/text.png", platform::Bytes{'h', 'i'});
    EXPECT_EQ(Sprite::create("ihd/text.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, ASpriteFromAFileTakesThePicturesSizeAndTheTextureIsCached) {
    platform::Files::instance().registerAsset("ihd/whole.png", pngHeader(40, 30));
    Sprite* a = Sprite::create("ihd/whole.png");
    ASSERT_NE(a, nullptr);
    // The size comes from the picture's header. A whole picture has no trimmed margin, so its
    // visible corner is at zero.
    EXPECT_EQ(a->getContentSize(), Size(40, 30));
    EXPECT_EQ(a->getOffsetPosition(), Vec2::ZERO);
    Sprite* b = Sprite::create("ihd/whole.png");
    // The second sprite must reuse the first one's texture, which the cache keeps under the file's
    // path.
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("ihd/whole.png"), a->getTexture());
}

// Blend functions compare by their two factors, so one built by hand from GL_SRC_ALPHA and GL_ONE
// equals the named additive one.
TEST_F(SpriteTest, BlendFunctionAndShaderNameAreKept) {
    Sprite* s = Sprite::createWithTexture(Texture2D::create("t", 4, 4));
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    s->setBlendFunc(BlendFunc{GL_SRC_ALPHA, GL_ONE});
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_EQ(s->getShaderName(), kShaderNormal);
    s->setShaderName(kShaderGrey);
    EXPECT_EQ(s->getShaderName(), "grey");
}

TEST_F(SpriteTest, PurgingTheCachesLeavesShownFramesAlive) {
    Texture2D* tex = Texture2D::create("sheet", 64, 64);
    auto* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, 8, 8)), "a");
    // A second frame under the same name takes the place of the first. The x origin of 8 tells
    // them apart in the check below.
    frames->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(8, 0, 8, 8)), "a");  // replaces
    EXPECT_EQ(frames->size(), 1u);
    EXPECT_EQ(frames->getSpriteFrameByName("a")->getRect().origin.x, 8);
    TextureCache::getInstance()->addTexture("sheet", tex);
    Scene* scene = runScene();
    // The sprite has to be made before the purge, as a lookup by name finds nothing once the cache
    // is empty.
    Sprite* s = Sprite::createWithSpriteFrameName("a");
    scene->addChild(s);
    // Emptying the caches drops only their own references. The sprite in the scene still holds its
    // frame, and through it the texture.
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(frames->size(), 0u);
    EXPECT_EQ(TextureCache::getInstance()->size(), 0u);
    // Runs a whole frame with empty caches, so the sprite must get through it without looking
    // anything up again.
    step();
    EXPECT_EQ(s->getSpriteFrame()->getRect().origin.x, 8);
    EXPECT_EQ(s->getTexture()->getKey(), "sheet");
}

TEST_F(SpriteTest, DrawnSpritesLeaveANoteWithTheirFrameAndOpacity) {
    Scene* scene = runScene();
    Texture2D* tex = Texture2D::create("sheet", 64, 64);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, 8, 8)), "star");
    Node* holder = Node::create();
    holder->setCascadeOpacityEnabled(true);
    holder->setOpacity(102);
    // The sprite's own opacity is left at full, so the 102 in its note can only come from the
    // holder's cascade: 255 * 102 / 255.
    holder->addChild(Sprite::createWithSpriteFrameName("star"));
    scene->addChild(holder);
    // Added last but at z -1, so it is drawn, and noted, before the holder's sprite. The colour's
    // alpha of 124 is what its note reports as opacity.
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 124)), -1);
    step();
    const auto& notes = GLRecord::instance().notes();
    // Exactly two notes: the holder and the scene draw nothing of their own and leave none. The
    // count is checked fatally because both entries are indexed next.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].kind, "LayerColor");
    EXPECT_EQ(notes[0].opacity, 124);
    EXPECT_EQ(notes[1].kind, "Sprite");
    EXPECT_EQ(notes[1].name, "star");
    EXPECT_EQ(notes[1].opacity, 102);
}

}  // namespace
