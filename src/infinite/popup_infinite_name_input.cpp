/*
 * Edits the two leading characters of a name while the number after them is kept apart, untouched.
 * Key presses and deletes go through putChar, which keeps m_strBuffer and the two frame labels in
 * step at the cursor. The parent decides the rest: under the rank history a country field is
 * added, and under the sign-up form the characters are handed back to it on send. When the layer
 * is the Infinite Duel's menu, onSend also stores the whole name and has the views redrawn.
 */
#include "infinite/popup_infinite_name_input.h"

#include <cstring>

#include "app/core/plist_registry.h"
#include "app/rules/endless.h"
#include "app/rules/infinite_registration.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "infinite/country_field.h"
#include "infinite/menu_infinite.h"
#include "infinite/popup_infinite_login.h"
#include "infinite/popup_infinite_rank_history.h"
#include "infinite/popup_ranking_country.h"
#include "platform/engine/ref.h"

namespace {
constexpr const char* kSheet = "ihd/19_resultrank";
constexpr int kPanelZ = 301, kFieldZ = 302, kKeyZ = 401, kCloseZ = 499;
constexpr LabelAlign kCentred = 0x5;
constexpr char kBlank = '-';
}  // namespace

PopupInfiniteNameInput* PopupInfiniteNameInput::create(const char* name) {
    return eng::createAutoreleased<PopupInfiniteNameInput>(name);
}

PopupInfiniteNameInput::~PopupInfiniteNameInput() {
    if (m_bSheets) unloadPList(kSheet);
}

bool PopupInfiniteNameInput::init(const char* name) {
    if (!MenuLayer::init(kId, false)) return false;
    // "AB 57" is split into the buffer "AB" and the number "57", which starts at index 3 after the
    // blank. A null name counts as empty, and one of three characters or fewer has no number part.
    const std::string text = name ? name : "";
    // Starting from "--" keeps the buffer at exactly two characters: "A" becomes "A-". The frames
    // and putChar index it without a length check.
    m_strBuffer = "--";
    for (std::size_t i = 0; i < 2 && i < text.size(); ++i) m_strBuffer[i] = text[i];
    // The whole number part: it is the player's and never changes here.
    m_strNumber = text.size() > 3 ? text.substr(3) : std::string();
    m_nCursor = 0;
    // Stays as it is unless a country is picked, so sending without a pick stores the registered
    // country again.
    m_nCountry = registration::country();
    return true;
}

void PopupInfiniteNameInput::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    loadPList(kSheet);
    m_bSheets = true;
    initNameInput();
}

void PopupInfiniteNameInput::initNameInput() {
    // No handlers, so a tap beside the editor does not close it; the exit button does.
    addButtonWhole(nullptr, nullptr);
    addButtonCenter("infinite_rank_bt_exit", kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addSpriteCenter("result_rank_box_middle", kPanelZ);
    const std::string big = fontFile("rank_font_l");
    for (int i = 0; i < kFrames; ++i) {
        const int tag = addButtonCenter(strKind("infinite_rank_box_name_0", i), kFieldZ, nullptr,
                                        crButton(&PopupInfiniteNameInput::onFrame));
        // Only the first frame's tag is kept. frameTag(i) adds i to it, so the frames must get
        // consecutive tags.
        if (i == 0) m_nFrame = tag;
        m_aFrameLabel[i] = addLabelCenter(std::string(1, m_strBuffer[std::size_t(i)]), big, tag, kCentred, eng::Vec2(), true);
    }
    flickerCursor(-1);
    addSpriteCenter("result_rank_box_btn", kPanelZ);
    m_nKey = ranking::addKeyboard(this, kKeyZ, crButton(&PopupInfiniteNameInput::onKeyBoard),
                                  crButton(&PopupInfiniteNameInput::onSend), crButton(&PopupInfiniteNameInput::onDelete));
    // The parent has to be set by now, which holds because building waits for the enter
    // transition. Under another parent m_nCountryTag stays 0.
    if (dynamic_cast<PopupInfiniteRankHistory*>(getParent())) {
        m_nCountryTag = addButtonCenter("result_rank_box_country", kFieldZ, nullptr,
                                        crButton(&PopupInfiniteNameInput::onCountry));
        addSpriteCenter("result_rank_btn_scroll_on", kFieldZ + 1);
        const int index = hFindCountryNumber(registration::country());
        setCountry(ranking::countryCodeWord(index), index);
    }
    addFilm(0.24f, 124, 1);
    Popping(4, true);
}

void PopupInfiniteNameInput::flickerCursor(int previous) { ranking::flickerFrame(this, m_nFrame, previous, m_nCursor); }

void PopupInfiniteNameInput::putChar(char c) {
    m_strBuffer[std::size_t(m_nCursor)] = c;
    changeLabelString(frameTag(m_nCursor), m_aFrameLabel[m_nCursor], std::string(1, c));
}

void PopupInfiniteNameInput::onFrame(CRSprite* sprite) {
    const int i = pushButton(m_nFrame, sprite);
    // Anything but frame 0 or 1 is dropped before the cursor moves, so the cursor is always a
    // valid index for putChar.
    if (i < 0 || i >= kFrames) return;
    const int previous = m_nCursor;
    m_nCursor = i;
    flickerCursor(previous);
}

void PopupInfiniteNameInput::onKeyBoard(CRSprite* sprite) {
    const int k = pushButton(m_nKey, sprite);
    if (k < 0 || k >= ranking::kKeys) return;
    putChar(ranking::kKeyNames[k][0]);
    // The cursor moves on after the first character but stays on the second: typing A, B, C leaves
    // "AC".
    if (m_nCursor == 0) {
        m_nCursor = 1;
        flickerCursor(0);
    }
}

void PopupInfiniteNameInput::onDelete(CRSprite*) {
    // Deleting writes the placeholder and leaves the cursor where it is, so "AB" with the cursor
    // on the second frame becomes "A-".
    putChar(kBlank);
    flickerCursor(-1);
}

void PopupInfiniteNameInput::onCountry(CRSprite*) {
    if (auto* picker = eng::createAutoreleased<PopupRankingCountry>()) childPopup(picker, PopupRankingCountry::kId);
}

void PopupInfiniteNameInput::setCountry(int code, int index) {
    m_nCountry = code;
    ranking::drawCountryField(this, m_nCountryTag, code, index);
}

void PopupInfiniteNameInput::onSend(CRSprite*) {
    // Holds the editor through removePopup and removeFromParent, either of which may release it.
    eng::RefPtr<PopupInfiniteNameInput> self(this);
    if (auto* login = dynamic_cast<PopupInfiniteLogin*>(getParent())) login->setUserName(m_strBuffer);
    if (auto* hub = dynamic_cast<MenuInfinite*>(getLayer())) {
        // "AB" and "57" are joined to "AB 57" again, while the social flag and id are passed back
        // as registered. The store comes before the redraws, which read the registration.
        registration::store(m_strBuffer + " " + m_strNumber, m_nCountry, registration::withFacebook(),
                            registration::facebookId());
        hub->drawOwnerRankingInfo();
        if (auto* history = dynamic_cast<PopupInfiniteRankHistory*>(getParent())) history->changeUserInfo();
    }
    removePopup();
    removeFromParent();
}
