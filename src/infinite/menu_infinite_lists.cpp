// The hub's ranking list and owner panel, and its operator and plane panels.
#include <cstring>

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "infinite/menu_infinite.h"
#include "online/firebase_manager.h"
#include "online/infinite_ranking.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "play/popup_pause.h"
#include "play/video/czemgrp.h"
#include "save/save_manager.h"
#include "save/score_info.h"
#include "save/text_field.h"

namespace {

// Extra letter spacing for the large and the small rank font, applied in addLabelListCenter().
constexpr float kRankKerningL = 5, kRankKerningS = 2;
constexpr float kAroundWait = 5;
constexpr float kOwnerY = -174;
constexpr int kListZ = 3, kPanelZ = 4;
constexpr int kTagOwnerPanel = 1000;
// The view is 285 + 286 = 571 wide, which is why updateRaking() centres its rows at x 285.5. Its
// height of 269 shows about seven rows of 38.
const eng::Vec2 kListFrom(-286, -58), kListTo(285, 211);
const eng::Vec2 kCardFrom(-285, -333), kCardTo(-15, -123), kPlaneFrom(17, -333), kPlaneTo(287, -148);

// Mode 1 gives the entries around the player, any other value the top list. The reference is to
// the store's own list, so each call sees its present content and callers must check indexes
// again.
const std::vector<std::unique_ptr<InfiniteRanking>>& listOf(int mode) {
    StoreManager* store = StoreManager::In();
    return mode == 1 ? store->currMyRanking : store->currTopRanking;
}

// The flag of a country code word, the unknown country's when its picture is missing.
eng::Sprite* flagSprite(std::int32_t code) {
    eng::Sprite* flag = eng::Sprite::create(strFlagPng(code));
    // This can be null as well when the fallback picture is missing; drawRankingLine() then leaves
    // the flag out.
    return flag ? flag : eng::Sprite::create(strFlagPng(0));
}

// One ranking line on node around x0 (the rank's x): rank, flag, name, score.
// The name is the label's text, never a format.
void drawRankingLine(eng::Node* node, eng::Vec2 at, std::int32_t rank, std::int32_t country,
                     const std::string& name, std::int32_t score) {
    // Offsets run from the rank's centre: flag at +70, left edge of the name at +120, right edge
    // of the score at +525. For a list row with x0 = -250 that is -250, -180, -130 and 275, which
    // on a row centred at 285.5 ends at 560.5, inside the 571 of the view.
    MenuInfinite::addLabelListCenter(PopupPause::rankText(rank), fontFile("rank_font_s"), node, 5, at, false, 1.0f);
    if (eng::Sprite* flag = flagSprite(country)) {
        flag->setPosition(at + eng::Vec2(70, 0));
        flag->setScale(0.7f);
        node->addChild(flag, 1, MenuInfinite::kTagOwnerFlag);
    }
    eng::Label* label = eng::Label::createWithSystemFont(name, fontBold(), calcFontSize(18));
    // Anchored at the left middle, so names of different lengths start in one column.
    label->setAnchorPoint(eng::Vec2(0, 0.5f));
    label->setPosition(at + eng::Vec2(120, 0));
    node->addChild(label, 1, MenuInfinite::kTagOwnerName);
    // Align 9 anchors the score at its right edge, so longer numbers grow to the left, towards the
    // name.
    MenuInfinite::addLabelListCenter(intToComma(score), fontFile("rank_font_l"), node, 9, at + eng::Vec2(525, 0),
                                     false, 0.6f);
}

// Packs up to four characters into one integer in memory order, with the unused bytes zero. "KR"
// becomes the bytes 'K', 'R', 0, 0. An empty text gives 0, the code flagSprite() uses for the
// unknown country. The text needs no terminator when it fills four bytes.
std::int32_t codeWord(const char* text) {
    std::int32_t code = 0;
    std::memcpy(&code, text, std::min<std::size_t>(strnlen(text, 4), sizeof code));
    return code;
}

// A canvas point (from the top-left, y down) at the visible centre of a frame.
eng::Vec2 canvasPointOf(const std::string& frame) {
    const eng::Vec2 c = CoreLayer::coverSprite(frame);
    // Turns an offset from the canvas centre with y up into a point from the top-left: an offset
    // of (100, -200) becomes (420, 712).
    return eng::Vec2(320 + c.x, 512 - c.y);
}

}  // namespace

eng::Label* MenuInfinite::addLabelListCenter(const std::string& text, const std::string& font, eng::Node* node,
                                             int align, eng::Vec2 offset, bool, float scale) {
    if (!node) return nullptr;
    // Bits 2 and 3 hold the horizontal code and the low two bits the vertical one; half of each is
    // the anchor. Align 5 gives 1 and 1, so anchor (0.5, 0.5); align 9 gives 2 and 1, so anchor
    // (1, 0.5).
    const int h = (align >> 2) & 3, v = align & 3;
    eng::Label* label = eng::Label::createWithBMFont(font, text, eng::TextHAlignment(h > 2 ? 0 : h), 0);
    label->setAnchorPoint(eng::Vec2(float(h) / 2, float(v) / 2));
    label->setPosition(offset);
    label->setScale(scale);
    // The font may be given as a bare name or as the path from fontFile(); both forms get the
    // spacing.
    if (font == fontFile("rank_font_l") || font == "rank_font_l")
        label->setAdditionalKerning(kRankKerningL);
    else if (font == fontFile("rank_font_s") || font == "rank_font_s")
        label->setAdditionalKerning(kRankKerningS);
    node->addChild(label, 1);
    return label;
}

// ---- The ranking list ----

void MenuInfinite::updateRaking(int mode) {
    platform::log(platform::LogLevel::Debug, "MenuInfinite", "updateRaking %d", mode);
    // The message speaks of the around-me list only: it goes with that list.
    if (m_nAroundMessage) {
        if (eng::Label* old = getLabel(m_nRankBox, m_nAroundMessage)) old->removeFromParent();
        m_nAroundMessage = 0;
    }
    // Zero means no list is up. Tag and row count are reset with the removal, so the early return
    // below leaves a consistent empty state.
    if (m_nListTag) {
        removeChildByTag(m_nListTag);
        m_nListTag = 0;
        m_nRows = 0;
    }
    if (mode != m_nListMode) return;
    const int n = int(listOf(mode).size());
    m_nRows = n;
    // Rows stand 38 apart, with 2 taken off the total. Ten rows give 378: row 0 sits at y 378 - 20
    // = 358 and row 9 at 378 - 342 - 20 = 16, so the first entry is at the top.
    const float height = float(kRowPitch * n - 2);
    m_nListTag = addScrollView(kListZ, kListFrom, kListTo, height, 0, kRowPitch);
    if (CoreLayer* inner = innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nListTag)))) {
        for (int i = 0; i < n; ++i) {
            eng::Node* row = eng::Node::create();
            row->setPosition(eng::Vec2(285.5f, height - float(kRowPitch * i) - 20));
            // Rows start as hidden, empty nodes tagged with their list index; createItem() draws
            // the content when a row comes into view, so a long list does not build its labels up
            // front.
            row->setVisible(false);
            inner->addChild(row, 0, i);
        }
        inner->setScrollItem(this, &MenuInfinite::pushItem, &MenuInfinite::createItem, &MenuInfinite::destroyItem);
    }
    if (mode != 1) return;
    const auto& owner = StoreManager::In()->currOwnerRanking;
    // A player in first place gets message 258 over the ranking box. Its tag is kept so that the
    // next call can remove it.
    if (owner && owner->rank == 1)
        m_nAroundMessage =
            addLabelCenter(MessageText ? MessageText[258] : "", 22, m_nRankBox, 5, {}, eng::Size(570, 260), 5);
}

void MenuInfinite::createItem(eng::Node* row, int index) {
    if (!row) return;
    // Clearing first keeps a row from getting a second line drawn over the first when it is
    // created twice.
    row->removeAllChildren();
    row->setVisible(true);
    drawRankingRow(row, index);
}

void MenuInfinite::destroyItem(eng::Node* row) {
    if (!row) return;
    row->setVisible(false);
    // Only the content goes; the node stays in place, so createItem() can fill it again.
    row->removeAllChildren();
}

void MenuInfinite::drawRankingRow(eng::Node* row, int index) {
    // The list may have been replaced since the rows were laid out: a row
    // past its current end stays empty.
    const auto& list = listOf(m_nListMode);
    // A null entry is skipped as well, which also leaves the row blank.
    if (index < 0 || std::size_t(index) >= list.size() || !list[std::size_t(index)]) return;
    const InfiniteRanking& e = *list[std::size_t(index)];
    drawRankingLine(row, eng::Vec2(-250, 0), e.rank, codeWord(e.country), e.name, e.score);
}

void MenuInfinite::onRankingChange(CRSprite*) {
    if (noInit()) return;
    // The old list is taken down here because the request path below returns without calling
    // updateRaking().
    if (m_nListTag) {
        removeChildByTag(m_nListTag);
        m_nListTag = 0;
        m_nRows = 0;
    }
    m_nListMode = m_nListMode ? 0 : 1;
    changeSprite(m_nModeButton, strRankMode[m_nListMode]);
    StoreManager* store = StoreManager::In();
    // Draws at once from the store when entries around the player are already held, or when there
    // is no own entry whose score could be asked for.
    if (!store->currMyRanking.empty() || !store->currOwnerRanking) {
        updateRaking(m_nListMode);
        return;
    }
    networkDelay(kAroundWait, false);
    // The complement of the score is -score - 1, so 1500 becomes -1501. This reverses the order: a
    // higher score gives a smaller number.
    FirebaseManager::In()->readEndlessMyRanking(~store->currOwnerRanking->score);
}

eng::Node* MenuInfinite::ownerPanel() const {
    eng::Node* box = getChildByTag(m_nRankBox);
    return box ? box->getChildByTag(kTagOwnerPanel) : nullptr;
}

void MenuInfinite::drawOwnerRankingInfo() {
    platform::log(platform::LogLevel::Debug, "MenuInfinite", "drawOwnerRankingInfo");
    eng::Node* box = getChildByTag(m_nRankBox);
    if (!box) return;
    eng::Node* panel = box->getChildByTag(kTagOwnerPanel);
    // The panel node is made once and reused; later calls replace only its children.
    if (!panel) {
        panel = eng::Node::create();
        panel->setPosition(eng::Vec2(0, kOwnerY));
        box->addChild(panel, 2, kTagOwnerPanel);
    }
    // Comes before the check for an own entry, so an outdated line disappears even when there is
    // nothing to draw in its place.
    panel->removeAllChildren();
    const InfiniteRanking* owner = StoreManager::In()->currOwnerRanking.get();
    if (!owner || !scoreInfo) return;
    // The name and the flag are the player's own, not the entry's.
    const auto* nick = reinterpret_cast<const std::uint8_t*>(scoreInfo) + score_info::kInfiniteNickByte;
    drawRankingLine(panel, eng::Vec2(-252, 0), owner->rank, scoreInfo[score_info::kInfiniteCountry],
                    textField(nick, score_info::kInfiniteNickChars), owner->score);
}

// ---- The operator and the plane ----

void MenuInfinite::releaseCardSheet() {
    // An empty name means no sheet is held. Clearing it after the unload lets the destructor and
    // initOperatorScroll() both call this without unloading twice.
    if (!m_strCardSheet.empty()) unloadPList(m_strCardSheet);
    m_strCardSheet.clear();
}

void MenuInfinite::releasePlaneSheet() {
    if (!m_strPlaneSheet.empty()) unloadPList(m_strPlaneSheet);
    m_strPlaneSheet.clear();
}

// Tears down the old panel, finds the card marked for use, stores its index, then loads that
// card's sheet and rebuilds the view, name, grade and level.
void MenuInfinite::initOperatorScroll() {
    releaseCardSheet();
    for (int* tag : {&m_nCardView, &m_nOperatorName, &m_nOperatorGrade, &m_nOperatorLevel}) {
        if (*tag) removeChildByTag(*tag);
        *tag = 0;
    }
    m_strCardName.clear();
    auto& owned = SaveManager::In()->operatorList;
    // With no card marked nothing is shown and -1 is stored, as the mode's
    // registration stores it.
    const int i = fOperatorFindForUse(1);
    m_nOperator = i;
    if (scoreInfo) scoreInfo[score_info::kOperators] = i;
    // Covers -1, an index past the list and an empty slot; each ends in the branch without a card.
    const OperatorInfo* card = i >= 0 && std::size_t(i) < owned.size() ? owned[std::size_t(i)].get() : nullptr;
    if (!card) {
        m_nOperator = -1;
        // This branch returns before the save further down, so it needs its own to keep the stored
        // index.
        SaveManager::In()->saveScoreInfo(1);
        return;
    }
    const int face = hOperatorFaceForInfo(*card);
    m_strCardName = strKind("unit_card00", face);
    m_strCardSheet = strKind("ihd/91_unit00", face);
    // The card's picture frame is looked up by name below, so its sheet has to be loaded first.
    loadPList(m_strCardSheet);
    SaveManager::In()->saveScoreInfo(1);

    m_nCardView = addScrollView(kPanelZ, kCardFrom, kCardTo, 0, 0);
    if (CoreLayer* inner = innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nCardView))))
        if (eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(m_strCardName)) {
            picture->setPosition(eng::Vec2(110, 60));
            picture->setScale(0.65f);
            inner->addChild(picture, 0);
        }
    // The name picture goes by the last two digits of the id, counted from zero: id 305 gives 305
    // % 100 - 1 = 4.
    m_nOperatorName = addSpriteCenter(strKind("oper_name00", card->id % 100 - 1), kPanelZ);
    // A row outside operatorData falls back to grade 0 instead of reading past the table.
    const int grade = card->row < operatorData.size() ? operatorData[card->row].grade : 0;
    m_nOperatorGrade = addSpriteCenter(strKind("+/main_icon_grade1", grade), kPanelZ);
    // A bare node at the centre of the level frame, so the number lies on it and one tag removes
    // both node and label.
    m_nOperatorLevel = addNodeCenter(kPanelZ, canvasPointOf("infinite_main_bt_op_level"));
    addLabelCenter(std::to_string(card->level), fontFile("home_level"), m_nOperatorLevel, 5, {});
}

void MenuInfinite::initFighterScroll() {
    // The plane picture has the same frame name, "plane_imag", whatever the plane, so the loaded
    // sheet decides what is shown. The previous sheet is therefore let go before the next one is
    // loaded.
    releasePlaneSheet();
    for (int* tag : {&m_nPlaneView, &m_nPlaneName, &m_nPlaneLevel}) {
        if (*tag) removeChildByTag(*tag);
        *tag = 0;
    }
    auto& owned = SaveManager::In()->planeList;
    const int i = fPlaneFindForUse(1);
    m_nPlane = i;
    if (scoreInfo) scoreInfo[score_info::kFighters] = i;
    const PlaneInfo* plane = i >= 0 && std::size_t(i) < owned.size() ? owned[std::size_t(i)].get() : nullptr;
    // As with the operator, no usable plane leaves the panel empty and m_nPlane at -1, and the
    // save happens before returning.
    if (!plane) {
        m_nPlane = -1;
        SaveManager::In()->saveScoreInfo(1);
        return;
    }
    const int code = plane->id;
    m_strPlaneSheet = strKind("ihd/92_plane00", code);
    loadPList(m_strPlaneSheet);
    SaveManager::In()->saveScoreInfo(1);

    m_nPlaneView = addScrollView(kPanelZ, kPlaneFrom, kPlaneTo, 0, 0);
    if (CoreLayer* inner = innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nPlaneView))))
        if (eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName("plane_imag")) {
            picture->setPosition(eng::Vec2(160, 70));
            // Codes up to 19 are drawn at 0.7, codes from 20 on at full size.
            picture->setScale(code <= 19 ? 0.7f : 1.0f);
            inner->addChild(picture, 0);
        }
    m_nPlaneName = addSpriteCenter(strKind("+/deck_list_txt_pname00", code), kPanelZ);
    // The plane's level is placed on the frame named for the grade; this panel has no separate
    // level frame.
    m_nPlaneLevel = addNodeCenter(kPanelZ, canvasPointOf("infinite_main_bt_fighter_grade"));
    addLabelCenter(std::to_string(plane->level), fontFile("home_level"), m_nPlaneLevel, 5, {});
}
