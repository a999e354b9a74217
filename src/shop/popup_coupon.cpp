/*
 * Takes a coupon code from the player and sends it for redemption, and separately shows what was
 * received. In the entry popup the edit box's return event copies the text to m_code; OK has
 * judge() check and upper-case it, and the characters alone decide which of the two Firebase
 * checks is called, after which the popup removes itself. The reward popup pauses the music while
 * it lives and turns each usable pair of kind and amount into a row of icon and text.
 */
#include "shop/popup_coupon.h"

#include <cstdio>

#include "app/core/plist_registry.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "online/firebase_manager.h"
#include "platform/engine/label.h"
#include "platform/engine/scale9_sprite.h"
#include "platform/engine/sprite.h"
#include "ui/cr_sprite.h"
#include "ui/popup_box.h"

namespace {

constexpr const char* kPopupSheet = "ihd/41_popup";
constexpr const char* kCouponSheet = "ihd/53_coupon";
constexpr const char* kOpenSheets[] = {"ihd/41_popup", "ihd/55_material", "ihd/91_oper_face", "ihd/94_planeicon"};
constexpr int kCodeChars = 16;
constexpr int kBoxZ = 301, kTitleZ = 401, kNumberZ = 402, kOkZ = 403, kCloseZ = 501, kCentreOkZ = 401;
constexpr int kPopStyle = 4;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr float kWaitSeconds = 15;
constexpr LabelAlign kCentred = 5;
constexpr int kEnterText = 63;   // "Please enter the coupon number."
constexpr int kUsedText = 66;    // "Coupon used.\nReward has been sent to the Mailbox."
constexpr int kGradeText = 106;  // + id / 1000: "Grade B %s" ..
constexpr int kGainedText = 160; // "Gained x%d!"
constexpr int kKindOperator = 99, kKindPlane = 100;

// Several means that every character is a hex digit; Whole means that at least one accepted
// character is not, be it a letter past F, a space, an exclamation mark or a hyphen.
enum class CodeKind { Refused, Several, Whole };

// Walks the code, upper-casing each accepted character in place.
CodeKind judge(std::string& code) {
    if (code.empty()) return CodeKind::Refused;
    // One non-hex character settles the kind: "12ab" becomes "12AB" and Several, "summer" becomes
    // "SUMMER" and Whole, and "12_ab" is Refused at the underscore.
    bool whole = false;
    for (char& c : code) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!hex) {
            if (!(letter || c == ' ' || c == '!' || c == '-')) return CodeKind::Refused;
            whole = true;
        }
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return whole ? CodeKind::Whole : CodeKind::Several;
}

// Replaces the first %s only, the 2 being its length; a format without one comes back unchanged
// and a null one as an empty string.
std::string filled(const char* format, const std::string& with) {
    std::string f(format ? format : "");
    const std::size_t at = f.find("%s");
    if (at == std::string::npos) return f;
    return f.substr(0, at) + with + f.substr(at + 2);
}

}  // namespace

// ---- The entry ----

PopupCoupon::~PopupCoupon() {
    // The flag is set after both sheets are loaded, so a popup destroyed before its transition
    // ended has nothing to release.
    if (!m_sheetsLoaded) return;
    unloadPList(kPopupSheet);
    unloadPList(kCouponSheet);
}

bool PopupCoupon::init() { return MenuLayer::init(kId, false); }

void PopupCoupon::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_sheetsLoaded) return;
    scalePopup();
    // The sheets come before initCoupon(), whose sprites are made from their frames. The flag set
    // after them also stops a second build when the layer enters again.
    loadPList(kPopupSheet);
    loadPList(kCouponSheet);
    m_sheetsLoaded = true;
    initCoupon();
    addButtonCenter("popup_btn_close_s", kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    Popping(kPopStyle, true);
    addFilm(0, kFilmOpacity, 0);
}

void PopupCoupon::initCoupon() {
    // Touches outside the box do nothing.
    addButtonWhole(nullptr, nullptr);
    m_boxTag = addSpriteCenter("popup_box_s", kBoxZ);
    m_textTag = addLabelCenter(MessageText[kEnterText], 28, m_boxTag, kCentred, {}, {460, 286}, kCentred);
    addSpriteCenter("coupon_txt_title", kTitleZ);
    m_numberTag = addSpriteCenter("coupon_box_number", kNumberZ);
    m_editBox = eng::EditBox::create({470, 50}, eng::Scale9Sprite::create());
    m_editBox->setFontColor(eng::Color4B::WHITE);
    m_editBox->setMaxLength(kCodeChars);
    m_editBox->setInputMode(eng::EditBox::InputMode(6));
    m_editBox->setInputFlag(eng::EditBox::InputFlag(5));
    m_editBox->setReturnType(eng::EditBox::ReturnType(1));
    // Makes the popup the box's delegate, which is how editBoxReturn() gets called.
    m_editBox->setDelegate(this);
    m_editBox->setText("");
    // Inside the number sprite the field sits at half the sprite's size, so a width of 480 puts it
    // at x 240; without the sprite it is added to the popup itself.
    if (eng::Node* number = getChildByTag(m_numberTag)) {
        const eng::Size size = number->getContentSize();
        m_editBox->setPosition({size.width / 2, size.height / 2});
        number->addChild(m_editBox);
    } else {
        addChild(m_editBox, kNumberZ);
    }
    addButtonCenter("coupon_btn_ok", kOkZ, nullptr, crButton(&PopupCoupon::onCouponOk_B));
}

void PopupCoupon::editBoxReturn(eng::EditBox* editBox) {
    // OK judges this copy and not the field, so the code it sees is the text as of the last return
    // event.
    if (editBox) m_code = editBox->getText();
}

void PopupCoupon::onCouponOk_B(CRSprite*) {
    // judge() takes m_code by reference, so the upper-cased form is what gets sent.
    const CodeKind kind = judge(m_code);
    if (kind == CodeKind::Refused) {
        // The entry stays open under the message, so the player can correct the code.
        MenuLayer::addPopup(PopupBox::create(kBoxBadCode, 0), MenuLayer::kIdBox);
        return;
    }
    onCouponReward(kind == CodeKind::Whole);
}

void PopupCoupon::onCouponReward(bool whole) {
    // The removals at the end may drop the popup's last reference; this one keeps it valid through
    // both calls.
    eng::RefPtr<PopupCoupon> self(this);
    // The wait goes up before the request is made; PopupCouponOpen::init() calls networkOff() when
    // the reward is shown.
    MenuLayer::networkDelay(kWaitSeconds, false);
    if (m_editBox) m_editBox->closeKeyboard();
    if (whole) {
        FirebaseManager::In()->checkWholeCoupon(m_code);
    } else {
        FirebaseManager::In()->checkSeveralCoupon(m_code);
    }
    removePopup();
    removeFromParent();
}

// ---- The reward ----

PopupCouponOpen* PopupCouponOpen::create(int* kinds, int* amounts, int mails) {
    return eng::createAutoreleased<PopupCouponOpen>(kinds, amounts, mails);
}

PopupCouponOpen::~PopupCouponOpen() {
    MusicResumeNew();
    for (const char* sheet : kOpenSheets) unloadPList(sheet);
}

bool PopupCouponOpen::init(int* kinds, int* amounts, int mails) {
    if (!MenuLayer::init(kId, false)) return false;
    networkOff();
    MusicPauseNew();
    for (const char* sheet : kOpenSheets) loadPList(sheet);
    // Just the pointers are kept, and they are read after the enter transition, so both arrays,
    // three entries each, must stay valid until then.
    m_kinds = kinds;
    m_amounts = amounts;
    m_mails = mails;
    return true;
}

void PopupCouponOpen::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_built) return;
    m_built = true;
    scalePopup();
    initCouponBoxOpen();
    Popping(kPopStyle, true);
    addFilm(0, kFilmOpacity, 0);
}

void PopupCouponOpen::initCouponBoxOpen() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    const int box = addSpriteCenter("popup_box_s", kBoxZ);
    addLabelCenter(MessageText[kUsedText], 28, box, kCentred, {0, 100}, {}, kCentred);
    m_rowsTag = addNodeCenter(kBoxZ + 1, {});
    int r = 0;
    // r counts the drawn rows, so skipped pairs leave no gap: rows sit at y 20, -40 and -100, and
    // if the first pair has amount 0 the second moves up to 20. A null array gives a popup without
    // rows.
    for (int i = 0; i < 3 && m_kinds && m_amounts; ++i) {
        if (m_kinds[i] < 0 || m_amounts[i] <= 0) continue;
        addRow(m_kinds[i], m_amounts[i], 20.0f - 60.0f * float(r));
        ++r;
    }
    addButtonCenter("popup_btn_center_s", kCentreOkZ, crButton(&MenuLayer::onClose_B),
                    crButton(&MenuLayer::onClose_P));
}

void PopupCouponOpen::addRow(int kind, int amount, float y) {
    eng::Node* holder = rows();
    if (!holder) return;
    std::string icon;
    float height = 0;
    std::string text;
    // For planes and operators the amount is an id, not a count, and picks both picture and name.
    // An id without data leaves the name empty.
    if (kind == kKindPlane) {
        icon = strKind("deck_icon_pname_00", amount);
        height = 86;
        if (const PlaneData* plane = fPlaneInfoToData(amount)) text = TableText[plane->name];
    } else if (kind == kKindOperator) {
        icon = strKind("oper_face00", hOperatorFaceForId(amount));
        height = 56;
        std::string name;
        if (const OperatorData* op = fOperatorInfoToData(amount)) name = TableText[op->name];
        // The thousands of the id select the grade text: id 2005 gives 106 + 2 = 108. An index
        // outside the table gives an empty text.
        const int grade = kGradeText + amount / 1000;
        text = filled(grade >= 0 && grade < kMessageTexts ? MessageText[grade] : "", " " + name);
    } else {
        char name[16];
        // Kind 1 asks for item_01. height stays 0 in this branch, so the icon keeps its own size.
        std::snprintf(name, sizeof name, "item_%02d", kind);
        icon = name;
        char gained[64];
        std::snprintf(gained, sizeof gained, MessageText[kGainedText], amount);
        text = gained;
    }
    // If no sprite comes back, the row still gets its text.
    if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(icon)) {
        const float h = sprite->getContentSize().height;
        // Brings pictures of differing sizes to one height: a plane icon 172 tall is scaled by 86
        // / 172 = 0.5. Testing h avoids a division by zero.
        if (height > 0 && h > 0) sprite->setScale(height / h);
        sprite->setPosition({-80, y});
        holder->addChild(sprite);
    }
    eng::Label* label = eng::Label::createWithSystemFont(text, "", 20);
    // Anchored at the left middle, so the texts of the rows begin at the same x and stand level
    // with their icons.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({-30, y});
    holder->addChild(label);
}
