/*
 * Puts the ranking hub on screen and leads from it into popups or into a run. init() loads the
 * shared sprite sheets and may refresh the stored profile, the first onEnter() builds the widgets
 * from those sheets, and the end of the transition adds the exit button and calls initOff() to end
 * what initOn() began. The button handlers return early while noInit() holds. The plays left live
 * in the item count, not in a member: onStart() takes one, and changePlayCount() rereads the count
 * for the label and the start button.
 */
#include "infinite/menu_infinite.h"

#include "app/core/game_manager.h"
#include "app/core/multi_mode.h"
#include "app/core/plist_registry.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/rules/achievements.h"
#include "app/rules/endless.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "app/text/dates.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/popup_deck_list.h"
#include "hangar/popup_operator_list.h"
#include "infinite/popup_infinite_honor.h"
#include "infinite/popup_infinite_play_buy.h"
#include "infinite/popup_infinite_rank_history.h"
#include "infinite/popup_infinite_reward.h"
#include "infinite/popup_infinite_shop.h"
#include "map/menu_map_cash.h"
#include "online/fb_manager.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "save/save_manager.h"
#include "save/score_info.h"
#include "save/text_field.h"

std::int32_t MenuInfinite::endlessCurrTimes = 0;
std::int32_t MenuInfinite::endlessPrevTimes = 0;

const char* const MenuInfinite::strRankMode[2] = {"infinite_main_bt_world_ranking", "infinite_main_bt_my_ranking"};
const char* const MenuInfinite::strStartMode[2] = {"infinite_main_bt_start_empty", "infinite_main_bt_start"};

namespace {

constexpr int kOnceInfinite = 128;
// Item index under which the plays left are kept; onStart() subtracts from it and
// changePlayCount() reads it.
constexpr int kPlaysItem = 4;
constexpr int kPlaysCounter = 23;  // achievement counter of the plays started
constexpr int kInPlayScene = 2;
// Loaded in init() and unloaded in the destructor from this one list, so a sheet added here is
// handled at both ends.
const char* const kSheets[] = {"ihd/01_cash", "ihd/81_infinite_main", "ihd/91_oper_face", "ihd/11_main_oper_icon",
                               "ihd/65_deckListName"};
const eng::Color4B kBlack(0, 0, 0, 255);
const eng::Color4B kStartOutline(255, 0, 0, 126);

// Gives an empty string while the text table is null, so labels can still be built without texts.
const char* message(int n) { return MessageText ? MessageText[n] : ""; }

template <class T>
void open(int z) {
    MenuLayer::addPopup(eng::createAutoreleased<T>(), z);
}

// The Facebook name and country of a Facebook registration replace the
// stored ones; true when anything changed.
bool takeFacebookProfile() {
    if (!scoreInfo) return false;
    // The login flag and the nickname are addressed by byte offsets into scoreInfo, while the
    // country below is addressed by an element index; the casts keep the two kinds of offset
    // apart.
    if (!reinterpret_cast<const std::int8_t*>(scoreInfo)[score_info::kFacebookLoginByte]) return false;
    FBManager* fb = FBManager::In();
    auto* nick = reinterpret_cast<std::uint8_t*>(scoreInfo) + score_info::kInfiniteNickByte;
    bool changed = false;
    const std::string name = fb->userName();
    // An empty name keeps the stored one, and an equal name is not written again.
    if (!name.empty() && name != textField(nick, score_info::kInfiniteNickChars)) {
        putTextField(nick, name, score_info::kInfiniteNickChars);
        changed = true;
    }
    // Zero means no country and keeps the stored one. A nonzero country is written without a
    // comparison and makes the function return true.
    if (const std::int32_t country = fb->userCountry()) {
        scoreInfo[score_info::kInfiniteCountry] = country;
        changed = true;
    }
    return changed;
}

}  // namespace

eng::Scene* MenuInfinite::scene() { return sceneOf<MenuInfinite>(); }

// The card and plane sheets are tracked by their names and the shared ones by m_bSheets, which
// stays false when init() fails before loading, so an unload here matches an earlier load.
MenuInfinite::~MenuInfinite() {
    releaseCardSheet();
    releasePlaneSheet();
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

bool MenuInfinite::init() {
    if (!MenuLayer::init(kIdInfinite, true)) return false;
    initOn();
    checkOn(kOnceInfinite);
    setScale(CZEMGrp::fMenuScaleY);
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;
    if (takeFacebookProfile()) SaveManager::In()->saveScoreInfo(1);
    return true;
}

void MenuInfinite::onEnter() {
    MenuLayer::onEnter();
    // Built once: entering again (after a transition back) keeps the screen.
    if (m_nRankBox) return;
    MusicTitle();
    if (auto* cash = MenuMapCash::create()) addChild(cash, kIdCashBar, kIdCashBar);
    if (eng::Node* back = getChildByTag(addSpriteCenter("infinite_main_back", 0)))
        back->setScaleX(CZEMGrp::fMenuScaleR);

    const std::string lang = textFolderCode();
    m_nDayTag = addSpriteCenter("infinite_main_box_title", 1);
    addSpriteCenter(lang + "/infinite_main_title_infinite", 2);
    addButtonCenter("infinite_main_bt_hall", 2, nullptr, crButton(&MenuInfinite::onHallOfFame));
    addSpriteCenter(lang + "/infinite_main_txt_img_hall", 3);
    addButtonCenter("infinite_main_bt_reward", 2, nullptr, crButton(&MenuInfinite::onReward));
    addSpriteCenter(lang + "/infinite_main_txt_img_reward", 3);
    // With endlessCurrTimes at 17360 the number shown is 17360 - 17354 = 6.
    m_nDayLabel = addLabelCenter(strFormat(message(218), endlessCurrTimes - kFirstDay), 18, m_nDayTag, 5,
                                 eng::Vec2(0, -40), {}, 5);
    changeLabelStroke(m_nDayTag, m_nDayLabel, 2, kBlack);

    // The nonzero tag doubles as the mark that the screen is built, tested at the top of this
    // method. The box must exist before drawOwnerRankingInfo() and updateRaking(), which hang
    // their panel and message on it.
    m_nRankBox = addSpriteCenter("infinite_main_box_ranking", 1);
    addSpriteCenter("infinite_main_title_ranking", 2);
    // Must agree with the updateRaking(0) below, which builds no list for a mode other than
    // m_nListMode.
    m_nListMode = 0;
    m_nModeButton = addButtonCenter(strRankMode[0], 3, nullptr, crButton(&MenuInfinite::onRankingChange));
    addButtonCenter("infinite_main_bt_history", 3, nullptr, crButton(&MenuInfinite::onRankingHistory));
    drawOwnerRankingInfo();
    updateRaking(0);

    addSpriteCenter("infinite_main_bt_op", 1);
    initOperatorScroll();
    addSpriteCenter("infinite_main_bt_op_name", 3);
    addSpriteCenter("infinite_main_bt_op_grade", 3);
    addSpriteCenter("infinite_main_bt_op_level", 3);
    // The two deck areas: the operator's on the left, the plane's on the right.
    for (float x : {-150.f, 150.f}) {
        // The centres come out at x 170 and 470, both at y 752 on the canvas.
        const int area = addNodeCenter(4, eng::Vec2(320 + x, 512 + 240));
        if (eng::Node* node = getChildByTag(area)) {
            auto* touch = eng::createAutoreleased<CRSprite>();
            // No frame gives this sprite a size, so the rect sets the area that takes touches.
            touch->setTextureRect(eng::Rect(0, 0, 294, 210));
            touch->setTarget(this, nullptr, crButton(&MenuInfinite::onMenu),
                             CRSprite::kRefHolder | (CRSprite::kKindScale << 4));
            // onMenu() reads this number back: 0 opens the operator list, 1 the deck list.
            touch->setUserInt(x < 0 ? 0 : 1);
            node->addChild(touch, 0, kTagPicture);
            registerButton(touch);
        }
    }

    addSpriteCenter("infinite_main_bt_fighter", 1);
    initFighterScroll();
    addSpriteCenter("infinite_main_bt_fighter_name", 3);
    addSpriteCenter("infinite_main_bt_fighter_grade", 3);

    m_nPlaysTag = addSpriteCenter("infinite_main_box_count", 1);
    // Created empty, like the start button's label; changePlayCount() fills both, so it has to run
    // after these tags are set.
    m_nPlaysLabel = addLabelCenter("", 20, m_nPlaysTag, 5, {}, {}, 5);
    const bool left = fItemCountFast(kPlaysItem) > 0;
    m_nStartTag = addButtonCenter(strStartMode[left ? 1 : 0], 2, nullptr, crButton(&MenuInfinite::onStart), true);
    m_nStartLabel = addLabelCenter("", 22, m_nStartTag, 5, {}, {}, 5);
    changeLabelStroke(m_nStartTag, m_nStartLabel, 2, kStartOutline);
    addButtonCenter("infinite_main_bt_shop", 2, nullptr, crButton(&MenuInfinite::onSkillNShop));
    changePlayCount();
}

void MenuInfinite::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // Added only now, so the screen cannot be left by this button during the transition.
    addButtonCenter("infinite_main_bt_exit", 5, nullptr, crButton(&MenuInfinite::onClose));
    initOff();
}

// Rereads the item count on each call, so it also picks up plays gained in a popup when
// postPopup() calls it. With 2 plays the label reads "2/3" and the start button has its normal
// frame and no text; with 0 it reads "0/3" and the button gets the empty frame with message 219.
void MenuInfinite::changePlayCount() {
    const std::int32_t plays = fItemCountFast(kPlaysItem);
    changeLabelString(m_nPlaysTag, m_nPlaysLabel, strFormat("%d/%d", plays, kPlaysPerDay));
    changeSprite(m_nStartTag, strStartMode[plays > 0 ? 1 : 0]);
    changeLabelString(m_nStartTag, m_nStartLabel, plays > 0 ? "" : message(219));
}

void MenuInfinite::onStart(CRSprite*) {
    if (noInit()) return;
    // When no play can be taken, the purchase popup opens and the method ends with the counter,
    // the saves and the run globals untouched.
    if (!fItemSub(kPlaysItem)) {
        open<PopupInfinitePlayBuy>(kZPlayBuy);
        return;
    }
    ++achievements[kPlaysCounter];
    SaveManager::In()->saveAchievementsInfo(1);
    changePlayCount();
    // The play is spent in the save before the run begins, not at its end.
    SaveManager::In()->saveItemInfo(1);
    GameManager::In()->adbrixRetention("InfinitePlay");

    multiMode = 0;
    endlessMode = 1;
    endlessStage = 1;
    // Every player draws the same stages on the same UTC day ...
    Seed(std::uint32_t(globalDate(GameManager::In()->getUtcSecond())));
    // These draws must directly follow the dated seed: another random call in between would shift
    // the sequence and change the day's stages.
    for (auto& slot : endlessGame) slot = std::int8_t(RandomRange(2, 4));
    // ... and nothing else of the run repeats from player to player.
    Seed(std::uint32_t(getmillisecond()));
    fEndlessStage(1);
    addDoorClose(kInPlayScene);
    // Makes the noInit() test turn away further presses while the doors close, so a second tap
    // does not take another play.
    initOn();
}

void MenuInfinite::onMenu(CRSprite* sprite) {
    if (noInit() || !sprite) return;
    if (sprite->getUserInt() == 0)
        open<PopupOperatorList>(kZOperatorList);
    else
        open<PopupDeckList>(kZDeckList);
}

void MenuInfinite::onHallOfFame(CRSprite*) {
    if (noInit()) return;
    open<PopupInfiniteHonor>(kZHonor);
}

void MenuInfinite::onReward(CRSprite*) {
    if (noInit()) return;
    open<PopupInfiniteReward>(kZReward);
}

void MenuInfinite::onRankingHistory(CRSprite*) {
    if (noInit()) return;
    open<PopupInfiniteRankHistory>(kZHistory);
}

void MenuInfinite::onSkillNShop(CRSprite*) {
    if (noInit()) return;
    GameManager::In()->adbrixRetention("InfiniteShop");
    open<PopupInfiniteShop>(kZShop);
}

void MenuInfinite::onClose(CRSprite*) {
    if (noInit()) return;
    // The back key's way out of the hub: the mailbox read, the doors to the
    // map's home tab, today's lists and own entry dropped.
    onBack_B(nullptr);
}
