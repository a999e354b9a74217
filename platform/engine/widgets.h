#pragma once
// The small widgets as records with the behaviour the screens rely on: the
// edit box (tests type its text and press return), the web view, the slider
// and the render texture.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scale9_sprite.h"
#include "platform/engine/scene.h"

namespace eng {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    // The player confirmed the text.
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

class EditBox : public Node {
public:
    // The platform keyboard's settings, by the numbers the screens pass.
    enum class InputMode { ANY = 0, EMAIL = 1, NUMERIC = 2, PHONE = 3, URL = 4, DECIMAL = 5, SINGLE_LINE = 6 };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE = 1,
        CAPS_WORD = 2,
        CAPS_SENTENCE = 3,
        CAPS_ALL = 4,
        LOWERCASE_ALL = 5,
    };
    enum class ReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4 };

    // The background is kept as a child; it may be empty.
    static EditBox* create(const Size& size, Scale9Sprite* background);

    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    // In characters; 0 or less: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }
    void setFontSize(int size) { fontSize_ = size; }
    int getFontSize() const { return fontSize_; }
    // Not a counted reference.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    Scale9Sprite* getBackground() const { return background_; }

    void openKeyboard();
    void closeKeyboard();
    bool isKeyboardOpen() const { return keyboardOpen_; }
    // Leaving the screen lets go of the keyboard.
    void onExit() override;

    // The player's side, for tests: typing replaces the text, cut to the
    // maximum length (counted in UTF-8 characters), and tells the delegate;
    // return ends the editing and tells the delegate the text is confirmed.
    void typeText(const std::string& text);
    void pressReturn();

    std::string describe() const override;

private:
    std::string text_, placeHolder_;
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    InputFlag inputFlag_ = InputFlag::CAPS_SENTENCE;
    ReturnType returnType_ = ReturnType::DEFAULT;
    Color4B fontColor_ = Color4B::WHITE;
    int fontSize_ = 20;
    EditBoxDelegate* delegate_ = nullptr;
    Scale9Sprite* background_ = nullptr;
    bool keyboardOpen_ = false;
};

// A web page from the packaged files, shown over the game at its size.
class WebView : public Node {
public:
    static WebView* create();
    // A missing file is logged; the view stays empty.
    void loadFile(const std::string& path);
    const std::string& getLoadedFile() const { return file_; }
    bool isLoaded() const { return loaded_; }
    void setScalesPageToFit(bool on) { scalesToFit_ = on; }
    bool getScalesPageToFit() const { return scalesToFit_; }
    std::string describe() const override;

private:
    std::string file_;
    bool loaded_ = false;
    bool scalesToFit_ = false;
};

// A horizontal slider: a bar, a filled track and a knob, a percent from 0
// to 100 and a listener told of presses, moves and releases of the knob.
// Touching the bar presses the knob there; the percent follows the finger
// along the bar. Setting the percent in code tells no one.
class Slider : public Layer {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    // Where the pictures come from: image files or frames of the loaded sheets.
    enum class TextureResType { LOCAL = 0, PLIST = 1 };
    using Listener = std::function<void(Ref*, EventType)>;

    static Slider* create();
    bool init() override;

    // The bar's picture gives the slider its size.
    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    const std::string& getBarTexture() const { return bar_; }
    const std::string& getProgressBarTexture() const { return track_; }
    const std::string& getBallNormalTexture() const { return ballNormal_; }
    const std::string& getBallPressedTexture() const { return ballPressed_; }
    const std::string& getBallDisabledTexture() const { return ballDisabled_; }

    // Clamped to 0..100.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void addEventListener(Listener listener) { listener_ = std::move(listener); }
    bool isBallPressed() const { return pressed_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string describe() const override;

private:
    int percentAt(const Touch* touch) const;
    void tell(EventType type);

    std::string bar_, track_, ballNormal_, ballPressed_, ballDisabled_;
    int percent_ = 0;
    bool pressed_ = false;
    Listener listener_;
};

// A texture drawn into by the game (outlines of sprites): a stub that counts
// its passes, keeps what was drawn into it and shows as a sprite of its size,
// upside down as such textures come.
class RenderTexture : public Node {
public:
    // One node as it stood when it was drawn into the texture.
    struct Drawn {
        std::string name;  // a sprite's frame name, else the node's class
        Vec2 position;
        Color3B color;
        std::uint8_t opacity = 255;
        BlendFunc blend;  // a sprite's; the default for other nodes
    };

    static RenderTexture* create(int width, int height);
    void begin() { ++begins_; }
    void beginWithClear(float r, float g, float b, float a);
    void end() { ++ends_; }
    void clear(float r, float g, float b, float a);
    Sprite* getSprite() const { return sprite_; }
    int getBeginCount() const { return begins_; }
    int getEndCount() const { return ends_; }
    int getClearCount() const { return clears_; }
    const Color4F& getClearColor() const { return clearColor_; }
    // Draws a node into the texture between begin and end, where the game
    // would visit it; headless, the node itself is kept (not its children).
    // An invisible node draws nothing; outside a pass the call is logged and
    // ignored.
    void visitNode(Node* node);
    const std::vector<Drawn>& getDrawn() const { return drawn_; }

private:
    Sprite* sprite_ = nullptr;  // also a child
    std::vector<Drawn> drawn_;
    int begins_ = 0, ends_ = 0, clears_ = 0;
    Color4F clearColor_{0, 0, 0, 0};
};

}  // namespace eng
