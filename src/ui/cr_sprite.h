#pragma once
// The button of the meta-game: a sprite that knows its touch area, shows a
// pressed look, calls a press (_B) and a release (_P) member function of its
// layer, plays its click and can be disabled, greyed, hidden from drawing or
// guarded against presses for a while. Plain pictures made by CoreLayer are
// CRSprites too, with no kind and no callbacks.
//
// The looks and the release sequence run on the button's parent, its holder,
// so that whatever else the holder carries (labels, effects) grows with it.
#include <string>

#include "platform/engine/sprite.h"

class CoreLayer;
class CRSprite;

// A press or release handler: a member function of the target layer.
using SEL_CRButton = void (CoreLayer::*)(CRSprite*);

// A handler of a class derived from CoreLayer, as the button stores it.
template <class T>
SEL_CRButton crButton(void (T::*handler)(CRSprite*)) {
    return static_cast<SEL_CRButton>(handler);
}

class CRSprite : public eng::Sprite {
public:
    // Where the 640-unit menu column is pinned: the column margin the button keeps.
    enum Alignment { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

    // The kind word.
    static constexpr int kRefMask = 0x3;         // vertical reference of the touch area
    static constexpr int kRefTop = 0, kRefCenter = 1, kRefBottom = 2, kRefHolder = 3;
    static constexpr int kKindMask = 0xF0;       // the kind, shifted by 4
    static constexpr int kKindPicture = 0, kKindScale = 1, kKindTurn = 2, kKindSlider = 3, kKindRadio = 4,
                         kKindPress = 5, kKindSwap = 6;
    static constexpr int kStart = 0x100;         // start sound and flash on choice
    static constexpr int kGroupMask = 0xF000;    // radio group

    // Action tags: on the holder the pressed and the released look, on the button the press guard.
    static constexpr int kTagPressed = 5001, kTagReleased = 5002, kTagGuard = 5003;
    // The guard every new button starts with, in seconds.
    static constexpr float kCreateGuard = 0.3f;

    // The press scale new buttons take; screens set it before they add buttons.
    static float m_scaleBigger;

    // From an image file: null when it cannot be loaded. The layout values stay
    // 0, so such buttons use the holder-relative reference.
    static CRSprite* create(const std::string& file);
    // Null when the frame is null or missing.
    static CRSprite* createWithSpriteFrame(eng::SpriteFrame* frame, int alignment = kAlignCenter);
    static CRSprite* createWithSpriteFrameName(const std::string& name, int alignment = kAlignCenter);

    CRSprite();

    // Draws nothing, children included, while empty.
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform,
               std::uint32_t parentFlags) override;

    void setTarget(CoreLayer* target, SEL_CRButton press, SEL_CRButton release, int kind);
    // The press or the release handler, when set.
    void beginner();
    void activate();

    // Whether p (in the layer's space) is inside the touch area, bounds
    // included; a hit is kept as the last hit point.
    bool hitTest(const eng::Vec2& p);
    // The touch area's lower-left corner.
    eng::Vec2 getOffsetHit() const;
    // The middle of the visible part's top and bottom edge, for a centre-referenced button.
    eng::Vec2 getOffsetCenterTop() const;
    eng::Vec2 getOffsetCenterBottom() const;

    // Enabled with the normal look, or disabled with the grey look.
    void setEnable(bool on);
    // Enabled unless off, keeping the look; a frame-swap button on a parent
    // shows its digit-1 frame when it becomes disabled, digit 0 when enabled.
    void setDisable(bool off);
    void colorful();
    void grayscale();

    void bigger();
    void smaller();
    void cancel();
    void choice();
    // The radio look: the frame name with the digit 0 when off, 1 when selected.
    void change();
    void effect();

    // No press for t seconds.
    void noHit(float t);
    void callHitOn();
    void setEffectSoundNum(int n) { m_nEffectSound = n; }

    // --- fields the layer reads and sets ---
    const std::string& getFrameName() const { return m_strName; }
    void setFrameName(const std::string& name) { m_strName = name; }
    bool isOff() const { return m_bOff; }
    void setOff(bool off) { m_bOff = off; }
    const eng::Rect& getAdjust() const { return m_rcAdjust; }
    void setAdjust(const eng::Rect& r) { m_rcAdjust = r; }
    const eng::Vec2& getHitPoint() const { return m_ptHit; }
    int getEffectSoundNum() const { return m_nEffectSound; }
    CoreLayer* getTarget() const { return m_pTarget; }
    SEL_CRButton getPress() const { return m_pfnPress; }
    SEL_CRButton getRelease() const { return m_pfnRelease; }
    int getKind() const { return m_nKind; }
    void setKind(int kind) { m_nKind = kind; }
    int kind() const { return (m_nKind & kKindMask) >> 4; }
    int reference() const { return m_nKind & kRefMask; }
    bool isGuarded() const { return m_bNoHit; }
    bool isEmpty() const { return m_bEmpty; }
    void setEmpty(bool on) { m_bEmpty = on; }
    bool isEnable() const { return m_bEnable; }
    bool isPressed() const { return m_bPressed; }
    float getPressScale() const { return m_fScale; }
    void setPressScale(float s) { m_fScale = s; }
    float getPressRotation() const { return m_fRotate; }
    void setPressRotation(float degrees) { m_fRotate = degrees; }
    float getHoldTime() const { return m_fHold; }
    void setHoldTime(float t) { m_fHold = t; }
    float getMargin() const { return m_fMargin; }

private:
    bool initLayout(int alignment);
    // The corner of the touch area before the adjustment.
    eng::Vec2 corner(int reference) const;
    // The holder's look actions: a scale (and for kind 2 a turn) over 0.05 s.
    void runLook(int tag, int stopTag, float scale, float rotation);
    void startFlash();
    void showDigit(int digit);

    std::string m_strName;
    bool m_bOff = false;
    eng::Rect m_rcAdjust;
    eng::Vec2 m_ptHit;
    int m_nEffectSound = 1;
    CoreLayer* m_pTarget = nullptr;  // not counted
    SEL_CRButton m_pfnPress = nullptr;
    SEL_CRButton m_pfnRelease = nullptr;
    int m_nKind = 0;
    bool m_bNoHit = false;
    bool m_bEmpty = false;
    bool m_bEnable = true;
    bool m_bPressed = false;
    float m_fScale;
    float m_fRotate = 0;
    float m_fHold = 0;
    float m_fMargin = 0;
    float m_fSpaceT = 0, m_fSpaceC = 0;
    eng::Vec2 m_ptTop, m_ptCenter;
};

// A sprite for pictures loaded in the background: the load's completion
// gives it its texture. Nothing registers it yet.
class CRAsyncSprite : public eng::Sprite {
public:
    void ProfileAsyncCallBack(eng::Texture2D* texture);
};
