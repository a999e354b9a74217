
namespace {

TEST_F(ScreenViewTest, ARenderTextureShowsWhatWasDrawnIntoItWhereItStood) {
    auto* rt = eng::RenderTexture::create(40, 40);
    ASSERT_NE(rt, nullptr);
    root->addChild(rt);
    auto* drawn = eng::Sprite::createWithTexture(eng::Texture2D::create("outline", 10, 10));
    drawn->setPosition(30, 30);
    rt->begin();
    rt->visitNode(drawn);
    rt->end();
    const PngImage img = draw();
    // The 16-unit box of a frame not in the cache, centred on (30, 30).
    EXPECT_NE(at(img, 30, 64 - 30), (Px{0, 0, 0}));
    EXPECT_EQ(at(img, 10, 64 - 10), (Px{0, 0, 0})) << "nothing where nothing was drawn";
}

}  // namespace
