/*
 * Edits the player's name in place in the score record and sends it with the area's score. The
 * area is fixed in init from the stage just played, and the widgets are built after the enter
 * transition. A key writes through putChar at the cursor and then moves the cursor on; a tapped
 * frame moves it directly. The name's bytes therefore change with each key, while a chosen country
 * waits in m_nCountry until onSend stores it, sends the score, saves the record and closes the
 * popup.
 */
#include "infinite/popup_ranking_input.h"

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/areas.h"
#include "app/rules/endless.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "infinite/country_field.h"
#include "infinite/popup_ranking_country.h"
#include "online/firebase_manager.h"
#include "save/save_manager.h"
#include "save/score_info.h"
#include "save/step_data.h"
#include "save/text_field.h"

namespace {
constexpr const char* kSheet = "ihd/19_resultrank";
constexpr int kBoardZ = 300, kPanelZ = 301, kFieldZ = 302, kKeyZ = 401, kCloseZ = 499;
constexpr LabelAlign kLeft = 0x1, kCentred = 0x5, kRight = 0x9;
constexpr float kFadeTime = 0.33f;
constexpr int kLastMove = 3;  // the cursor moves on from here at most

// Points into the score record itself, so a write through it changes the record at once. Null
// while there is no record.
std::uint8_t* nickBytes() {
    return scoreInfo ? reinterpret_cast<std::uint8_t*>(scoreInfo) + score_info::kNickByte : nullptr;
}
// The stage index just played: the first 16-bit field of the stage record, from 1.
int stagePlayed() { return stepI16(0) - 1; }
}  // namespace

PopupRankingInput::~PopupRankingInput() {
    if (m_bSheets) unloadPList(kSheet);
}

bool PopupRankingInput::init() {
    if (!MenuLayer::init(kId, false)) return false;
    m_nCursor = 0;
    m_nArea = hAreaInStage(stagePlayed());
    return true;
}

void PopupRankingInput::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    scalePopup();
    loadPList(kSheet);
    m_bSheets = true;
    initRankingInput();
    Popping(4, true);
    addFilm(0.24f, 124, 1);
}

void PopupRankingInput::initRankingInput() {
    addButtonWhole(nullptr, nullptr);
    addButtonCenter("result_btn_close", kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    const int board = addSpriteCenter("result_rank_board", kBoardZ);
    const std::string big = fontFile("rank_font_l");
    addLabelCenter("AREA", big, board, kRight, eng::Vec2(-20, 40), true);
    addLabelCenter(strFormat("%d", m_nArea), big, board, kLeft, eng::Vec2(0, 40), true);
    addLabelCenter(intToComma(hAreaUserScore(m_nArea)), big, board, kCentred, eng::Vec2(0, -20), true);
    addSpriteCenter("result_rank_box_middle", kPanelZ);

    m_nCountryTag = addButtonCenter("result_rank_box_country", kFieldZ, nullptr,
                                    crButton(&PopupRankingInput::onCountry));
    addSpriteCenter("result_rank_btn_scroll_on", kFieldZ + 1);
    const int index = hFindCountryNumber(scoreInfo ? scoreInfo[score_info::kCountry] : 0);
    // Needs m_nCountryTag from the button above, because setCountry draws into that field.
    setCountry(ranking::countryCodeWord(index), index);

    const std::uint8_t* nick = nickBytes();
    for (int i = 0; i < kFrames; ++i) {
        const int tag = addButtonCenter(strKind("result_rank_box_name_0", i), kFieldZ, nullptr,
                                        crButton(&PopupRankingInput::onFrame));
        // Only the first frame's tag is kept. frameTag adds i to it, so the frame buttons must get
        // consecutive tags in this order.
        if (i == 0) m_nFrame = tag;
        // A zero byte is shown as a blank, but the record keeps its zero until putChar writes
        // there.
        const char c = nick && nick[i] ? char(nick[i]) : ' ';
        m_aFrameLabel[i] = addLabelCenter(std::string(1, c), big, tag, kCentred, eng::Vec2(), true);
    }
    // Nothing has flickered yet, so -1 stands for no previous frame.
    flickerCursor(-1);

    addSpriteCenter("result_rank_box_btn", kPanelZ);
    m_nKey = ranking::addKeyboard(this, kKeyZ, crButton(&PopupRankingInput::onKeyBoard),
                                  crButton(&PopupRankingInput::onSend), crButton(&PopupRankingInput::onDelete));
}

// With an all-zero name and the cursor at 2, typing C stores blank, blank, C. Letters already
// standing before i are kept, since only zero bytes are replaced.
void PopupRankingInput::putChar(int i, char c) {
    std::uint8_t* nick = nickBytes();
    if (!nick || i < 0 || i >= kFrames) return;
    // A name never set holds zero bytes: the frames before i become blanks,
    // so that the name sent reaches the character written.
    for (int j = 0; j < i; ++j)
        if (nick[j] == 0) nick[j] = ' ';
    nick[i] = std::uint8_t(c);
    changeLabelString(frameTag(i), m_aFrameLabel[i], std::string(1, c));
}

void PopupRankingInput::flickerCursor(int previous) { ranking::flickerFrame(this, m_nFrame, previous, m_nCursor); }

void PopupRankingInput::onFrame(CRSprite* sprite) {
    const int i = pushButton(m_nFrame, sprite);
    if (i < 0 || i >= kFrames) return;
    const int previous = m_nCursor;
    // The cursor must change before flickerCursor, which reads the new position from m_nCursor and
    // gets only the old one as an argument.
    m_nCursor = i;
    flickerCursor(previous);
}

void PopupRankingInput::onKeyBoard(CRSprite* sprite) {
    const int k = pushButton(m_nKey, sprite);
    if (k < 0 || k >= ranking::kKeys) return;
    putChar(m_nCursor, ranking::kKeyNames[k][0]);
    // The cursor goes from 3 to 4 and then stays, so further keys overwrite the fifth frame.
    if (m_nCursor <= kLastMove) {
        const int previous = m_nCursor++;
        flickerCursor(previous);
    }
}

// Writes a blank rather than a zero and leaves the cursor where it is, so the characters after it
// stay part of the name.
void PopupRankingInput::onDelete(CRSprite*) { putChar(m_nCursor, ' '); }

void PopupRankingInput::onCountry(CRSprite*) {
    if (auto* picker = eng::createAutoreleased<PopupRankingCountry>()) childPopup(picker, PopupRankingCountry::kId);
}

void PopupRankingInput::prePopup(MenuLayer* popup) {
    if (dynamic_cast<PopupRankingCountry*>(popup)) return;
    Rapping(kFadeTime);
}

void PopupRankingInput::setCountry(int code, int index) {
    m_nCountry = code;
    ranking::drawCountryField(this, m_nCountryTag, code, index);
}

void PopupRankingInput::onSend(CRSprite*) {
    // Holds the popup until the method ends, since removeFromParent may release the last other
    // reference.
    eng::RefPtr<PopupRankingInput> self(this);
    // Stored before saveScoreInfo below, so that the saved record holds the country that was sent.
    if (scoreInfo) scoreInfo[score_info::kCountry] = m_nCountry;
    networkDelay(15, false);
    const std::uint8_t* nick = nickBytes();
    // Without a score record the name goes out as an empty text.
    const std::string name = nick ? textField(nick, score_info::kNickChars) : std::string();
    FirebaseManager::In()->writeAreasScore(stagePlayed(), hAreaUserScore(m_nArea), name.c_str(),
                                           ranking::countryText(m_nCountry).c_str(), true);
    SaveManager::In()->saveScoreInfo(1);
    removePopup();
    removeFromParent();
}
