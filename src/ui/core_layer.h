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
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "ui/cr_sprite.h"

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

protected:
    // A sizeless holder whose anchor point keeps its home.
    static eng::Node* makeHolder(eng::Vec2 home);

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
};
