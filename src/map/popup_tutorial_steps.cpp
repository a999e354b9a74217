// The pieces of a tutorial step: the screens' own hooks before it, the line
// of narration with its portrait, the blinking focus frame and the hand the
// player must tap.
#include <cmath>

#include "app/rules/tutorial_data.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/popup_deck_development.h"
#include "hangar/popup_deck_operator.h"
#include "hangar/popup_deck_remodeling_decomposition.h"
#include "hangar/popup_gacha.h"
#include "hangar/popup_operator_up.h"
#include "map/menu_map.h"
#include "map/menu_map_deck.h"
#include "map/menu_map_ui.h"
#include "map/popup_ready2.h"
#include "map/popup_tutorial.h"
#include "platform/base/log.h"
#include "platform/engine/scale9_sprite.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/skeleton.h"
#include "play/main_inplay.h"
#include "play/video/czemgrp.h"
#include "shop/popup_stroke.h"
#include "ui/host.h"

namespace {

constexpr const char* kFlickerKey = "_EffectFlicker__";
constexpr float kFlickerDelay = 0.5f;
constexpr std::uint8_t kFilmOpacity = 124;
// The hand's -1 puts it below the frame and the other pieces, which have 0 or more; touches find
// it through the button list, not the drawing order.
constexpr int kZFilm = 1, kZBox = 311, kZText = 312, kZIcon = 312, kZPortrait = 313, kZNext = 313, kZPlate = 401,
              kZName = 402, kZHand = -1;
const eng::Vec2 kPortraitAt(-140, -173);
const eng::Vec2 kTextAt(-255, 0);
const eng::Size kTextArea(510, 180);
constexpr float kTextSize = 26, kIconTextSize = 22;
const eng::Vec2 kIconTextAt(0, 80);
constexpr int kPilots = 6;
// The sister title's six pilots, in icon order.
constexpr int kPilotNames[kPilots] = {16, 19, 18, 20, 17, 21};
const eng::Rect kHandArea(-100, -50, 200, 100);
constexpr int kHandKind = 0x13;  // a scale button referenced to its holder
const eng::Vec2 kWorldHand(208, 241);  // stage index 0's mark in the map's content

// A missing table, a number outside 0 to kTableTexts - 1 and a null entry all give an empty line,
// so callers need no check.
const char* tableText(int n) { return TableText && n >= 0 && n < kTableTexts && TableText[n] ? TableText[n] : ""; }

bool at(int chapter, int step, int c, int s) { return chapter == c && step == s; }

// On the map position is the frame's middle, measured from the menu centre; in play it is one
// corner, and size leads to the opposite one.
struct Focus {
    int chapter, step;
    eng::Vec2 position;
    eng::Size size;
};
constexpr Focus kFocus[] = {
    {2, 4, {0, 178}, {650, 230}},    {2, 6, {0, 21}, {650, 150}},     {2, 8, {0, -143}, {650, 232}},
    {2, 10, {0, -265}, {410, 72}},   {3, 2, {-5, 890}, {647, 135}},   {3, 4, {495, 710}, {155, 205}},
    {3, 8, {0, 105}, {120, 120}},    {3, 10, {0, 210}, {120, 120}},   {3, 13, {138, 673}, {110, 80}},
    {3, 18, {0, -107}, {555, 165}},  {11, 20, {0, -105}, {540, 40}},
};

// Canvas points (y down) of the hands, by the count of select rows before the row.
constexpr eng::Vec2 kHands[] = {
    {191, 960}, {0, 0},     {316, 875}, {601, 120}, {319, 902}, {521, 840}, {471, 675}, {321, 820}, {556, 225},
    {551, 505}, {516, 380}, {436, 820}, {556, 225}, {436, 820}, {456, 495}, {601, 120}, {316, 960}, {556, 680},
    {486, 840}, {486, 840}, {486, 840}, {486, 840}, {576, 170}, {601, 120}, {316, 960}, {166, 230}, {486, 840},
    {486, 840}, {486, 840}, {486, 840}, {606, 120}, {81, 960},  {486, 840}, {486, 840}, {486, 840}, {486, 840},
};
constexpr int kHandCount = int(sizeof kHands / sizeof kHands[0]);
// The entries go by the order of the select rows in the whole table, not by chapter and step. A
// select row added or taken out shifts the index of all later ones, so this list must change at
// the same place.
static_assert(kHandCount == 36);

// A screen over the running map by its tag and class: a direct child, else on the stack.
template <class T>
T* mapScreen(int tag) {
    auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer());
    if (!map) return nullptr;
    if (auto* child = dynamic_cast<T*>(map->getChildByTag(tag))) return child;
    // A popup with the tag but another class is passed over, and the search goes on below it.
    for (auto it = MenuLayer::popupArray.rbegin(); it != MenuLayer::popupArray.rend(); ++it)
        if ((*it)->getTag() == tag)
            if (auto* screen = dynamic_cast<T*>(it->get())) return screen;
    return nullptr;
}

// The screens' own preparations before a step shows.
void preStep(int c, int s) {
    // Each hook runs if its screen is open and is skipped otherwise; the step is shown either way.
    if (at(c, s, 5, 5)) {
        if (auto* p = mapScreen<PopupGacha>(PopupGacha::kId)) p->tutorialUiChange();
    } else if (at(c, s, 6, 6)) {
        if (auto* p = mapScreen<PopupOperatorUp>(PopupOperatorUp::kId)) p->tutorialUiChange();
    } else if (at(c, s, 8, 4)) {
        if (auto* p = mapScreen<MenuMapUi>(MenuMap::kTagUi)) p->setTutoArrow();
    } else if (at(c, s, 9, 1)) {
        if (auto* p = mapScreen<MenuMapDeck>(MenuMap::kTagDeck)) p->showTutoDevBtn();
    } else if (at(c, s, 10, 4)) {
        if (auto* p = mapScreen<PopupDeckDevelopment>(PopupDeckDevelopment::kId)) p->tutorialUiChange();
    } else if (at(c, s, 10, 7) || at(c, s, 11, 14)) {
        if (auto* p = mapScreen<PopupDeckOperator>(PopupDeckOperator::kId)) p->tutorialUiChange();
    } else if (at(c, s, 11, 11)) {
        if (auto* p = mapScreen<PopupDeckRemodelingDecomposition>(PopupDeckRemodelingDecomposition::kId))
            p->tutorialUiChange();
    } else if (at(c, s, 14, 4) || at(c, s, 14, 7)) {
        if (auto* p = mapScreen<PopupReady2>(PopupReady2::kId)) p->setArrow(s == 4 ? 0 : 1);
    } else if (at(c, s, 16, 1)) {
        if (auto* p = mapScreen<PopupStroke>(PopupStroke::kLayerId)) p->setArrow();
    }
}

}  // namespace

void PopupTutorial::initTutorial() {
    CRSprite::m_scaleBigger = 1;
    // Must match the choice of sheet in onEnterTransitionDidFinish: 9 for chapter 17, 15 for the
    // rest.
    const bool second = m_nChapter == 17;
    m_nPortraitTag = addSpriteCenter(strKind("unit_card00", second ? 9 : 15), kZPortrait);
    changePosition(m_nPortraitTag, kPortraitAt);
    m_nNamePlateTag = addSpriteCenter("tuto_bg_name", kZPlate);
    m_nNameTag = addSpriteCenter(second ? "tuto_txt_img_sho" : "tuto_txt_img_name", kZName);
    m_nTextBoxTag = addSpriteCenter("tuto_textbox", kZText);
    m_nNextTag = addSpriteCenter("tuto_icon_next", kZNext);
    m_nTextLabel = 0;
    if (CRSprite* box = getButton(m_nTextBoxTag)) {
        m_nTextLabel = addLabelCenter("", kTextSize, box, 5, 1, kTextAt, kTextArea);
        changeLabelVisible(box, m_nTextLabel, false);
    }
    setPieces(false, true);
    changeVisible(m_nNextTag, false);
}

// on sets the portrait, name plate and name in one go; withName decides whether the text box
// follows too.
void PopupTutorial::setPieces(bool on, bool withName) {
    changeVisible(m_nPortraitTag, on);
    changeVisible(m_nNamePlateTag, on);
    changeVisible(m_nNameTag, on);
    if (withName) changeVisible(m_nTextBoxTag, on);
}

bool PopupTutorial::closeWithoutRow() {
    if (row()) return false;
    platform::log(platform::LogLevel::Warn, "PopupTutorial", "no row %d %d: the overlay closes", m_nChapter, m_nStep);
    // Next finds no row either, so it closes the overlay without saving a step. Callers must stop
    // on true.
    Next();
    return true;
}

void PopupTutorial::checkStep() {
    // Next may remove the overlay inside closeWithoutRow, and this reference keeps the members
    // valid until the return.
    eng::RefPtr<PopupTutorial> self(this);
    if (closeWithoutRow()) return;
    preStep(m_nChapter, m_nStep);
    unVisibleEffect();
    const TutorialRow* r = row();
    if (!r) return;
    switch (r->kind) {
        case kKindEmphasis: setEmphasis(); break;
        case kKindSelect: setSelect(); break;
        case kKindScript: setScript(r->text); break;
        default: platform::log(platform::LogLevel::Warn, "PopupTutorial", "row %d %d of kind %d", m_nChapter, m_nStep, r->kind);
    }
}

void PopupTutorial::unVisibleEffect() {
    // Clears what the previous step left. m_nStep is already the new step, so a test below names
    // the step that ends an illustration: the box of 15/2 goes at 15/3, that of 17/3 at 17/4 and
    // that of 17/6 at 17/8.
    removeFilm();
    setPieces(false, true);
    if (m_nNextTag) {
        // Removed, not hidden: setScript makes a new icon, with its own flicker, for each line.
        removeChildByTag(m_nNextTag);
        m_nNextTag = 0;
    }
    changeLabelVisible(getButton(m_nTextBoxTag), m_nTextLabel, false);
    // The hand is hidden here and stays among the buttons until setSelect replaces it;
    // onTouchBegan passes over it while it is hidden.
    if (m_nHandTag) changeVisible(m_nHandTag, false);
    removeChildByTag(kTagFocus);
    const int c = m_nChapter, s = m_nStep;
    if (at(c, s, 10, 16)) {
        changeVisible(m_nBoxTag, false);
        // The six icons are found by counting up from the first one's tag, so 0, no icons, must
        // stop the loop.
        for (int i = 0; m_nIconTag && i < kPilots; ++i) changeVisible(m_nIconTag + i, false);
    }
    if (at(c, s, 17, 4) || at(c, s, 17, 8) || at(c, s, 15, 3)) changeVisible(m_nBoxTag, false);
}

void PopupTutorial::addIllustrationBox() {
    // Chapter 17 shows two boxes, at steps 3 and 6; the first is just hidden at 4 and would stay
    // behind without this.
    if (m_nBoxTag) removeChildByTag(m_nBoxTag);
    m_nBoxTag = addSpriteCenter("tuto_box_s", kZBox);
}

void PopupTutorial::setScript(int textId) {
    addFilm(0, kFilmOpacity, kZFilm);
    setPieces(true, true);
    m_nNextTag = addSpriteCenter("tuto_icon_next", kZNext);
    callEffectFlicker(getChildByTag(m_nNextTag));
    // A number outside the table (a line not written yet) shows an empty line.
    changeLabelString(getButton(m_nTextBoxTag), m_nTextLabel, tableText(textId));
    changeLabelVisible(getButton(m_nTextBoxTag), m_nTextLabel, true);

    const int c = m_nChapter, s = m_nStep;
    const char* animJson = nullptr;
    const char* animation = nullptr;
    if (at(c, s, 10, 14)) {
        addIllustrationBox();
        for (int i = 0; i < kPilots; ++i) {
            const int tag = addSpriteCenter(strKind("tuto_mdk_00", i), kZIcon);
            // Only the first tag is kept; unVisibleEffect adds 0 to 5 to it, so nothing made in
            // this loop may take a tag of the overlay between two icons.
            if (i == 0) m_nIconTag = tag;
            if (CRSprite* icon = getButton(tag)) {
                const int label = addLabelCenter(tableText(kPilotNames[i]), kIconTextSize, icon, 5, 5, kIconTextAt, {});
                if (i == 0) m_nIconLabel = label;
            }
        }
    } else if (at(c, s, 15, 2)) {
        animJson = "anim/tuto_ani";
        animation = "MordaskSkill";
    } else if (at(c, s, 17, 3)) {
        animJson = "anim/tu_ani";
        animation = "a03";
    } else if (at(c, s, 17, 6)) {
        animJson = "anim/tuto_ani";
        animation = "Bonus";
    } else if (!at(c, s, 10, 15) && !at(c, s, 17, 7)) {
        // Steps 10/15 and 17/7 carry on with the picture of the step before, so they go past this
        // return just to hide the narrator.
        return;
    }
    if (animJson) {
        addIllustrationBox();
        const std::string base(animJson);
        eng::Node* box = getChildByTag(m_nBoxTag);
        eng::SkeletonAnimation* anim = eng::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", 1);
        if (box && anim) {
            anim->setAnimation(0, animation, true);
            box->addChild(anim, 1);
        }
    }
    // The illustration takes the narrator's place; the text box stays.
    setPieces(false, false);
}

void PopupTutorial::setEmphasis() {
    for (const Focus& f : kFocus) {
        if (at(m_nChapter, m_nStep, f.chapter, f.step)) {
            addTutorialFocus(f.position, f.size);
            return;
        }
    }
    addTutorialFocus(eng::Vec2::ZERO, eng::Size::ZERO);
}

void PopupTutorial::addTutorialFocus(eng::Vec2 position, eng::Size size) {
    removeChildByTag(kTagFocus);
    // The inner 4 by 4 square is what stretches, so the corners keep their shape at any size.
    eng::Scale9Sprite* frame = eng::Scale9Sprite::createWithSpriteFrameName("tuto_focus", eng::Rect(30, 30, 4, 4));
    if (!frame) {
        platform::log(platform::LogLevel::Warn, "PopupTutorial", "no frame tuto_focus");
        return;
    }
    addChild(frame, 0, kTagFocus);
    frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    MenuLayer* running = getLayer();
    eng::Node* hud = isMainLayer(running) ? running->getChildByTag(MainInplay::kTag) : nullptr;
    if (hud) {
        // Corners on the play field, through the HUD's space to the overlay's.
        const eng::Vec2 a(CZEMGrp::ptPlayMargin.x * CZEMGrp::fGameInvScaleX + position.x,
                          CZEMGrp::ptPlayMargin.y * CZEMGrp::fGameInvScaleY + position.y);
        // For 3/8, position (0, 105) and size 120 by 120, a is the margin plus (0, 105) and b the
        // margin plus (120, 225), which puts the middle at the margin plus (60, 165) on the play
        // field.
        const eng::Vec2 b(a.x + size.width, a.y + size.height);
        const eng::Vec2 pa = convertToNodeSpace(hud->convertToWorldSpace(a));
        const eng::Vec2 pb = convertToNodeSpace(hud->convertToWorldSpace(b));
        // Two corners are converted rather than the size, so the HUD's scale is included; fabs
        // covers a direction that turns round on the way.
        frame->setPreferredSize(eng::Size(std::fabs(pb.x - pa.x), std::fabs(pb.y - pa.y)));
        frame->setPosition(eng::Vec2((pa.x + pb.x) / 2, (pa.y + pb.y) / 2));
    } else {
        frame->setPreferredSize(size);
        frame->setPosition(CZEMGrp::ptMenuCenter + position);
    }
    unschedule(kFlickerKey);
    // The frame is looked up by tag when the timer fires, so no pointer to a frame already
    // replaced is kept.
    scheduleOnce([this](float) { callEffectFlicker(getChildByTag(kTagFocus)); }, kFlickerDelay, kFlickerKey);
}

int PopupTutorial::getCountHand() const {
    const PopupTutorialDataManager* keeper = PopupTutorialDataManager::In();
    const TutorialRow* current = keeper->getTutorialData(m_nChapter, m_nStep);
    if (!current) return 0;
    // The table's first row: every chapter starts at step 1, so it is the
    // lowest of the chapters' first rows.
    const TutorialRow* first = current;
    // The rows lie in one array, so addresses can be compared and the lowest first row is the
    // table's start.
    for (int c = 0; c < 128; ++c)
        if (const TutorialRow* r = keeper->getTutorialData(c, 1); r && r < first) first = r;
    int n = 0;
    // Kinds 3, 2, 3, 2 with the current row last give 1: the current row itself is not counted. A
    // negative chapter marks the table's end.
    for (const TutorialRow* r = first; r != current && r->chapter >= 0; ++r)
        if (r->kind == kKindSelect) ++n;
    return n;
}

void PopupTutorial::setSelect() {
    const int n = getCountHand();
    if (m_nHandTag) {
        removeButton(m_nHandTag);
        m_nHandTag = 0;
    }
    const int c = m_nChapter, s = m_nStep;
    if (at(c, s, 2, 2)) {
        auto* map = dynamic_cast<MenuMap*>(getLayer());
        CoreLayer* content = map ? map->mapContent() : nullptr;
        eng::ScrollView* view = content ? content->getOwnerScrollView() : nullptr;
        if (!view) return;
        // The scroll offset is added, so the hand stands on the mark wherever the map has been
        // scrolled.
        m_nHandTag = addButtonWorldHand(view->convertToWorldSpace(view->getContentOffset() + kWorldHand));
        return;
    }
    if (n < 0 || n >= kHandCount) return;
    // These four are placed from ptMenuBottom; the same canvas point would land elsewhere from the
    // centre wherever the two anchors are not 512 apart.
    if (at(c, s, 2, 1) || at(c, s, 11, 4) || at(c, s, 18, 5) || at(c, s, 19, 2))
        m_nHandTag = addButtonBottomHand(kHands[n]);
    else
        m_nHandTag = addButtonCenterHand(kHands[n]);
}

int PopupTutorial::addButtonCenterHand(eng::Vec2 point) {
    // The canvas has its middle at (320, 512) and y down, so y is turned: (316, 875) becomes (-4,
    // -363) from the menu centre.
    return addHand(CZEMGrp::ptMenuCenter + eng::Vec2(point.x - 320, 512 - point.y));
}

int PopupTutorial::addButtonBottomHand(eng::Vec2 point) {
    // Here y counts up from the canvas bottom, 1024: (191, 960) becomes (-129, 64).
    return addHand(CZEMGrp::ptMenuBottom + eng::Vec2(point.x - 320, 1024 - point.y));
}

int PopupTutorial::addButtonWorldHand(eng::Vec2 point) { return addHand(convertToNodeSpace(point)); }

int PopupTutorial::addHand(eng::Vec2 point) {
    // The tag belongs to the holder, so handPoint and the touch methods take the hand's place from
    // it, while the button sits inside as its picture.
    const int tag = m_nTag++;
    eng::Node* hand = makeHolder(point);
    addChild(hand, kZHand, tag);
    if (CRSprite* button = CRSprite::create("ihd/whole.png")) {
        // No handlers: the overlay's own touch methods act for this button.
        button->setTarget(this, nullptr, nullptr, kHandKind);
        button->setAdjust(kHandArea);
        hand->addChild(button, 0, kTagPicture);
        registerButton(button);
    } else {
        platform::log(platform::LogLevel::Warn, "PopupTutorial", "no image ihd/whole.png");
    }
    if (eng::SkeletonAnimation* finger =
            eng::SkeletonAnimation::createWithJsonFile("anim/finger_move.json", "anim/finger_move.atlas", 1)) {
        finger->setAnimation(0, "finger_move", true);
        hand->addChild(finger, 1);
    }
    return tag;
}
