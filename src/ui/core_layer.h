#pragma once
// The base layer of every screen, tab and popup. It lays pictures out on the
// 640-unit menu column (frames are drawn for a 640 x 1024 canvas anchored to
// the top, the centre or the bottom of the screen), wraps each in a sizeless
// holder node added under the next free tag, and turns the engine's single
// touches into press, follow, release and cancel calls on its buttons.
//
// One file per concern; later concerns add their block here and their own file:
//   core_layer.cpp         init, tags, the button list
//   core_layer_place.cpp   placement and the add operations
//   core_layer_change.cpp  operations on a child by tag
//   core_layer_touch.cpp   touch dispatch
//   core_layer_widgets.cpp labels, radios, gauges, scroll and list views, pictures
//   core_layer_effects.cpp films, fades, glows, motion loops, frame animations
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "ui/cr_sprite.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

class CoreLayer;
// The list view's callbacks, member functions of the list's owner: a tap in
// content units (x from the left, y down from the top), a row coming into
// view (its node and number), a row leaving it.
using SEL_ScrollPush = void (CoreLayer::*)(eng::Vec2);
using SEL_ScrollCreate = void (CoreLayer::*)(eng::Node*, int);
using SEL_ScrollDestroy = void (CoreLayer::*)(eng::Node*);

// The small code the label operations take in three roles: bits 2-3 h and
// bits 0-1 v, each 0, 1 or 2. As an anchor (h / 2, v / 2); as text
// alignment h left, centre, right and v top, centre, bottom; on a sprite the
// point (h / 2, v / 2) of its visible part. 5 is centred in every role.
using LabelAlign = int;

class CoreLayer : public eng::Layer {
public:
    // Fixed tags: the picture inside a holder, the dim film, the arrow
    // animation inside its holder, a gauge's fill inside its base.
    static constexpr int kTagPicture = 121;
    static constexpr int kTagFilm = 15000;
    static constexpr int kTagArrow = 221;
    static constexpr int kTagGaugeFill = 141;
    static constexpr int kFirstLabelTag = 300;
    // Action tags of the fades on a child (the fade-out hides it from isVisibled).
    static constexpr int kTagFadeIn = 5011, kTagFadeOut = 5012;
    static constexpr int kTagFadeInOut = 5001;
    // The glowing sprite inside its glow holder.
    static constexpr int kTagGlow = 0;
    static constexpr std::size_t kButtonRoom = 30;

    using eng::Layer::init;
    // The engine layer's init, the fields at their starts, anchor (0, 0).
    virtual bool init(int firstTag);

    // --- state (in this order; MenuLayer and the screens read and set it) ---
    int m_nTag = 0;                       // given to the next child added; never given back
    int m_nLabelTag = kFirstLabelTag;     // given to the next label inside a holder
    int m_nRadioIndex = 0;                // stored in the next radio button
    bool m_bTouchOn = false;              // MenuLayer's touch switch
    bool m_bMultiTouch = false;           // when clear, only finger 0 is taken
    bool m_bLock = false;                 // the running layer refuses touches while set
    bool m_bClosing = false;              // being built or closed: touches are refused
    int m_nSignCount = -1;                // the sign-in spinner's ticks
    std::vector<eng::RefPtr<CRSprite>> m_aButtons;  // the touch buttons, newest first
    int m_nScrollTag = 0;                 // the main scroll view, 0 none
    int m_nTextScrollTag = 0;             // a second scroll view, 0 none
    float m_fGlowDuration = 0, m_fGlowDelay = 0, m_fGlowScale = 0;

    // --- placement and adding (core_layer_place.cpp) ---
    // Each returns the tag of the new child. A frame or image that is missing
    // is logged; the add still takes its tag, with an empty holder and no button.
    // Pictures (not touch buttons); pos and pivot in menu units.
    int addSpriteTop(const std::string& name, int z, eng::Vec2 pos = {}, eng::Vec2 pivot = {});
    int addSpriteCenter(const std::string& name, int z, eng::Vec2 pos = {}, eng::Vec2 pivot = {});
    int addSpriteBottom(const std::string& name, int z, eng::Vec2 pos = {}, eng::Vec2 pivot = {});
    // An empty holder at a canvas point measured from the canvas's top-left, y down.
    int addNodeTop(int z, eng::Vec2 pos);
    int addNodeCenter(int z, eng::Vec2 pos);
    int addNodeBottom(int z, eng::Vec2 pos);
    // A picture filling the window: named at z -2 under tag 1, the default
    // "background" at z -1 untagged. Neither takes a tag from the counter.
    void addBackground(const std::string& name);
    void addBackground();

    // Buttons. adjust moves the touch area's corner and grows it; the button
    // position is added into its origin. start makes a start button.
    int addButtonTop(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release, bool start = false,
                     eng::Rect adjust = {});
    int addButtonTopLeft(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                         bool start = false, eng::Rect adjust = {});
    int addButtonTopRight(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                          bool start = false, eng::Rect adjust = {});
    int addButtonCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                        bool start = false, eng::Rect adjust = {}, eng::Vec2 pos = {});
    int addButtonBottom(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                        bool start = false, eng::Rect adjust = {});
    // Catches every touch no newer button takes ("ihd/whole.png" at the centre).
    int addButtonWhole(SEL_CRButton press, SEL_CRButton release);
    // Rotation: the pressed look's angle in degrees; guarded for 1 s after creation.
    int addPictureCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release, float rotation,
                         eng::Rect adjust = {});
    int addImageCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                       eng::Rect adjust = {});
    int addImageTop(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release, eng::Rect adjust = {});
    int addPressCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release);
    int addSliderCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                        eng::Rect adjust = {});

    // --- the button list (core_layer.cpp) ---
    // At the front, with a reference, unless the release handler is MenuLayer::onNull.
    void registerButton(CRSprite* button);
    // Drops the holder's button from the list and removes the holder.
    void removeButton(int tag);
    // The child's button: the child itself, or its picture.
    static CRSprite* buttonOf(eng::Node* child);
    CRSprite* getButton(int tag) const { return buttonOf(getChildByTag(tag)); }
    bool hasButton(const CRSprite* button) const;

    // --- operations on a child by tag (core_layer_change.cpp) ---
    // A missing child or button does nothing and gives false.
    bool changeSprite(int tag, const std::string& name);
    bool changeOnOff(int tag, bool on);
    bool changeColor(int tag, const eng::Color3B& colour);
    bool changeOpacity(int tag, std::uint8_t opacity);
    bool changeEnable(int tag, bool on);
    bool changeDisable(int tag, bool off);
    bool changeVisible(int tag, bool on);
    // Moves the child and its touch area; the home stays.
    bool changePosition(int tag, eng::Vec2 delta);
    // Back home, eased over t seconds when t > 0 and away from it.
    bool resetPosition(int tag, float t);
    bool changeEmpty(int tag);
    bool changeColorful(int tag);
    bool changeGrayscale(int tag);
    bool isEnabled(int tag) const;
    bool isVisibled(int tag) const;
    static bool isVisibled(eng::Node* node);
    bool noHit(int tag, float t);
    bool changeEffectSoundNum(int tag, int n);
    // The button's holder tag minus base: its index in a row; -1 without a button.
    static int pushButton(int base, CRSprite* button);
    // Removes node from its parent; effect sequences end with it.
    void callBackRemove(eng::Node* node);

    // --- touch dispatch (core_layer_touch.cpp) ---
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // A cancelled touch, or touch switched off, cancels every pressed button:
    // no stale press is left for the next touch to end.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void setTouchEnabled(bool on) override;
    // The same walks for a point in the layer's space, without the finger,
    // running-layer and closing checks.
    bool didTouchBegan(const eng::Vec2& p);
    void didTouchMoved(const eng::Vec2& p);
    void didTouchEnded(const eng::Vec2& p);
    void cancelPressed();
    // The running-layer and closing checks of a touch's start.
    bool acceptsTouch() const { return touchAllowed(); }

    // --- labels (core_layer_widgets.cpp) ---
    // Each add gives the label the next label tag, at z 1 in its holder or
    // sprite, and returns that tag (taken even when the holder is missing).
    // System font, size through calcFontSize; a zero box fits the text.
    int addLabelCenter(const std::string& text, float size, int tag, LabelAlign align, eng::Vec2 pos,
                       eng::Size box, LabelAlign textAlign);
    // Bitmap font, left-aligned, no width limit.
    int addLabelCenter(const std::string& text, const std::string& font, int tag, LabelAlign align,
                       eng::Vec2 pos);
    // The same; with kerning the two rank fonts get their extra kerning.
    int addLabelCenter(const std::string& text, const std::string& font, int tag, LabelAlign align,
                       eng::Vec2 pos, bool kerning);
    // System font on a sprite, placed from the point of place; align is anchor and text alignment.
    int addLabelCenter(const std::string& text, float size, eng::Sprite* sprite, LabelAlign place,
                       LabelAlign align, eng::Vec2 pos, eng::Size box);
    // The holder's button made empty, a centred label of size 38 with a black outline of 2.
    int addLabelTitle(const std::string& text, int tag);
    int addLabelSprite(const std::string& text, float size, eng::Sprite* sprite, eng::Vec2 pos);
    // A missing holder, sprite or label does nothing and gives false.
    bool changeLabelString(int tag, int label, const std::string& text);
    bool changeLabelColor(int tag, int label, const eng::Color3B& colour);
    bool changeLabelVisible(int tag, int label, bool on);
    // w > 0 an outline of w; w < 0 a shadow |w| right and |w| down; 0 nothing.
    bool changeLabelStroke(int tag, int label, int w, const eng::Color4B& colour);
    bool changeLabelGlow(int tag, int label, const eng::Color4B& colour);
    static bool changeLabelString(eng::Node* sprite, int label, const std::string& text);
    static bool changeLabelColor(eng::Node* sprite, int label, const eng::Color3B& colour);
    static bool changeLabelVisible(eng::Node* sprite, int label, bool on);
    static bool changeLabelStroke(eng::Node* sprite, int label, int w, const eng::Color4B& colour);
    eng::Label* getLabel(int tag, int label) const;

    // --- radios and gauges (core_layer_widgets.cpp) ---
    // A radio straight on the layer: the frame with digit 1 (selected) or 0
    // (off), at the menu centre, the next radio index as user data.
    int addRadioCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release, bool off,
                       eng::Rect adjust = {});
    bool changeRadio(int tag, bool off);
    // A base of digit 0 with a nine-slice fill of digit 1 (tag 141) whose caps
    // keep their width; the base remembers the ratio (its user float).
    int addGageTop(const std::string& name, int z, float cap, eng::Vec2 pos = {});
    int addGageCenter(const std::string& name, int z, float cap, eng::Vec2 pos = {});
    bool calcGage(int tag, float ratio);
    // One step towards target; true once reached (or at the end of the range).
    bool calcGageAnimation(int tag, float target, float step);

    // --- scroll and list views (core_layer_widgets.cpp) ---
    // A view over to - from (menu units) whose content is a fresh inner layer
    // (first tag 1). Content height > 0: vertical, showing the top; else
    // width > 0: horizontal; else the view's size (vertical for a negative
    // height, both ways for 0). A non-zero user value is kept as the view's
    // user int: a positive one is the list's row pitch.
    int addScrollView(int z, eng::Vec2 from, eng::Vec2 to, float height, float width, int user = 0);
    int addScrollViewBottom(int z, eng::Vec2 from, eng::Vec2 to, float height, float width, int user = 0);
    // Keeps what is at the top of the view in place when the height changes.
    bool resetScrollView(int tag, float height, float width, int user = 0);
    eng::ScrollView* getScrollView() const;
    CoreLayer* getScrollViewLayer() const;
    CoreLayer* getScrollTextLayer() const;
    static CoreLayer* innerLayerOf(eng::ScrollView* view);

    // The list view, on the inner layer. Rows are its children tagged k >= 0;
    // row k spans [k p, (k + 1) p) from the content's top (or left). Any
    // callback may be null. Registering runs fateItem.
    template <class T>
    void setScrollItem(T* owner, void (T::*push)(eng::Vec2), void (T::*create)(eng::Node*, int),
                       void (T::*destroy)(eng::Node*)) {
        setScrollItem(static_cast<CoreLayer*>(owner), static_cast<SEL_ScrollPush>(push),
                      static_cast<SEL_ScrollCreate>(create), static_cast<SEL_ScrollDestroy>(destroy));
    }
    void setScrollItem(CoreLayer* owner, SEL_ScrollPush push, SEL_ScrollCreate create, SEL_ScrollDestroy destroy);
    // Creates the rows coming into view and destroys those leaving it; forced,
    // creates every row in view again. Runs after every change of the offset.
    void fateItem(bool force);
    // The inner layer's view (null for other layers).
    eng::ScrollView* getOwnerScrollView() const { return m_pListView; }
    // The tap, handed to pushItem a frame later.
    void pushScrollItem(eng::Vec2 contentPoint);
    // The per-frame call of a list with a negative user value.
    void drawScrollItem();

    // --- pictures (core_layer_widgets.cpp) ---
    // The centre of a frame's visible part from the centre of the full frame.
    static eng::Vec2 coverSprite(const std::string& name);
    // Fits a sprite into the place of a frame: centred, scaled to its visible width.
    static void buttonSpriteFrame(eng::Sprite* sprite, const std::string& name);
    static void childSpriteFrame(eng::Sprite* sprite, const std::string& name);
    // A sprite of downloaded picture bytes, its texture kept under "/<id>";
    // null (logged, nothing cached) when the bytes are no picture.
    static eng::Sprite* createUrlImages(const std::vector<std::uint8_t>& bytes, long long id);
    static void childEnable(eng::Node* node, bool on);
    static void childOpacity(eng::Node* node, std::uint8_t opacity);

    // --- effects and animations (core_layer_effects.cpp) ---
    void addFilm(float t, std::uint8_t opacity, int z);
    void removeFilm();
    void addFill(int tag, float inset, int z);
    // The close button's holder tag, or 0 without a close button. An empty
    // press means MenuLayer::onClose_B.
    int addPopupBackground(eng::Vec2 pos, eng::Size size, bool withClose, SEL_CRButton press = nullptr,
                           SEL_CRButton release = nullptr);
    static void fadeIn(eng::Node* node, float t);
    static void fadeOut(eng::Node* node, float t, bool remove);
    void fadeInOut(int tag, float in, float hold, float out);
    static void fadeInOutSub(eng::Node* node, float in, float hold, float out);
    void addEffectGlow(const std::string& name, float duration, float endScale, bool repeat, float delay,
                       std::uint8_t opacity, float startScale);
    void callBackRepeat(eng::Node* holder);
    int addEffectReward(const std::string& name, float t);
    bool addShine(int tag, const std::string& name, std::uint8_t low, std::uint8_t high);
    int addLight(const std::string& name, int z);
    static void addEffectRotate(eng::Node* node, float a, float b, float t);
    bool addEffectRotate(int tag, float angle, float t);
    bool addEffectScaleBy(int tag, float factor, float t);
    bool addEffectMoveBy(int tag, eng::Vec2 offset, float t);
    static void addAnimHero(eng::Node* node, float distance, float period);
    static void callAnimHero(eng::Node* node, float distance, float period);
    static void callEffectFlicker(eng::Node* node);
    bool addEffectClock(int tag, eng::Vec2 offset, float t);
    bool addEffectFinger(int tag, eng::Vec2 offset, float delay);
    bool addEffectStarter(int tag, eng::Vec2 offset, float delay);
    bool addEffectFlicker(int tag, const std::string& name, float delay);
    bool effectButtonVisible(int tag, bool show, float delay, float t);
    void callButtonOn(eng::Node* button);
    void callButtonOff(eng::Node* child);
    int addAnimation(const std::string& prefix, int first, int last, int mode, eng::Vec2 pos, float delay,
                     int place, int tag = 0);
    int addCloud(eng::Vec2 pos, int type);
    int addArrowAniCenter(eng::Node* node, int z, int direction, eng::Vec2 pos);

protected:
    // A sizeless holder whose anchor point keeps its home.
    static eng::Node* makeHolder(eng::Vec2 home);
    // A holder with the frame's picture (tag 121) placed by its vertical
    // reference, not added anywhere; sprite is null when the frame is missing.
    static eng::Node* makePicture(const std::string& name, eng::Vec2 pos, eng::Vec2 pivot, int reference,
                                  int alignment, CRSprite*& sprite);

private:
    struct Placed {
        int tag;
        CRSprite* button;  // null when the frame is missing
    };
    // The picture of a frame in a holder, placed by its vertical reference.
    Placed placePicture(const std::string& name, int z, eng::Vec2 pos, eng::Vec2 pivot, int reference, int alignment);
    Placed placeButton(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release, int kind,
                       eng::Rect adjust, eng::Vec2 pos, int alignment, bool storeName);
    int addNodeAt(int z, eng::Vec2 point);
    static CRSprite* makeBackground(const std::string& name);
    bool touchAllowed() const;

    // The list view's state, on the inner layer.
    eng::ScrollView* m_pListView = nullptr;  // not counted: the view holds this layer
    CoreLayer* m_pItemOwner = nullptr;       // not counted
    SEL_ScrollPush m_pfnPushItem = nullptr;
    SEL_ScrollCreate m_pfnCreateItem = nullptr;
    SEL_ScrollDestroy m_pfnDestroyItem = nullptr;
    int m_nItemFirst = 0, m_nItemLast = 0;  // the rows in view at the last fate, [first, last)
    int addScrollViewAt(int z, eng::Vec2 from, eng::Vec2 to, float height, float width, int user, eng::Vec2 at,
                        eng::Vec2 anchor);
    int addLabelTo(eng::Node* parent, eng::Label* label, int z);
    CRSprite* addGage(const std::string& name, int z, float cap, eng::Vec2 pos, eng::Vec2 at, eng::Vec2 anchor,
                      int& tag);
};
