// Custom draw commands and the recorded GL calls.
#include "engine_fixture.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

// Draws itself as the arcade screen does: one textured quad, the frame uploaded whole.
class Screen : public Node {
public:
    static Screen* create() { return createAutoreleased<Screen>(); }
    // The texture comes from new and not from an autoreleasing factory, so this node owns one
    // reference and the destructor gives it back. The 4 × 4 × 4 = 64 black bytes are the first of
    // the two uploads counted in the test.
    bool init() override {
        texture = new Texture2D();
        std::vector<std::uint8_t> black(4 * 4 * 4, 0);
        texture->initWithData(black.data(), black.size(), 4, 4);
        return true;
    }
    ~Screen() override { texture->release(); }
    // Queues work and draws nothing itself. The renderer is given a pointer to the member command,
    // and the function captures this, so the node must stay alive until the queue has run.
    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override {
        command.init(getGlobalZOrder(), transform, flags);
        command.func = [this] { onDraw(); };
        renderer.addCommand(&command);
    }
    void onDraw() {
        GLProgram* p = GLProgramCache::getInstance()->getGLProgram(kShaderPositionTexture);
        p->use();
        p->setUniformsForBuiltins(command.getTransform());
        gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl::enableVertexAttribs(kAttribFlagPosTexCoord);
        // The upload below writes to whichever texture is bound, so the bind has to come first.
        gl::bindTexture2D(texture->getName());
        // Offset 0, 0 and size 4 × 4 cover the full texture, which is why it counts as a whole
        // upload.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, corners);
        glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, uv);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // glDrawArrays goes past the renderer, so the batch and its four vertices are added to the
        // statistics by hand.
        Director::getInstance()->getRenderer()->addDrawnBatches(1);
        Director::getInstance()->getRenderer()->addDrawnVertices(4);
    }
    Texture2D* texture = nullptr;
    CustomCommand command;
    // Differs from the black of init, so the kept copy shows which upload came last.
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(64, 0xAB);
    float corners[8] = {100, 0, 100, 50, 0, 0, 0, 50};
    // Paired with the corners, u follows y and v follows x: (100, 0) gets (0, 1) and (0, 50) gets
    // (1, 0). The picture's axes are therefore swapped on the quad.
    float uv[8] = {0, 1, 1, 1, 0, 0, 1, 0};
};

using GLCallsTest = EngineTest;

TEST_F(GLCallsTest, CustomCommandsRunAfterTheVisitByGlobalZThenQueueOrder) {
    Scene* scene = runScene();
    std::vector<std::string> order;
    struct Drawer : Node {
        std::vector<std::string>* order = nullptr;
        CustomCommand c;
        void draw(Renderer& r, const AffineTransform&, std::uint32_t) override {
            order->push_back(getName() + " visited");
            c.init(getGlobalZOrder());
            std::string n = getName();
            // The function takes copies of the log pointer and the name, so it needs nothing from
            // the node when it runs.
            auto* o = order;
            c.func = [o, n] { o->push_back(n + " drawn"); };
            r.addCommand(&c);
        }
    };
    for (const char* name : {"a", "b", "c"}) {
        auto* d = new Drawer();
        d->order = &order;
        d->setName(name);
        // Added first but raised to global Z 1, so "a" is visited first and drawn last; b and c
        // share 0 and keep their queue order.
        if (std::string(name) == "a") d->setGlobalZOrder(1);
        scene->addChild(d);
        // The scene holds its own reference by now, so the one from new is given back.
        d->release();
    }
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"a visited", "b visited", "c visited", "b drawn", "c drawn", "a drawn"}));
}

TEST_F(GLCallsTest, TheArcadeScreensDrawIsRecordedWithItsUploadAndVertices) {
    Scene* scene = runScene();
    Screen* screen = Screen::create();
    scene->addChild(screen);
    step();
    auto& gl = GLRecord::instance().gl;
    // A reference into the record: later uploads show through it, and it must not be read once the
    // texture is deleted.
    const GLTextureRecord& t = gl.textures.at(screen->texture->getName());
    EXPECT_EQ(t.width, 4);
    EXPECT_EQ(t.uploads, 2);
    EXPECT_EQ(t.wholeUploads, 2);
    EXPECT_EQ(t.pixels, screen->pixels);  // the copy of the last upload
    EXPECT_EQ(t.params.at(GL_TEXTURE_MIN_FILTER), GLint(GL_LINEAR));
    EXPECT_EQ(t.params.at(GL_TEXTURE_WRAP_S), GLint(GL_CLAMP_TO_EDGE));
    ASSERT_EQ(gl.draws.size(), 1u);
    const GLDraw& d = gl.draws[0];
    EXPECT_EQ(d.mode, GL_TRIANGLE_STRIP);
    EXPECT_EQ(d.count, 4);
    EXPECT_EQ(d.texture, screen->texture->getName());
    EXPECT_EQ(d.program, kShaderPositionTexture);
    EXPECT_TRUE(d.blendOn);
    EXPECT_EQ(d.blendSrc, GL_ONE);
    EXPECT_EQ(d.blendDst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(d.attribs.at(kAttribPosition), (std::vector<float>{100, 0, 100, 50, 0, 0, 0, 50}));
    // Colour was not among the attributes enabled in onDraw, so the draw carries none.
    EXPECT_EQ(d.attribs.count(kAttribColor), 0u);
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 1);

    // A part upload patches the kept copy; the next frame starts a new list of draws.
    std::uint8_t red[4] = {255, 0, 0, 255};
    screen->texture->updateWithData(red, 1, 1, 1, 1);
    // Pixel (1, 1) in rows of four RGBA pixels starts at byte (1 × 4 + 1) × 4 = 20, its red byte.
    EXPECT_EQ(t.pixels[(1 * 4 + 1) * 4], 255);
    EXPECT_EQ(t.uploads, 3);
    EXPECT_EQ(t.wholeUploads, 2);
    // The pool gave up its reference in the earlier step, so this removal destroys the screen; its
    // pointer is not used again.
    screen->removeFromParent();
    step();
    EXPECT_TRUE(gl.draws.empty());
    EXPECT_EQ(gl.textures.size(), 0u);  // deleted with the screen's texture
}

}  // namespace
