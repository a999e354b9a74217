/*
 * Asks whether the player wants the tutorial course and acts on the answer. The box is built once,
 * after the enter transition, in one of two wordings chosen by the flag given to init. Both
 * buttons and the back key end in one handler, which takes the prompt down first and then starts,
 * resumes or declines the course. The course's place lives in the shared PopupTutorialDataManager,
 * which the overlay reads when it opens.
 */
#include "map/popup_tutorial_proceeding.h"

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "map/menu_map.h"
#include "map/menu_map_home.h"
#include "map/menu_map_ui.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "platform/base/log.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/small_popup.h"

namespace {
constexpr int kBoxZ = 301, kTicketZ = 601, kButtonZ = 401;
constexpr float kFontSize = 26;
constexpr int kFlagsFirst = 23, kFlagsLast = 56;  // userInfo: the chapters' done flags and the arrow marks
constexpr int kButtonCancel = 0, kButtonOk = 1;
const eng::Color3B kRed(255, 0, 0);

MenuMap* runningMap() { return dynamic_cast<MenuMap*>(MenuLayer::getLayer()); }
}  // namespace

PopupTutorialProceeding::~PopupTutorialProceeding() {
    if (m_bSheet) unloadPList(kSheet);
}

bool PopupTutorialProceeding::init(bool firstOffer) {
    platform::log(platform::LogLevel::Debug, "PopupTutorialProceeding", "init %d", firstOffer ? 1 : 0);
    if (!MenuLayer::init(kId, true)) return false;
    initOn();
    m_bFirstOffer = firstOffer;
    return true;
}

void PopupTutorialProceeding::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheet) return;  // built once
    scalePopup();
    loadPList(kSheet);
    m_bSheet = true;
    initTutorialProceeding();
    Popping(4, true);
    addFilm(0, 124, 1);
    initOff();
}

void PopupTutorialProceeding::initTutorialProceeding() {
    // Taps outside the box do nothing.
    addButtonWhole(nullptr, nullptr);
    m_nBox = addButtonCenter("popup_box_s", kBoxZ, nullptr, nullptr, false, eng::Rect(-25, -25, 50, 50));
    addFill(m_nBox, 10, 100);
    m_nLabel = addLabelCenter(shop::messageText(m_bFirstOffer ? kAskFirst : kAskResume), kFontSize, m_nBox, 4,
                              eng::Vec2(0, 40), eng::Size(495, 140), 6);
    const int note = addLabelCenter(shop::messageText(kRewardNote), kFontSize, m_nBox, 6, eng::Vec2(0, 30),
                                    eng::Size(495, 140), 4);
    changeLabelColor(m_nBox, note, kRed);
    addSpriteCenter("tuto_img_ticket", kTicketZ, eng::Vec2(0, -20));
    // Cancel must be made directly before OK: okTag() adds 1 to this tag, and the handler tells
    // the two apart by their distance from it.
    m_nCancel = addButtonCenter("popup_btn_cancel_s", kButtonZ, nullptr,
                                crButton(&PopupTutorialProceeding::onTutorialSkip_B), true);
    addButtonCenter("popup_btn_ok_s", kButtonZ, nullptr, crButton(&PopupTutorialProceeding::onTutorialSkip_B), true);
}

void PopupTutorialProceeding::onBackPressed() {
    if (noInit()) return;
    // Goes through the real Cancel button so that both ways to decline run the same code.
    onTutorialSkip_B(getButton(m_nCancel));
}

void PopupTutorialProceeding::onTutorialSkip_B(CRSprite* sprite) {
    if (noInit()) return;
    // The index counts from m_nCancel: Cancel gives 0, OK gives 1, and anything else is ignored.
    const int i = pushButton(m_nCancel, sprite);
    if (i != kButtonCancel && i != kButtonOk) return;
    eng::RefPtr<PopupTutorialProceeding> self(this);  // the removal drops the last holders
    // Down before the action, because the overlay opened by startCourse or resumeCourse uses the
    // same id, 31900, on the same stack.
    removePopup();
    removeFromParent();
    if (i == kButtonCancel)
        declineCourse();
    else if (m_bFirstOffer)
        startCourse();
    else
        resumeCourse();
}

void PopupTutorialProceeding::startCourse() { PopupTutorial::openAt(1, 1); }

void PopupTutorialProceeding::resumeCourse() {
    PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
    tutorial->resume = 1;
    // Chapters 2 and 4 reopen at step 1, whatever step was stored, and drop the flag at once;
    // chapter 3 keeps it, as the ready screen needs it.
    switch (tutorial->chapter) {
        case 4:
            tutorial->resume = 0;
            if (MenuMapHome::running()) PopupTutorial::openAt(4, 1);
            break;
        case 3:
            // Straight into the first stage: the ready screen starts it by
            // itself while the flag is set.
            if (MenuMap* map = runningMap()) {
                if (MenuMapUi* bar = map->tabBar()) bar->hideUiLow(true);
                map->animatedNext(0);
            }
            break;
        case 2:
            tutorial->resume = 0;
            if (runningMap()) PopupTutorial::openAt(2, 1);
            break;
        default:
            break;
    }
}

void PopupTutorialProceeding::declineCourse() {
    for (int n = kFlagsFirst; n <= kFlagsLast; ++n) userInfo[n] = 1;
    PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
    // The same -1, -1 that PopupTutorial::setData leaves when the course has ended.
    tutorial->chapter = tutorial->step = -1;
    SaveManager* save = SaveManager::In();
    save->saveDataStruct();
    optionInfo.dailyCheckFlag = 1;
    optionInfo.joinStroke = 1;
    optionInfo.freePartner = 1;
    save->saveOptionInfo(1);
    // Last, so the check runs with the flags above already set.
    if (MenuMapHome* home = MenuMapHome::running()) home->dailyCheck();
}
