/*
 * Builds the ranking board once, when the popup's enter transition has finished. init settles
 * which area to show, and initRanking then reads that area's scores and draws one row per ranked
 * entry plus the player's own row, all through drawRow. placeText turns the player's order into a
 * place or a percentage. The tags saved while building are what the switch handler and the
 * accessors use later, so they mean nothing before the build.
 */
#include "infinite/popup_home_ranking.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/areas.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "infinite/country_field.h"
#include "platform/base/log.h"
#include "platform/engine/label.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/score_info.h"
#include "save/text_field.h"
#include "ui/popup_box.h"

namespace {
constexpr const char* kSheet = "ihd/17_ranking";
constexpr int kBoardZ = 300, kRowZ = 301, kButtonZ = 401, kCloseZ = 499;
constexpr LabelAlign kLeft = 0x1, kCentred = 0x5, kRight = 0x9;
constexpr float kPlaceX = -230, kFlagX = -170, kNameX = -130, kScoreX = 230;
constexpr float kFlagScale = 0.8f, kScoreScale = 0.6f;
}  // namespace

PopupHomeRanking::~PopupHomeRanking() {
    if (m_bSheets) unloadPList(kSheet);
}

bool PopupHomeRanking::init(int area) {
    // Logged: the answers that open the board are traced by it.
    platform::log(platform::LogLevel::Debug, "PopupHomeRanking", "init %d", area);
    if (!MenuLayer::init(kId, false)) return false;
    m_nKind = area;
    // The argument 0 is resolved here from the current stage, or from stage 0 when there is no
    // scoreInfo. m_nKind keeps the argument as passed, so it can be 0 while m_nArea names a real
    // area.
    m_nArea = area != 0 ? area : hAreaInStage(scoreInfo ? scoreInfo[score_info::kCurStage] : 0);
    return true;
}

void PopupHomeRanking::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    scalePopup();
    loadPList(kSheet);
    // Set right after the load because it does two jobs: it stops a second build when the popup is
    // entered again, and it tells the destructor that there is a sheet to unload.
    m_bSheets = true;
    initRanking();
    Popping(4, true);
    addFilm(0.24f, 124, 1);
}

// An order outside 1 to 10, including 0, takes the percentage branch. With own 300 and a tenth
// score of 400 the sum is 100 - 30000 / 400 = 25, shown as "25%".
std::string PopupHomeRanking::placeText(int order, std::int64_t own, const std::int32_t* scores, int count) {
    if (order >= 1 && order <= kRows) return strFormat("%d", order);
    // With fewer than ten scores the last one is the reference, and with none the own score is. A
    // reference of 0 is replaced before the division: own 0 then gives 100%, and any other own
    // score divides by itself and gives 1%.
    std::int64_t reference = count > 9 ? scores[9] : count > 0 ? scores[count - 1] : own;
    if (reference == 0) reference = own != 0 ? own : 1;
    // In 64 bits: an own total passes what 32 bits hold once multiplied by 100.
    std::int64_t p = 100 - own * 100 / reference;
    // Equalling or beating the reference gives 0 or less, so it shows as 1%; a percentage of 0 is
    // not displayed.
    p = std::clamp<std::int64_t>(p, 1, 100);
    return strFormat("%d%%", int(p));
}

void PopupHomeRanking::initRanking() {
    const int own = hAreaUserScore(m_nArea);
    const std::vector<AreaScore*> list = hAreaGetScores(m_nArea);

    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    m_nBoard = addSpriteCenter("rank_box_ranking", kBoardZ);
    addButtonCenter("ui_btn_home", kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    const std::string big = fontFile("rank_font_l");
    addLabelCenter("AREA", big, m_nBoard, kRight, eng::Vec2(-20, 300), true);
    addLabelCenter(strFormat("%d", m_nArea), big, m_nBoard, kCentred, eng::Vec2(0, 300), true);
    addLabelCenter("RANKING", big, m_nBoard, kLeft, eng::Vec2(20, 300), true);

    // A short list draws only the rows it has. The tags of the others stay 0, which rowTag reports
    // as not drawn.
    m_nRowsShown = std::min<int>(kRows, int(list.size()));
    for (int i = 1; i <= m_nRowsShown; ++i) {
        const AreaScore* e = list[std::size_t(i - 1)];
        const int tag = addSpriteCenter(strFormat("rank_box_%d", i), kRowZ);
        m_aRowTag[i - 1] = tag;
        drawRow(tag, strFormat("%d", e->rank), ranking::countryCodeOf(e->country), e->name, e->score);
    }

    std::vector<std::int32_t> scores;
    scores.reserve(list.size());
    for (const AreaScore* e : list) scores.push_back(e->score);
    const std::string place = placeText(hAreaUserOrder(m_nArea), own, scores.data(), int(scores.size()));
    // The nick is found by a byte offset while scoreInfo is indexed by whole values, hence the
    // byte view. Without scoreInfo the row is drawn with an empty name and country 0.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(scoreInfo);
    const std::string nick = bytes ? textField(bytes + score_info::kNickByte, score_info::kNickChars) : std::string();
    const std::int32_t country = scoreInfo ? scoreInfo[score_info::kCountry] : 0;
    const int mine = addSpriteCenter("rank_box_11", kRowZ);
    // The own row takes the slot after the ten ranked ones, index 10, which callers read as
    // rowTag(11). It is drawn even when the player also appears among the ten.
    m_aRowTag[kRows] = mine;
    drawRow(mine, place, country, nick, own);

    m_nToggle = addButtonCenter(optionInfo.ranking == 1 ? "rank_btn_on" : "rank_btn_off", kButtonZ, nullptr,
                                crButton(&PopupHomeRanking::onRanking));
    addButtonCenter("rank_btn_info", kButtonZ, nullptr, crButton(&PopupHomeRanking::onHelp));
}

void PopupHomeRanking::drawRow(int tag, const std::string& place, std::int32_t country, const std::string& name,
                               std::int64_t score) {
    const std::string small = fontFile("rank_font_s");
    addLabelCenter(place, small, tag, kCentred, eng::Vec2(kPlaceX, 0), true);
    if (eng::Node* holder = getChildByTag(tag)) {
        // When no sprite comes back for the country, the row is drawn without a flag and the other
        // columns keep their places.
        if (eng::Sprite* flag = ranking::flagSprite(country)) {
            flag->setPosition(eng::Vec2(kFlagX, 0));
            flag->setScale(kFlagScale);
            holder->addChild(flag, 1);
        }
    }
    // Names come from other players: drawn as label text only.
    addLabelCenter(name, small, tag, kLeft, eng::Vec2(kNameX, 0), true);
    const int label = addLabelCenter(intToComma(score), fontFile("rank_font_l"), tag, kRight, eng::Vec2(kScoreX, 0), true);
    if (eng::Label* l = getLabel(tag, label)) l->setScale(kScoreScale);
}

void PopupHomeRanking::onRanking(CRSprite*) {
    optionInfo.ranking = optionInfo.ranking == 1 ? 0 : 1;
    // Saved on every tap, so the choice does not depend on how the board is closed.
    SaveManager::In()->saveOptionInfo(1);
    changeSprite(m_nToggle, optionInfo.ranking == 1 ? "rank_btn_on" : "rank_btn_off");
}

void PopupHomeRanking::onHelp(CRSprite*) {
    if (PopupBox* box = PopupBox::create(kHelpBox, 0)) addPopup(box, kIdBox);
}
