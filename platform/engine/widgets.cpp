/*
 * Implements the edit box, web view, slider and render texture as nodes that keep state and report
 * it, without a real keyboard, page or pixel target. Input reaches the edit box through typeText
 * and pressReturn and the slider through its touch handlers; both update their fields first and
 * then call the delegate or listener. The render texture accepts nodes only between begin and end
 * and stores a copy of their state.
 */
#include "platform/engine/widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace eng {

// --- edit box ---

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    return createWith<EditBox>([&](EditBox* e) {
        e->setAnchorPoint(Vec2(0.5f, 0.5f));
        e->setContentSize(size);
        if (background) {
            e->background_ = background;
            background->setPreferredSize(size);
            background->setAnchorPoint(Vec2::ZERO);
            // The negative order puts the background behind the box's other content.
            e->addChild(background, -1);
        }
        return true;
    });
}

void EditBox::openKeyboard() {
    if (keyboardOpen_) return;
    // Set before the delegate is called, so a delegate that opens the keyboard again returns at
    // once.
    keyboardOpen_ = true;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!keyboardOpen_) return;
    keyboardOpen_ = false;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

// Clears the flag directly instead of calling closeKeyboard, so the delegate gets no
// end-of-editing call when the box leaves the stage.
void EditBox::onExit() {
    keyboardOpen_ = false;
    Node::onExit();
}

void EditBox::typeText(const std::string& text) {
    std::string typed = text;
    if (maxLength_ > 0) {
        int chars = 0;
        std::size_t cut = typed.size();
        for (std::size_t i = 0; i < typed.size(); ++i) {
            // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut
            // falls on a character's first byte. With a limit of 2, "aéb" (4 bytes) is cut at byte
            // 3 and keeps "aé".
            if ((static_cast<unsigned char>(typed[i]) & 0xC0) == 0x80) continue;
            if (chars == maxLength_) {
                cut = i;
                break;
            }
            ++chars;
        }
        typed.resize(cut);
    }
    // The delegate hears that editing began before the text changes, so getText still returns the
    // old text in that call.
    openKeyboard();
    text_ = typed;
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

// Forcing the flag makes closeKeyboard report the end of editing even if the keyboard was never
// opened. The delegate gets that call first and editBoxReturn second.
void EditBox::pressReturn() {
    keyboardOpen_ = true;  // the return key is on the keyboard
    closeKeyboard();
    if (delegate_) delegate_->editBoxReturn(this);
}

std::string EditBox::describe() const {
    // Only the four numbers go through the fixed buffer; the text is joined outside it, so its
    // length does not matter.
    char text[96];
    std::snprintf(text, sizeof text, " max=%d mode=%d flag=%d return=%d", maxLength_, int(inputMode_), int(inputFlag_),
                  int(returnType_));
    return "text=\"" + text_ + "\"" + text;
}

// --- web view ---

WebView* WebView::create() { return createAutoreleased<WebView>(); }

void WebView::loadFile(const std::string& path) {
    // The path is kept even when the file is missing; isLoaded tells the two cases apart.
    file_ = path;
    loaded_ = platform::Files::instance().assetExists(path);
    if (!loaded_) platform::log(platform::LogLevel::Warn, "engine", "web page %s missing", path.c_str());
}

std::string WebView::describe() const { return "file=" + file_ + (scalesToFit_ ? " fit" : ""); }

// --- slider ---

Slider* Slider::create() { return createAutoreleased<Slider>(); }

bool Slider::init() {
    if (!Layer::init()) return false;
    // Layers ignore their anchor when positioned; turning that off makes the slider's position
    // mean its centre.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    Node::setContentSize(Size::ZERO);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

namespace {
// Gives a zero size when the frame or image cannot be found, which in turn leaves the slider
// without a width.
Size pictureSize(const std::string& name, Slider::TextureResType type) {
    if (type == Slider::TextureResType::PLIST) {
        SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        return f ? f->getOriginalSize() : Size::ZERO;
    }
    Texture2D* t = TextureCache::getInstance()->addImage(name);
    return t ? t->getContentSize() : Size::ZERO;
}
}  // namespace

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    bar_ = name;
    Node::setContentSize(pictureSize(name, type));
}

// Only the name is recorded; the picture is not loaded and its type is not used.
void Slider::loadProgressBarTexture(const std::string& name, TextureResType) { track_ = name; }

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType) {
    ballNormal_ = normal;
    ballPressed_ = pressed;
    ballDisabled_ = disabled;
}

void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, 100); }

int Slider::percentAt(const Touch* touch) const {
    float w = Node::getContentSize().width;
    // Avoids dividing by zero before a bar is loaded; written this way it also catches a NaN
    // width.
    if (!(w > 0)) return 0;
    float x = convertToNodeSpace(touch->getLocation()).x;
    // On a bar 200 wide, x = 50 gives 25, and x = 230 gives 115, clamped to 100.
    return std::clamp(int(std::lround(x / w * 100)), 0, 100);
}

void Slider::tell(EventType type) {
    if (listener_) listener_(this, type);
}

bool Slider::onTouchBegan(Touch* touch, Event*) {
    // A node's own flag says nothing of its ancestors, so the whole chain is checked; a slider in
    // a hidden panel must not take the touch.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    Vec2 p = convertToNodeSpace(touch->getLocation());
    if (!Rect(Vec2::ZERO, Node::getContentSize()).containsPoint(p)) return false;
    pressed_ = true;
    int before = percent_;
    percent_ = percentAt(touch);
    // The percent is already updated when the press is reported. A jump from 40 to 75 sends the
    // press and then the change, both with 75 readable.
    tell(EventType::ON_SLIDEBALL_DOWN);
    if (percent_ != before) tell(EventType::ON_PERCENTAGE_CHANGED);
    return true;
}

// There is no bounds test, so a finger that slides off the bar still steers it, held at 0 or 100.
// Moves that round to the same percent are not reported.
void Slider::onTouchMoved(Touch* touch, Event*) {
    int before = percent_;
    percent_ = percentAt(touch);
    if (percent_ != before) tell(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::onTouchEnded(Touch*, Event*) {
    pressed_ = false;
    tell(EventType::ON_SLIDEBALL_UP);
}

// The percent stays where the finger left it; a cancel does not restore the value from before the
// press.
void Slider::onTouchCancelled(Touch*, Event*) {
    pressed_ = false;
    tell(EventType::ON_SLIDEBALL_CANCEL);
}

std::string Slider::describe() const { return "bar=" + bar_ + " percent=" + std::to_string(percent_); }

// --- render texture ---

RenderTexture* RenderTexture::create(int width, int height) {
    return createWith<RenderTexture>([&](RenderTexture* r) {
        if (width <= 0 || height <= 0) return false;
        r->setContentSize(Size(float(width), float(height)));
        r->sprite_ = Sprite::createWithTexture(Texture2D::create("(render texture)", float(width), float(height)));
        r->sprite_->setFlippedY(true);
        // With the sprite's anchor at its corner, it covers exactly the node's own rectangle.
        r->sprite_->setAnchorPoint(Vec2::ZERO);
        r->addChild(r->sprite_);
        return true;
    });
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

// Counts the clear and keeps its colour; the list of drawn nodes is not emptied, so it spans all
// passes.
void RenderTexture::clear(float r, float g, float b, float a) {
    ++clears_;
    clearColor_ = Color4F(r, g, b, a);
}

void RenderTexture::visitNode(Node* node) {
    if (!node || !node->isVisible()) return;
    // A pass is open while begins outnumber ends; after one begin and one end the counts are equal
    // and the node is refused.
    if (begins_ <= ends_) {
        platform::log(platform::LogLevel::Warn, "engine", "render texture: drawn outside begin and end, ignored");
        return;
    }
    Drawn d;
    d.name = node->getClassName();
    // A sprite is recorded by its frame name, which tells pictures apart where the class name
    // would not.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        d.name = sprite->getSpriteFrameName();
        d.blend = sprite->getBlendFunc();
    }
    d.position = node->getPosition();
    d.color = node->getColor();
    d.opacity = node->getOpacity();
    drawn_.push_back(std::move(d));
}

}  // namespace eng
