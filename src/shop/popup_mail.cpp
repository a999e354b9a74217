/*
 * Shows the mails in mailInfo as a scrolling list and hands out their goods, one row at a time or
 * all together. Entering the popup first records which mails are new, then builds the fixed
 * buttons, then the rows, because a row compares its mail's time with that record. Both ways of
 * receiving go through grant, take the mail out of mailInfo, rebuild the list and save mails and
 * items. The row callbacks find a mail by its index in mailInfo, so the list has to be rebuilt
 * whenever that container changes.
 */
#include "shop/popup_mail.h"

#include <algorithm>

#include "app/core/records.h"
#include "app/rules/operators.h"
#include "app/rules/purse.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "app/core/plist_registry.h"
#include "map/menu_map_home.h"
#include "map/new_marks.h"
#include "map/popup_tutorial.h"
#include "platform/base/log.h"
#include "platform/engine/scroll_view.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/list_rows.h"

namespace {

// Loaded on entry and unloaded by the destructor, both by walking this array, so a sheet added
// here is covered on both sides.
constexpr const char* kSheets[] = {"ihd/36_mail", "ihd/51_menubox", "ihd/91_oper_face", "ihd/94_planeicon"};
constexpr int kPopStyle = 3;
constexpr int kFrameZ = 301, kButtonZ = 401, kHomeZ = 499;
constexpr int kTutorialChapter = 13;
constexpr int kUserTutorial = 23;       // userInfo: tutorial flag n at 23 + n
constexpr int kUserTutorialArrow = 43;  // userInfo: "tutorialArrow" entry n at 43 + n
constexpr int kArrowMail = 0;
constexpr int kGradeText = 106;         // MessageText: 106 + grade, the grade with a "%s"
// The receive button of a row, in content units from the row's top.
constexpr float kListTop = 12;
// pushItem tests taps against this box while createItem draws the button as a plain sprite centred
// at x (441 + 538) / 2 = 489.5. Moving the button means changing these numbers and the sprite's
// height together.
constexpr float kReceiveTop = 35, kReceiveBottom = 83, kReceiveLeft = 441, kReceiveRight = 538;

// Gives the empty text for a missing table, a number outside it or a null entry, so callers can
// use the result without a check.
const char* messageAt(int n) {
    if (!MessageText || n < 0 || n >= kMessageTexts || !MessageText[n]) return "";
    return MessageText[n];
}

}  // namespace

// A popup destroyed before its entry finished has loaded no sheets, and m_bSheets keeps it from
// unloading what it does not hold.
PopupMail::~PopupMail() {
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

bool PopupMail::init() { return MenuLayer::init(kLayerId, false); }

void PopupMail::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    scalePopup();
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;
    addFilm(shop::kListFilmTime, shop::kListFilmOpacity, shop::kListFilmZ);
    // Has to come before initMailScroll: createItem reads m_nLastTime to decide which rows get the
    // "new" badge.
    checkSendTime();
    initMail();
    initMailScroll();
    Popping(kPopStyle, true);

    // Tutorial flag 13 sits at userInfo 23 + 13 = 36. It is read here but not set.
    if (userInfo[kUserTutorial + kTutorialChapter] == 0) {
        // Opened once this popup is on the stack, so that the overlay stands over it.
        scheduleOnce([](float) { PopupTutorial::openAt(kTutorialChapter, 1); }, 0, "_tutorial");
    }
    // Runs once per save: the flag is set and stored even when no home menu is running to clear an
    // arrow from.
    if (userInfo[kUserTutorialArrow + kArrowMail] == 0) {
        if (MenuMapHome* home = MenuMapHome::running()) home->clearTutoArrow();
        userInfo[kUserTutorialArrow + kArrowMail] = 1;
        SaveManager::In()->saveDataStruct();
    }
}

// Keeps the old time mark for the badges and moves the stored one up to the newest mail. With
// mailLast 100 and mails at 90 and 130, m_nLastTime stays 100, mailLast becomes 130, and the mail
// at 130 is badged this time but not at the next opening.
void PopupMail::checkSendTime() {
    m_nLastTime = optionInfo.mailLast;
    // Starting from the stored mark keeps it from moving back when the remaining mails are older
    // or there are none.
    std::int64_t newest = optionInfo.mailLast;
    for (const auto& mail : mailInfo) newest = std::max(newest, mail->time);
    const bool changed = newest != optionInfo.mailLast;
    optionInfo.mailLast = newest;
    if (optionInfo.mailNew || changed) SaveManager::In()->saveOptionInfo(1);
}

void PopupMail::initMail() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // The frame swallows taps on the box, so that only a tap outside it closes.
    addButtonCenter("menubox", kFrameZ, nullptr, nullptr);
    addSpriteCenter(strCountry("%s/mail_txt_title", 0), kButtonZ);
    // The tag is kept because onAll_B has to disable this button later.
    m_nAllTag = addButtonCenter("mail_btn_all", kButtonZ, crButton(&PopupMail::onAll_B), nullptr);
    if (CRSprite* all = getButton(m_nAllTag)) all->addChild(shop::frameSprite(strCountry("+/%s/mail_txt_receive_all", 0)), 1);
    changeEnable(m_nAllTag, !mailInfo.empty());
    addButtonCenter("ui_btn_home", kHomeZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
}

// Runs on entry and again after goods are received. m_nRows is the row count of this build, and
// the callbacks check against it.
void PopupMail::initMailScroll() {
    m_nRows = int(mailInfo.size());
    if (m_nRows == 0) {
        // The new-mail flag is cleared here once the mailbox is empty. Opening the popup with
        // mails still waiting leaves it as it was.
        optionInfo.mailNew = 0;
        hMailNewMark();
        SaveManager::In()->saveOptionInfo(1);
    }
    shop::addListRows(this, "mail_lst_box", m_nRows);
    // The callbacks belong to the list's inner layer, so each rebuild has to register them again.
    if (CoreLayer* inner = getScrollViewLayer())
        inner->setScrollItem(this, &PopupMail::pushItem, &PopupMail::createItem, &PopupMail::destroyItem);
}

std::string PopupMail::messageText(int msg, const std::string& sender) {
    if (!TableText || msg < 0 || msg >= kTableTexts || !TableText[msg]) return "";
    return fillFirstS(TableText[msg], sender);
}

void PopupMail::createItem(eng::Node* row, int index) {
    if (!row) return;
    // A row node can come into view more than once. Clearing it first keeps old labels and sprites
    // from piling up under the same tags.
    row->removeAllChildren();
    row->setVisible(true);
    // Checked against mailInfo as well as m_nRows, since the mails can shrink before the rows are
    // rebuilt. The row then stays empty.
    if (index < 0 || index >= m_nRows || index >= int(mailInfo.size())) return;
    const MailInfo& mail = *mailInfo[std::size_t(index)];

    shop::addRowLabel(row, messageText(mail.msg, mail.sender), 18, eng::Vec2(120, 58), eng::Size(316, 117),
                      kTagMessage);

    // The meaning of cnt depends on the goods: it selects the plane or the operator for those two
    // kinds and is an amount for the others. Other goods take their picture from the id, so id 7
    // uses "+/mail_item_07".
    eng::Sprite* reward = nullptr;
    if (mail.id == kGiftPlane) {
        reward = shop::frameSprite(strKind("deck_icon_pname_00", mail.cnt));
        shop::scaleToHeight(reward, 86);
    } else if (mail.id == kGiftOperator) {
        reward = shop::frameSprite(strKind("oper_face00", hOperatorFaceForId(mail.cnt)));
        shop::scaleToHeight(reward, 56);
    } else {
        reward = shop::frameSprite(strFormat("+/mail_item_%02d", mail.id));
    }
    reward->setPosition(eng::Vec2(60, 68));
    row->addChild(reward, 1, kTagReward);

    eng::Sprite* countBox = shop::frameSprite("+/mail_box_cnt");
    countBox->setPosition(eng::Vec2(60, 20));
    row->addChild(countBox, 2, kTagCountBox);
    // An operator shows its grade in place of an amount: cnt 3012 gives 3012 / 1000 = 3, so
    // message 109 with its "%s" left blank. A plane's label stays empty.
    std::string count;
    if (mail.id == kGiftOperator)
        count = fillFirstS(messageAt(kGradeText + mail.cnt / 1000), "");
    else if (mail.id != kGiftPlane)
        count = intToComma(mail.cnt);
    const eng::Size& box = countBox->getContentSize();
    shop::addRowLabel(countBox, count, 13, eng::Vec2(box.width / 2, box.height / 2), eng::Size::ZERO, kTagCount, true);

    eng::Sprite* receive = shop::frameSprite("+/mail_btn_receive");
    receive->setPosition(eng::Vec2((kReceiveLeft + kReceiveRight) / 2, 58.5f));
    receive->addChild(shop::frameSprite(strCountry("+/%s/mail_txt_receive", 0)), 1);
    row->addChild(receive, 1, kTagReceive);

    // Strictly later, so a mail stamped exactly at the old mark counts as seen.
    if (mail.time > m_nLastTime) {
        eng::Sprite* badge = shop::frameSprite("+/mail_icon_new");
        badge->setPosition(eng::Vec2(20, 100));
        row->addChild(badge, 3, kTagNew);
    }
}

void PopupMail::destroyItem(eng::Node* row) {
    if (!row) return;
    row->setVisible(false);
    row->removeAllChildren();
}

// Adds the goods first and touches skills only if they were accepted. Mails for other goods, or
// with a flag of zero or less, end there.
bool PopupMail::grant(const MailInfo& mail) {
    if (!fItemAdd(mail.id, mail.cnt)) return false;
    if (mail.id != kGiftOperator || mail.flag <= 0) return true;
    SaveManager* save = SaveManager::In();
    // Looks up the operator that fItemAdd has just added, so nothing that adds another may come
    // between the two calls.
    const int at = fOperatorFindForUse(kUseAddedLast);
    if (at < 0 || at >= int(save->operatorList.size())) {
        platform::log(platform::LogLevel::Warn, "PopupMail", "operator %d received but not found", mail.cnt);
        // Still true, because the goods have been given: a false here would leave the mail in the
        // list to be received again.
        return true;
    }
    OperatorInfo& card = *save->operatorList[std::size_t(at)];
    for (int field = 0; field < 6; ++field) {
        // Six 4-bit fields, lowest first: 0 to 2 fill askill[1] to askill[3], 3 to 5 fill
        // mskill[0] to mskill[2], and 0 means no preset. For flag 0x2003, field 0 is 3 and stores
        // idxAttackSkill[2] - 1 = 22 in askill[1], and field 3 is 2 and stores idxMakeSkill[1] - 1
        // = 10 in mskill[0].
        const int k = (mail.flag >> (4 * field)) & 0xF;
        if (k == 0) continue;
        // A kind past its table names no skill: the operator keeps the one it got.
        if (field < 3) {
            if (k <= int(std::size(idxAttackSkill))) card.askill[std::size_t(field + 1)] = std::int16_t(idxAttackSkill[k - 1] - 1);
        } else if (k <= int(std::size(idxMakeSkill))) {
            card.mskill[std::size_t(field - 3)] = std::int16_t(idxMakeSkill[k - 1] - 1);
        }
    }
    // The callers save mails and items, so the changed skills have to be saved here.
    save->saveOperatorInfo(1);
    return true;
}

void PopupMail::pushItem(eng::Vec2 p) {
    if (MenuLayer::noBack()) return;
    const float y = p.y - kListTop;
    // The cast cuts toward zero, so a tap slightly above the first row also gives row 0. The
    // negative inRow then rejects it, and an inRow past the row height is the gap between two
    // rows.
    const int row = int(y / float(shop::kListPitch));
    const float inRow = y - float(row * shop::kListPitch);
    if (row < 0 || inRow < 0 || inRow > float(shop::kListRowHeight) || row >= m_nRows) return;
    if (inRow < kReceiveTop || inRow > kReceiveBottom || p.x < kReceiveLeft || p.x > kReceiveRight) return;
    if (row >= int(mailInfo.size())) return;
    // Refused goods leave the mail in the list and nothing is saved.
    if (!grant(*mailInfo[std::size_t(row)])) return;
    mailInfo.erase(mailInfo.begin() + row);
    SaveManager::In()->saveMailInfo(1);
    SaveManager::In()->saveItemInfo(1);

    // The tap runs from the list's own layer, which the rebuild replaces: keep
    // the old view until the frame ends.
    eng::ScrollView* old = getScrollView();
    const eng::Vec2 offset = old ? old->getContentOffset() : eng::Vec2::ZERO;
    if (old) {
        old->retain();
        old->autorelease();
    }
    initMailScroll();
    if (eng::ScrollView* view = getScrollView()) {
        // The list is one row shorter, so the old offset is shifted by one pitch to stay near the
        // same mails, then held to the new limits below.
        view->setContentOffset(offset + eng::Vec2(0, float(shop::kListPitch)), false);
        eng::Vec2 kept = view->getContentOffset();
        // std::clamp needs its lower bound not to exceed the upper one, so the two limits are put
        // in order first.
        const float lo = std::min(view->minContainerOffset().y, view->maxContainerOffset().y);
        const float hi = std::max(view->minContainerOffset().y, view->maxContainerOffset().y);
        kept.y = std::clamp(kept.y, lo, hi);
        view->setContentOffset(kept, true);
    }
}

// Tries each mail once: a granted one is erased and the next slides into its place, a refused one
// is stepped over. With three mails and the second refused, the index goes 0, 0, 1 and one mail is
// left for the clear below.
void PopupMail::onAll_B(CRSprite*) {
    if (mailInfo.empty()) return;
    const std::size_t steps = mailInfo.size();
    std::size_t at = 0;
    for (std::size_t n = 0; n < steps && at < mailInfo.size(); ++n) {
        if (grant(*mailInfo[at]))
            mailInfo.erase(mailInfo.begin() + std::ptrdiff_t(at));
        else
            ++at;
    }
    // What could not be given is dropped with the rest.
    mailInfo.clear();
    // Keeps the old view alive until the frame ends, as in pushItem.
    if (eng::ScrollView* old = getScrollView()) {
        old->retain();
        old->autorelease();
    }
    initMailScroll();
    SaveManager::In()->saveMailInfo(1);
    SaveManager::In()->saveItemInfo(1);
    changeEnable(m_nAllTag, false);
}
