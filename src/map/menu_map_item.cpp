/*
 * Shows the player's materials and lucky boxes with their counts, and leads to selling the first
 * and opening the second. The layout is built once, after the first enter transition, and keeps
 * only the first tag of each row; later code reaches material i by adding to it, so the creation
 * order must not change. A press on an owned material opens the sell popup, and on a missing one
 * toggles a tooltip, of which one at most is kept. postPopup reads the counts again and redraws
 * them.
 */
#include "map/menu_map_item.h"

#include <algorithm>
#include <string>

#include "app/core/plist_registry.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/popup_lucky_box.h"
#include "map/menu_map.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "shop/popup_item_sell.h"
#include "ui/cr_sprite.h"

namespace {

const char* const kSheet = "ihd/16_item";
constexpr int kTipText = 135;    // what the lucky boxes give
constexpr int kOwnedText = 156;  // "Owned: %s"
constexpr float kFilmTime = 0.44f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kPostPopKind = 4;
constexpr int kFilmZ = 1, kBoxZ = 100, kMaterialBoxZ = 110, kButtonZ = 120, kGiftZ = 120,
              kGiftCountZ = 130, kHomeZ = 499, kToolTipZ = 501;
constexpr LabelAlign kCentred = 5;
constexpr float kTipSize = 16, kNameSize = 16, kDescSize = 14, kOwnedSize = 16;
const eng::Vec2 kTipAt(-100, 245), kCountAt(40, -40), kGiftCountAt(80, 55);
const eng::Size kTipBox(360, 130);
const eng::Vec2 kNameAt(-115, 55), kDescAt(-115, 15), kOwnedAt(-115, -40);
// The mirrored tooltip stands in this box instead of its own.
constexpr int kMirroredTip = 8;
// The lucky box's lights and its shake.
constexpr float kLight1Turn = 9, kLight2Turn = 11;
constexpr float kLift = 4, kLiftTime = 0.22f, kTurnTime = 0.11f, kShakeRate = 1.8f, kShakeWait = 1;

// A missing table, an index out of range and an empty slot all give "", so the labels can use the
// result without checking it.
const char* tableText(int n) { return TableText && n >= 0 && n < kTableTexts && TableText[n] ? TableText[n] : ""; }
const char* messageText(int n) {
    return MessageText && n >= 0 && n < kMessageTexts && MessageText[n] ? MessageText[n] : "";
}

eng::Label* blackLabel(const std::string& text, float size, eng::Vec2 at, eng::Size box = eng::Size::ZERO) {
    eng::Label* l = eng::Label::createWithSystemFont(text, "", size, box, eng::TextHAlignment::LEFT,
                                                     eng::TextVAlignment::CENTER);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(at);
    l->setTextColor(eng::Color4B::BLACK);
    return l;
}

eng::Sprite* frame(const char* name) { return eng::Sprite::createWithSpriteFrameName(name); }

// The angle is relative to the current one, so a sequence of turns must add up to zero to end
// upright.
eng::ActionInterval* turn(float angle) {
    return eng::EaseInOut::create(eng::RotateBy::create(kTurnTime, angle), kShakeRate);
}

}  // namespace

MenuMapItem::~MenuMapItem() {
    // The flag is set only after the sheet has been loaded, so a tab whose init failed early does
    // not release a sheet it never took.
    if (m_bSheet) unloadPList(kSheet);
}

bool MenuMapItem::init() {
    if (!MenuLayer::init(kId, true)) return false;
    initOn();
    checkOn(8);
    loadPList(kSheet);
    m_bSheet = true;
    return true;
}

// Null when the parent is not a MenuMap, so callers test the result.
MenuMap* MenuMapItem::map() const { return dynamic_cast<MenuMap*>(getParent()); }

void MenuMapItem::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // The gift tag doubles as the "already built" mark; entering the tab again keeps the existing
    // nodes.
    if (m_nGiftTag) return;  // built once
    MusicTitle();
    initItem();
    const int home = addButtonCenter("ui_btn_home", kHomeZ, nullptr, crButton(&MenuMapItem::onHome_P));
    changeEffectSoundNum(home, 0);
    MenuMap* m = map();
    Popping(m ? m->m_nPopKind : kPostPopKind, false);
    initOff();
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
}

void MenuMapItem::initItem() {
    addSpriteCenter("item_box_title", kBoxZ);
    m_nBoxTag = addSpriteCenter("item_box", kBoxZ);
    addSpriteCenter(strFormat("%s/item_txt_tilte", textFolderCode()), kBoxZ + 1);
    m_nDescLabel = addLabelCenter(messageText(kTipText), kTipSize, m_nBoxTag, kCentred, kTipAt, kTipBox, kCentred);

    // This setting is shared by all CRSprites, so it is put back to 1 once this tab's boxes and
    // buttons are made. An early return in between would leave it changed for other screens.
    CRSprite::m_scaleBigger = 1.01f;
    for (int k = 1; k <= kBoxes; ++k) {
        const int tag = addSpriteCenter(strKind("item_box_m01", k), kMaterialBoxZ);
        if (k == 1) m_nFirstBox = tag;
    }
    for (int i = 0; i < kMaterials; ++i) {
        const int tag =
            addButtonCenter(strKind("item_icon_m00", kFirstMaterialItem + i), kButtonZ, nullptr, crButton(&MenuMapItem::onItem_P));
        if (i == 0) m_nFirstButton = tag;
    }
    // Box 2 holds the first material's count; the labels' tags follow one another.
    for (int i = 0; i < kMaterials; ++i) {
        const int label = addLabelCenter(intToComma(fItemCountFast(kFirstMaterialItem + i)), fontFile("oper_level"),
                                         m_nFirstBox + 1 + i, kCentred, kCountAt);
        if (i == 0) m_nFirstCount = label;
    }
    for (int i = 0; i < kMaterials; ++i) showMaterial(i);

    m_nGiftTag = addButtonCenter("item_btn_luckybox", kGiftZ, nullptr, crButton(&MenuMapItem::onGift_P));
    // The count gets its own node above the button instead of being its child. It is placed at the
    // button's position below.
    m_nGiftCountTag = addNodeCenter(kGiftCountZ, eng::Vec2());
    if (eng::Node* button = getChildByTag(m_nGiftTag))
        if (eng::Node* node = getChildByTag(m_nGiftCountTag)) node->setPosition(button->getPosition());
    m_nGiftCountLabel =
        addLabelCenter(strFormat("x%d", fItemCountFast(kItemBoxes)), fontFile("daily_num"), m_nGiftCountTag, kCentred,
                       kGiftCountAt);
    if (eng::Label* l = getLabel(m_nGiftCountTag, m_nGiftCountLabel)) {
        l->setSystemFontSize(24);
        l->setTextColor(eng::Color4B::BLACK);
    }
    changeLabelColor(m_nGiftCountTag, m_nGiftCountLabel, eng::Color3B::BLACK);
    CRSprite::m_scaleBigger = 1;
    enableLuckybox(fItemCountFast(kItemBoxes) != 0);
}

// A material with none left turns grey but still answers presses, because that is how its tooltip
// is reached.
void MenuMapItem::showMaterial(int i) {
    const std::int32_t count = fItemCountFast(kFirstMaterialItem + i);
    if (count != 0)
        changeColorful(m_nFirstButton + i);
    else
        changeGrayscale(m_nFirstButton + i);
    changeLabelString(m_nFirstBox + 1 + i, m_nFirstCount + i, intToComma(count));
}

void MenuMapItem::enableLuckybox(bool on) {
    changeEnable(m_nGiftTag, on);
    CRSprite* button = getButton(m_nGiftTag);
    if (!button) return;
    // The button's pictures are rebuilt on each call: removing the old ones also ends their
    // endless actions and drops the grey shader. The loop relies on the light, box and caption
    // tags forming one unbroken range.
    for (int tag = kTagLight1; tag <= kTagCaption; ++tag)
        while (eng::Node* child = button->getChildByTag(tag)) button->removeChild(child, true);
    eng::Sprite* box = frame("+/item_spr_luckybox");
    eng::Sprite* caption = frame("+/item_txt_luckybox");
    // The tag doubles as the z order, so changing the tag values also changes which picture lies
    // on top.
    if (box) button->addChild(box, kTagBox, kTagBox);
    if (caption) button->addChild(caption, kTagCaption, kTagCaption);
    if (!on) {
        if (box) box->setShaderName(eng::kShaderGrey);
        if (caption) caption->setShaderName(eng::kShaderGrey);
        return;
    }
    if (eng::Sprite* light = frame("+/item_spr_light1")) {
        button->addChild(light, kTagLight1, kTagLight1);
        light->runAction(eng::RepeatForever::create(eng::RotateBy::create(kLight1Turn, 360)));
    }
    if (eng::Sprite* light = frame("+/item_spr_light2")) {
        button->addChild(light, kTagLight2, kTagLight2);
        light->runAction(eng::RepeatForever::create(eng::RotateBy::create(kLight2Turn, -360)));
    }
    if (!box) return;
    // The turns swing between -4 and 4 degrees and add up to 0 (-4 + 8 - 8 + 8 - 8 + 4), and the
    // lift of 4 is taken back, so the box does not creep. One round lasts 0.22 + 6 * 0.11 + 0.22 +
    // 1 = 2.1 s.
    box->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::EaseIn::create(eng::MoveBy::create(kLiftTime, eng::Vec2(0, kLift)), kShakeRate), turn(-4),
        eng::CallFunc::create([] { EffectPlayNew(kSoundShake, false); }), turn(8), turn(-8), turn(8), turn(-8),
        turn(4), eng::EaseIn::create(eng::MoveBy::create(kLiftTime, eng::Vec2(0, -kLift)), kShakeRate),
        eng::DelayTime::create(kShakeWait))));
}

// The sell and lucky box popups can change the counts, so the colours, numbers and the gift
// button's state are all derived again.
void MenuMapItem::postPopup() {
    for (int i = 0; i < kMaterials; ++i) showMaterial(i);
    enableLuckybox(fItemCountFast(kItemBoxes) != 0);
    changeLabelString(m_nGiftCountTag, m_nGiftCountLabel, strFormat("x%d", fItemCountFast(kItemBoxes)));
}

void MenuMapItem::onItem_P(CRSprite* button) {
    if (noInit()) return;
    const int i = pushButton(m_nFirstButton, button);
    if (i < 0 || i >= kMaterials) return;
    // Materials are numbered from 2 for the popup and the data lookup, so button 0 passes 2. With
    // none owned, the press shows the tooltip, switches it from another material, or closes it if
    // it is already this one's.
    if (fItemCountFast(kFirstMaterialItem + i) != 0)
        addPopup(PopupItemSell::create(i + 2), kZSell);
    else if (i != m_nToolTip)
        setToolTip(i);
    else
        removeToolTip();
}

void MenuMapItem::removeToolTip() {
    if (m_nToolTipTag)
        if (eng::Node* tip = getChildByTag(m_nToolTipTag)) {
            tip->stopAllActions();
            tip->removeAllChildren();
            tip->removeFromParent();
        }
    // Also runs when no tooltip is up. The index goes to -1 and not 0, because 0 is the first
    // material and its first press would be taken as a request to close.
    m_nToolTipTag = 0;
    m_nToolTip = -1;
}

void MenuMapItem::setToolTip(int i) {
    removeToolTip();
    if (i < 0 || i >= kMaterials) return;
    const PlaneMaterialData* material = fPlaneMaterialToData(i + 2);
    const bool mirrored = i == kMirroredTip;
    // Material i has its count in the box at offset i + 1, so the tooltip stands one box before
    // it. Material 8 uses offset 7 instead of 8, with the picture flipped.
    eng::Node* box = getChildByTag(m_nFirstBox + (mirrored ? kMirroredTip - 1 : i));
    const int tag = addNodeCenter(kToolTipZ, eng::Vec2());
    eng::Node* tip = getChildByTag(tag);
    if (!tip) return;
    if (box) tip->setPosition(box->getPosition());
    m_nToolTipTag = tag;
    m_nToolTip = i;

    eng::Size size;
    if (eng::Sprite* sprite = frame("item_tooltip")) {
        sprite->setFlippedX(mirrored);
        tip->addChild(sprite, 0);
        size = sprite->getContentSize();
    }
    const std::int32_t count = fItemCountFast(kFirstMaterialItem + i);
    tip->addChild(blackLabel(material ? tableText(material->name) : "", kNameSize, kNameAt), 1);
    // If the tooltip picture is missing, the size stays 0 by 0, and the max calls keep the text
    // box from becoming negative.
    tip->addChild(blackLabel(material ? tableText(material->description) : "", kDescSize, kDescAt,
                             eng::Size(std::max(0.0f, size.width - 20), std::max(0.0f, size.height - 10))),
                  1);
    tip->addChild(blackLabel(strFormat(messageText(kOwnedText), intToComma(count)), kOwnedSize, kOwnedAt), 1);
    // The node removes itself at the end; the tab forgets it first unless a newer one took its place.
    tip->runAction(eng::Sequence::create(eng::DelayTime::create(kToolTipHold), eng::FadeOut::create(kToolTipFade),
                                         eng::CallFunc::create([this, tag] {
                                             if (m_nToolTipTag != tag) return;
                                             m_nToolTipTag = 0;
                                             m_nToolTip = -1;
                                         }),
                                         eng::RemoveSelf::create()));
}

void MenuMapItem::onGift_P(CRSprite*) {
    // The count is read again at the press, so the popup does not open when no box is left.
    if (noInit() || fItemCountFast(kItemBoxes) == 0) return;
    EffectStopNew();
    addPopup(eng::createAutoreleased<PopupLuckyBoxOpen>(), kZLuckyBox);
}

void MenuMapItem::onHome_P(CRSprite*) {
    if (noInit()) return;
    if (MenuMap* m = map()) m->setOldViewSubLayer();
}
