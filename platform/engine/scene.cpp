/*
 * Sets up scenes, layers and colour layers, starting from the window's size. The factories run the
 * matching init and return an autoreleased object, or null if it fails. A colour layer draws by
 * queueing a note for the GL record.
 */
#include "platform/engine/scene.h"

#include "platform/engine/director.h"
#include "platform/engine/renderer.h"

namespace eng {

namespace {
void windowSized(Node* n) {
    n->ignoreAnchorPointForPosition(true);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setContentSize(Director::getInstance()->getWinSize());
}
}  // namespace

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    windowSized(this);
    return true;
}

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    windowSized(this);
    return true;
}

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init sizes the layer to the window, so the given size must be set after it.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform&, std::uint32_t) {
    DrawNote note{getClassName(), "", getDisplayedOpacity()};
    // The note is copied into the command, since this function has returned by the time the queue
    // runs.
    renderer.addCommand(getGlobalZOrder(), [note] { GLRecord::instance().note(note); });
}

}  // namespace eng
