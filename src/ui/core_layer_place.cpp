// Placement: a frame is drawn for a 640 x 1024 canvas whose left edge sits at
// the column margin M (0, m or 2m for a left, centred or right pin) and which
// hangs from the top, the centre or the bottom of the screen. The holder goes
// to the centre of the frame's visible part, so the pressed look grows the
// button about what is seen and labels are placed from that centre.
#include "platform/base/log.h"
#include "play/video/czemgrp.h"
#include "ui/core_layer.h"

namespace {

struct Row {
    eng::Vec2 reference;  // R
    float depth;          // D
    eng::Vec2 anchor;
};

// The CZEMGrp values are read afresh on each call. A reference that is neither kRefTop nor
// kRefBottom gets the centre row. Depth is the distance from the reference down to the canvas's
// lower edge, which is why the bottom row has 0.
Row rowOf(int reference) {
    switch (reference) {
        case CRSprite::kRefTop: return {CZEMGrp::ptMenuTop, CZEMGrp::fMenuSpaceT, CZEMGrp::ptAnchorTop};
        case CRSprite::kRefBottom: return {CZEMGrp::ptMenuBottom, 0, CZEMGrp::ptAnchorBottom};
        default: return {CZEMGrp::ptMenuCenter, CZEMGrp::fMenuSpaceC, CZEMGrp::ptAnchorCenter};
    }
}

void missing(const char* what, const std::string& name) {
    platform::log(platform::LogLevel::Warn, "CoreLayer", "%s %s is missing: an empty holder takes its tag", what,
                  name.c_str());
}

constexpr float kCanvasHalfWidth = 320;
constexpr float kBackgroundSide = 512;
constexpr float kPictureGuard = 1;
const char* const kWholeImage = "ihd/whole.png";
const eng::Rect kWholeAdjust(-10000, -10000, 20000, 20000);

}  // namespace

// Hands back an unattached holder in every case; the caller adds it. When the frame is missing,
// sprite comes back null and the holder is empty, so callers must test sprite before using it.
eng::Node* CoreLayer::makePicture(const std::string& name, eng::Vec2 pos, eng::Vec2 pivot, int reference,
                                  int alignment, CRSprite*& sprite) {
    CZEMGrp::ccpRate(pos);
    CZEMGrp::ccpRate(pivot);
    const Row row = rowOf(reference);
    sprite = CRSprite::createWithSpriteFrameName(name, alignment);
    if (!sprite) {
        missing("frame", name);
        return makeHolder(row.reference + pos);
    }
    const float M = sprite->getMargin(), m = CZEMGrp::fMenuMargin;
    // M - m shifts the picture by -m, 0 or +m: with m = 64, a left pin gives 0 - 64 = -64 and a
    // right pin 128 - 64 = 64.
    const eng::Vec2 picture = row.reference + pos + eng::Vec2(M - m, 0);
    const eng::Vec2& O = sprite->getOffsetPosition();
    const eng::Size& V = sprite->getTextureRect().size;
    // With M = 64, O.x = 100, V.width = 80 and no pos or pivot, x is 64 + 100 + 40 = 204. In y,
    // the canvas's lower edge is reference.y - depth, and the centre of the visible part is
    // counted up from there. pivot enters here and not in picture, so it moves the holder's origin
    // while the drawing stays where it was.
    const eng::Vec2 home(M + O.x + V.width / 2 + pivot.x + pos.x,
                         O.y + V.height / 2 - (row.depth - row.reference.y) + pivot.y + pos.y);
    eng::Node* holder = makeHolder(home);
    sprite->setAnchorPoint(row.anchor);
    // The child's position counts from the holder, so home is taken off again and the two add up
    // to picture.
    sprite->setPosition(picture - home);
    sprite->setKind(reference);
    holder->addChild(sprite, 0, kTagPicture);
    return holder;
}

CoreLayer::Placed CoreLayer::placePicture(const std::string& name, int z, eng::Vec2 pos, eng::Vec2 pivot,
                                          int reference, int alignment) {
    // The tag is used up before the frame is looked for, so a missing frame does not shift the
    // tags of what is added later.
    const int tag = m_nTag++;
    CRSprite* sprite = nullptr;
    addChild(makePicture(name, pos, pivot, reference, alignment, sprite), z, tag);
    return {tag, sprite};
}

CoreLayer::Placed CoreLayer::placeButton(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                                         int kind, eng::Rect adjust, eng::Vec2 pos, int alignment, bool storeName) {
    // pos goes in unscaled because makePicture scales its own copy; running ccpRate on it before
    // this call would scale it twice.
    Placed placed = placePicture(name, z, pos, {}, kind & CRSprite::kRefMask, alignment);
    CRSprite* button = placed.button;
    if (!button) return placed;
    button->setTarget(this, press, release, kind);
    CZEMGrp::ccrRate(adjust);
    CZEMGrp::ccpRate(pos);
    // Both sides are scaled by now, so the area moves with the picture in the same units.
    adjust.origin += pos;
    button->setAdjust(adjust);
    if (storeName) button->setFrameName(name);
    // Comes last so that the button already has its target, area and name when it is registered.
    registerButton(button);
    return placed;
}

// Goes through placePicture alone, so the sprite gets no target and is not registered as a button.
// The returned tag finds a holder even when the frame is missing.
int CoreLayer::addSpriteTop(const std::string& name, int z, eng::Vec2 pos, eng::Vec2 pivot) {
    Placed p = placePicture(name, z, pos, pivot, CRSprite::kRefTop, CRSprite::kAlignCenter);
    if (p.button) p.button->setFrameName(name);
    return p.tag;
}

int CoreLayer::addSpriteCenter(const std::string& name, int z, eng::Vec2 pos, eng::Vec2 pivot) {
    Placed p = placePicture(name, z, pos, pivot, CRSprite::kRefCenter, CRSprite::kAlignCenter);
    if (p.button) p.button->setFrameName(name);
    return p.tag;
}

int CoreLayer::addSpriteBottom(const std::string& name, int z, eng::Vec2 pos, eng::Vec2 pivot) {
    Placed p = placePicture(name, z, pos, pivot, CRSprite::kRefBottom, CRSprite::kAlignCenter);
    if (p.button) p.button->setFrameName(name);
    return p.tag;
}

int CoreLayer::addNodeAt(int z, eng::Vec2 point) {
    const int tag = m_nTag++;
    addChild(makeHolder(point), z, tag);
    return tag;
}

int CoreLayer::addNodeTop(int z, eng::Vec2 pos) {
    CZEMGrp::ccpRate(pos);
    // pos counts from the canvas's upper left corner, x to the right and y down. A scaled pos of
    // (100, 50) lands 220 left of ptMenuTop and 50 below it.
    return addNodeAt(z, CZEMGrp::ptMenuTop + eng::Vec2(pos.x - kCanvasHalfWidth, -pos.y));
}

int CoreLayer::addNodeCenter(int z, eng::Vec2 pos) {
    CZEMGrp::ccpRate(pos);
    // The canvas's top is fMenuSpaceC above the centre, so a scaled pos.y equal to fMenuSpaceC
    // gives the height of ptMenuCenter itself.
    return addNodeAt(z, CZEMGrp::ptMenuCenter + eng::Vec2(pos.x - kCanvasHalfWidth, CZEMGrp::fMenuSpaceC - pos.y));
}

int CoreLayer::addNodeBottom(int z, eng::Vec2 pos) {
    CZEMGrp::ccpRate(pos);
    // y still counts down from the canvas's top, which is a full fMenuSpaceT above this reference;
    // a scaled pos.y of fMenuSpaceT ends on ptMenuBottom.
    return addNodeAt(z, CZEMGrp::ptMenuBottom + eng::Vec2(pos.x - kCanvasHalfWidth, CZEMGrp::fMenuSpaceT - pos.y));
}

// A picture filling the window: a 512 x 512 frame scaled to its size.
CRSprite* CoreLayer::makeBackground(const std::string& name) {
    CRSprite* sprite = CRSprite::createWithSpriteFrameName(name, CRSprite::kAlignCenter);
    if (!sprite) {
        platform::log(platform::LogLevel::Warn, "CoreLayer", "background %s is missing", name.c_str());
        return nullptr;
    }
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(CZEMGrp::ptMenuCenter);
    // Each axis has its own scale, so the picture is stretched, not cropped: a 768 x 1024 window
    // with an inverse scale of 1 gives 1.5 by 2.
    sprite->setScale(CZEMGrp::szWindow.width * CZEMGrp::fMenuInvScaleY / kBackgroundSide,
                     CZEMGrp::szWindow.height * CZEMGrp::fMenuInvScaleY / kBackgroundSide);
    return sprite;
}

void CoreLayer::addBackground(const std::string& name) {
    // Depth -2 keeps this under the default background and the holder of addButtonWhole, both at
    // -1. The tag is a fixed 1, not one from m_nTag.
    if (CRSprite* sprite = makeBackground(name)) addChild(sprite, -2, 1);
}

void CoreLayer::addBackground() {
    if (CRSprite* sprite = makeBackground("background")) addChild(sprite, -1);
}

namespace {
int withStart(int kind, bool start) { return start ? kind | CRSprite::kStart : kind; }
}  // namespace

int CoreLayer::addButtonTop(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release, bool start,
                            eng::Rect adjust) {
    return placeButton(name, z, press, release, withStart(0x10, start), adjust, {}, CRSprite::kAlignCenter, true).tag;
}

int CoreLayer::addButtonTopLeft(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                                bool start, eng::Rect adjust) {
    // Kind and reference match addButtonTop; the alignment alone pins the frame to the left by
    // changing its margin.
    return placeButton(name, z, press, release, withStart(0x10, start), adjust, {}, CRSprite::kAlignLeft, true).tag;
}

int CoreLayer::addButtonTopRight(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                                 bool start, eng::Rect adjust) {
    return placeButton(name, z, press, release, withStart(0x10, start), adjust, {}, CRSprite::kAlignRight, true).tag;
}

int CoreLayer::addButtonCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                               bool start, eng::Rect adjust, eng::Vec2 pos) {
    return placeButton(name, z, press, release, withStart(0x11, start), adjust, pos, CRSprite::kAlignCenter, true).tag;
}

int CoreLayer::addButtonBottom(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                               bool start, eng::Rect adjust) {
    return placeButton(name, z, press, release, withStart(0x12, start), adjust, {}, CRSprite::kAlignCenter, true).tag;
}

// Built without makePicture because the picture is an image file and not a sprite frame. The
// holder is attached first, so the returned tag finds a node even if the image fails to load.
int CoreLayer::addButtonWhole(SEL_CRButton press, SEL_CRButton release) {
    const int tag = m_nTag++;
    eng::Node* holder = makeHolder(CZEMGrp::ptMenuCenter);
    addChild(holder, -1, tag);
    CRSprite* button = CRSprite::create(kWholeImage);
    if (!button) {
        missing("image", kWholeImage);
        return tag;
    }
    button->setTarget(this, press, release, 0x13);
    eng::Rect adjust = kWholeAdjust;
    CZEMGrp::ccrRate(adjust);
    button->setAdjust(adjust);
    holder->addChild(button, 0, kTagPicture);
    registerButton(button);
    return tag;
}

int CoreLayer::addPictureCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                                float rotation, eng::Rect adjust) {
    Placed p = placeButton(name, z, press, release, 0x21, adjust, {}, CRSprite::kAlignCenter, false);
    if (p.button) {
        p.button->setPressRotation(rotation);
        p.button->noHit(kPictureGuard);
    }
    return p.tag;
}

int CoreLayer::addImageCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                              eng::Rect adjust) {
    return placeButton(name, z, press, release, 0x61, adjust, {}, CRSprite::kAlignCenter, true).tag;
}

int CoreLayer::addImageTop(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                           eng::Rect adjust) {
    return placeButton(name, z, press, release, 0x60, adjust, {}, CRSprite::kAlignCenter, true).tag;
}

int CoreLayer::addPressCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release) {
    return placeButton(name, z, press, release, 0x51, {}, {}, CRSprite::kAlignCenter, false).tag;
}

int CoreLayer::addSliderCenter(const std::string& name, int z, SEL_CRButton press, SEL_CRButton release,
                               eng::Rect adjust) {
    return placeButton(name, z, press, release, 0x31, adjust, {}, CRSprite::kAlignCenter, false).tag;
}
