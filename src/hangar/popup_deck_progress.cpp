/*
 * Shows the job in the chosen deck slot, counts down to its stored end time and hands out the
 * result. The slot's value in itemInfo drives everything: a positive value is the end time in UTC
 * milliseconds, and two markers stand for finished and idle. readSlotCrew and readTime load the
 * slot's plane, operator and times, update redraws the countdown each frame, and finishTime writes
 * the finished marker once the time is up. The big button then either shortens a running job or
 * calls collect, which frees the slot and gives the plane, the level or the materials. Changing
 * the slot repeats the loading, and an idle slot leads back to the set-up screen.
 */
#include "hangar/popup_deck_progress.h"

#include <algorithm>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/deck_state.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/plane_picture.h"
#include "hangar/popup_deck_development.h"
#include "hangar/popup_deck_remodeling_decomposition.h"
#include "hangar/popup_show_plane.h"
#include "map/menu_map.h"
#include "map/menu_map_deck.h"
#include "map/tutorial_data.h"
#include "online/native_utils.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"
#include "shop/popup_slot_buy.h"
#include "ui/popup_box.h"

namespace {

constexpr int kTutorialFlags = 23;  // userInfo: tutorial flag n at 23 + n
constexpr int kTicketItem = 19, kPieceItem = 20;
constexpr int kUserVideoTime = 8, kUserVideoReward = 13, kVideoRewardDeck = 2;
constexpr int kVideoWaitSeconds = 300;
constexpr int kSoundMake = 805, kSoundResult = 806, kSoundShow = 814;
constexpr int kAchieveDeveloped = 18, kAchieveUpgraded = 19, kAchieveDismantled = 20, kAchieveTopLevel = 21;
constexpr int kNoServerTime = 0x4122;
constexpr float kGearSpeed = 12;
constexpr int kZ = 10;
// The null entry stands for the sheet named after the job kind; loading and unloading both put the
// name in.
const char* const kSheets[] = {"ihd/62_deckcm", "ihd/55_material", nullptr, "ihd/71_video"};
// First half of the event name sent by sendEvent, by job kind: an upgrade that is collected sends
// Upgrade_Complete.
const char* const kKindNames[] = {"", "Manufacture", "Upgrade", "Dismantle"};
constexpr int kRunningText[] = {0, 119, 121, 123};

const char* lang() { return GameManager::In()->getLanguageFolderCode().c_str(); }
// The clamp keeps the kind usable as an index into the four-entry tables above; a g_nDeckType of 0
// is treated as 1.
int kind() { return std::clamp(g_nDeckType, 1, 3); }
int slotItem() { return deckSlotItem(kind(), std::clamp(g_nSelSlot, 0, kDeckSlots - 1)); }
std::int64_t slotTimer() { return getNMS64(itemInfo[slotItem()]); }
std::int64_t nowMillis() { return GameManager::In()->getUtcMillis(); }
const char* message(int n) { return MessageText ? MessageText[n] : ""; }

// Null when g_nSelPlane is outside the owned list, so callers have to test it.
PlaneInfo* selectedPlane() {
    const auto& planes = SaveManager::In()->planeList;
    return g_nSelPlane >= 0 && std::size_t(g_nSelPlane) < planes.size() ? planes[std::size_t(g_nSelPlane)].get()
                                                                         : nullptr;
}

// Empty when the id has no data row or the text table is not loaded.
std::string planeName(int id) {
    const PlaneData* d = fPlaneInfoToData(id);
    return d && TableText ? TableText[d->name] : "";
}

// Null when the running layer is not the map or has no planes tab; collect then changes the owned
// list itself.
MenuMapDeck* planesTab() {
    auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer());
    return map ? dynamic_cast<MenuMapDeck*>(map->getChildByTag(MenuMap::kTagDeck)) : nullptr;
}

}  // namespace

// A lesson needs both its flag still at zero and its chapter active. Dismantling has none.
bool PopupDeckProgress::inLesson() {
    const int chapter = PopupTutorialDataManager::In()->chapter;
    if (g_nDeckType == kDeckDevelop) return userInfo[kTutorialFlags + 10] == 0 && chapter == 10;
    if (g_nDeckType == kDeckUpgrade) return userInfo[kTutorialFlags + 11] == 0 && chapter == 11;
    return false;
}

int PopupDeckProgress::quickPrice(std::int64_t remainMillis) {
    if (inLesson()) return 0;
    const std::int64_t s = remainMillis / 1000;
    // One for each hour begun: 5400 seconds give 1.5 + 1, cut to 2, and a few seconds still cost
    // 1. While time remains, a price of zero therefore means the lesson.
    return int(float(s) / 3600.0f + 1.0f);
}

void PopupDeckProgress::readSlotCrew() {
    const int item = slotItem();
    g_nOperatorNo = fOperatorFindForUse(item);
    const int plane = fPlaneFindForUse(item);
    // Development and idle slots hold no plane, so a failed search leaves the earlier selection
    // alone.
    if (plane >= 0) g_nSelPlane = plane;
}

bool PopupDeckProgress::init(bool popping, bool lockIdle) {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    m_abOpen = deckSlotOpen(kind());
    // Has to come before readSlotCrew, which may replace the selection; pressSlot gives this value
    // back when an idle slot leads to the set-up screen.
    m_nSavedPlane = g_nSelPlane;
    readSlotCrew();
    m_bPopping = popping;
    // For development the request is ignored, so its idle slots can still be pressed.
    m_bLockIdle = lockIdle && g_nDeckType != kDeckDevelop;
    return true;
}

PopupDeckProgress::~PopupDeckProgress() {
    // The tag is set only after the sheets are loaded, so a popup that never got that far unloads
    // nothing.
    if (m_nNextTag) {
        for (const char* sheet : kSheets) unloadPList(sheet ? sheet : strFormat("ihd/63_deckf%d", kind()));
    }
    // Gives back the picture of the plane on the stage; a negative id means none is held.
    if (m_nPlaneId >= 0) releasePlanePicture(m_nPlaneId);
}

void PopupDeckProgress::onExit() {
    // Leaving ends the job's loop and every other menu sound.
    EffectStopNew();
    MenuLayer::onExit();
}

void PopupDeckProgress::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    const int k = kind();
    // Only a running job has the looping work sound; a finished or idle slot opens silently.
    if (slotTimer() > 0) EffectPlayNew(kSoundMake, true);
    for (const char* sheet : kSheets) loadPList(sheet ? sheet : strFormat("ihd/63_deckf%d", k));

    addButtonWhole(nullptr, crButton(&PopupDeckProgress::onClose));
    addSpriteCenter("deck_box_title", 1);
    if (k == kDeckDevelop) {
        addSpriteCenter("deckf1_box", 1);
        const int box = addSpriteCenter("deckf1_textbox_l", 2);
        const int pieces = getNMS(itemInfo[kPieceItem]);
        addLabelCenter(strFormat(message(78), blueprintDevelopments(pieces)), 25, box, 5, eng::Vec2(-270, 0), {}, 5);
        addLabelCenter(strFormat(message(77), blueprintPercent(pieces)), 25, box, 5, eng::Vec2(275, 0), {}, 5);
    } else {
        addSpriteCenter("deckcm_box23", 1);
    }
    addSpriteCenter(strFormat("%s/deckf%d_txt_title", lang(), k), 2);
    m_bar.build(this, kZ, crButton(&PopupDeckProgress::onHammer_B), crButton(&PopupDeckProgress::onLock_B), m_abOpen);
    m_bar.select(this, g_nSelSlot);
    // With m_bLockIdle set, open slots without a job cannot be pressed; the ones still locked keep
    // their button.
    for (int s = 0; s < 3; ++s)
        if (m_bLockIdle && m_abOpen[std::size_t(s)] && getNMS64(itemInfo[deckSlotItem(k, s)]) == kDeckSlotIdle)
            changeEnable(m_bar.slot[std::size_t(s)], false);

    if (k == kDeckDevelop) {
        for (int i = 1; i <= kDevelopPieces; ++i) addSpriteCenter(strFormat("deckf1_img_piece%02d_1", i), kZ);
    } else {
        addSpriteCenter("deck_img_namebox", kZ);
        const PlaneInfo* p = selectedPlane();
        m_nNameTag = addSpriteCenter(strFormat("deck_txt_pname_%02d", p ? p->id : 0), kZ + 1);
        addSpriteCenter("deck_img_stage", kZ - 1);
        if (p) {
            m_nStageTag = addPlaneStage(this, p->id);
            // Remembers whose picture is in use, so that setCenterPlane or the destructor can
            // release that one.
            m_nPlaneId = p->id;
        }
    }
    m_nStateTag = addSpriteCenter(strFormat("__deckf%d_img_blackbox", k), kZ);
    m_nStateLabel = addLabelCenter("", 25, m_nStateTag, 5, eng::Vec2(0, -170), {}, 5);
    m_nGearL = addSpriteCenter("deckcm_img_gear_l", kZ + 1);
    m_nGearS = addSpriteCenter("deckcm_img_gear_s", kZ + 1);
    m_nPercentLabel = addLabelCenter("", fontFile("deck_percent"), m_nGearL, 5, {});
    if (k == kDeckDismantle) {
        for (int b = 0; b < 3; ++b) {
            const int tag = addSpriteCenter(strFormat("deckcm_box_item%02d", b + 1), kZ);
            m_anRewardTag[std::size_t(b)] = tag;
            m_anRewardLabel[std::size_t(b)] = addLabelCenter("", 15, tag, 5, eng::Vec2(45, -40), {}, 5);
            if (eng::Node* box = getChildByTag(tag)) {
                // Lets the item picture and the count fade together with the box, which stays
                // transparent until showRewards.
                box->setCascadeOpacityEnabled(true);
                box->setOpacity(0);
            }
        }
    }
    m_nNextTag = addButtonCenter(strFormat("deckf%d_btn_quick", k), kZ, nullptr, crButton(&PopupDeckProgress::onNext_B));
    m_nNextTextTag = addSpriteCenter(strFormat("%s/deckf%d_txt_quick", lang(), k), kZ + 1);
    m_nCountLabel = addLabelCenter("", 20, m_nNextTag, 5, eng::Vec2(100, -15), {}, 5);
    m_nPriceTag = addSpriteCenter(strFormat(getNMS(itemInfo[kTicketItem]) > 0 ? "deckf%d_btn_quick_ticket"
                                                                                : "deckf%d_btn_quick_ruby",
                                            k),
                                  kZ + 1);
    m_nTimeTag = addSpriteCenter(strFormat("deckf%d_textbox_s", k), kZ);
    addLabelCenter(message(83), 20, m_nTimeTag, 5, eng::Vec2(0, 15), {}, 5);
    // The -1 is a placeholder that stays until draw writes the first real time.
    m_nTimeLabel = addLabelCenter(intToTime(-1, true), 20, m_nTimeTag, 5, eng::Vec2(0, -15), {}, 5);
    m_nVideoTag = addButtonCenter("video_play_fighter", kZ, nullptr, crButton(&PopupDeckProgress::onVideoPlay_B));
    m_nVideoLabel = addLabelCenter("", 22, m_nVideoTag, 5, eng::Vec2(0, -31), {}, 5);
    changeLabelVisible(m_nVideoTag, m_nVideoLabel, false);
    m_nVideoTextTag = addSpriteCenter("video_txt_fighter", kZ + 1);
    // Hidden until videoState decides; for an idle slot update does not run, so they stay hidden.
    changeVisible(m_nVideoTag, false);
    changeVisible(m_nVideoTextTag, false);
    addButtonCenter("deck_btn_close", kZ + 2, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));

    m_nVideoTime = getNMS(userInfo[kUserVideoTime]);
    // Has to come before the updates are scheduled, since update compares the end time and the
    // total read here.
    readTime();
    // An idle slot has nothing to count down.
    if (slotTimer() != kDeckSlotIdle) {
        scheduleUpdate();
        m_bUpdating = true;
    }
    openDeckPopup(this, m_bPopping);
    PopupTutorialDataManager::In()->getTutorialDataComapre(10, 8);
    PopupTutorialDataManager::In()->getTutorialDataComapre(11, 15);
}

// Loads the end time and the full table length of the job. Operator skills are not counted in that
// length, so a 10 hour job cut to 9 hours starts at 10 percent. The length stays 0 when the plane
// or its table row is not found.
void PopupDeckProgress::readTime() {
    m_nEndTime = slotTimer();
    m_nRemainTime = 0;
    m_nTotalTime = 0;
    const PlaneInfo* p = selectedPlane();
    if (g_nDeckType == kDeckDevelop) {
        m_nTotalTime = kDeckDevelopMillis;
    } else if (g_nDeckType == kDeckUpgrade && p) {
        if (const UpgradeData* row = fUpGradeToData(p->level)) m_nTotalTime = deckJobMillis(row->seconds);
    } else if (g_nDeckType == kDeckDismantle && p) {
        if (const DisassembleData* row = fDisassembleToData(p->level)) m_nTotalTime = deckJobMillis(row->seconds);
    }
}

void PopupDeckProgress::update(float dt) {
    if (!m_bUpdating) return;
    // Worked out from the clock each time rather than by adding up dt, so time spent away from the
    // popup counts too.
    m_nRemainTime = m_nEndTime - nowMillis();
    const int k = kind();
    if (m_nRemainTime <= 0) {
        // A slot already marked finished also arrives here on its first update, because its marker
        // is not a time in the future.
        finishTime();
    } else if (m_nRemainTime > m_nTotalTime) {
        // onNext_B prices what is left from this value, so the cap keeps the quick finish from
        // costing more than the whole job would.
        m_nRemainTime = m_nTotalTime;
    } else {
        const int p = quickPrice(m_nRemainTime);
        // A price of zero means the lesson, where the ruby picture with 0 is shown even if the
        // player owns a ticket.
        const bool ticket = p != 0 && getNMS(itemInfo[kTicketItem]) > 0;
        changeSprite(m_nPriceTag, strFormat(ticket ? "deckf%d_btn_quick_ticket" : "deckf%d_btn_quick_ruby", k));
        changeLabelString(m_nNextTag, m_nCountLabel, ticket ? "1" : strFormat("%d", p));
        changeVisible(m_nPriceTag, true);
        // Set again on each running frame, because a move from a finished slot to a running one
        // leaves the button with the complete pictures from finishTime.
        changeEnable(m_nNextTag, true);
        changeSprite(m_nNextTag, strFormat("deckf%d_btn_quick", k));
        changeSprite(m_nNextTextTag, strFormat("%s/deckf%d_txt_quick", lang(), k));
        changeLabelString(m_nStateTag, m_nStateLabel, message(kRunningText[k]));
        m_dGearTime += dt;
        draw();
        // Read by videoState just below, which offers the video only while a job runs.
        m_bRunning = true;
    }
    videoState();
}

void PopupDeckProgress::finishTime() {
    const int k = kind();
    // Saved at once, so the job counts as finished even if the game ends before the result is
    // collected.
    setNMS64(itemInfo[slotItem()], kDeckSlotFinished);
    SaveManager::In()->saveItemInfo(1);
    // Stops the countdown, so the message below appears once and not on every frame.
    unscheduleUpdate();
    m_bUpdating = false;
    changeVisible(m_nPriceTag, false);
    changeSprite(m_nNextTag, strFormat("deckf%d_btn_complete", k));
    changeSprite(m_nNextTextTag, strFormat("%s/deckf%d_txt_complete", lang(), k));
    changeEnable(m_nNextTag, true);
    changeLabelString(m_nNextTag, m_nCountLabel, "");
    changeLabelString(m_nStateTag, m_nStateLabel, "");
    // The message names the level to come; the plane itself is raised only in collect. Development
    // shows its message there too, because its plane is not drawn until then.
    if (const PlaneInfo* p = selectedPlane()) {
        if (k == kDeckUpgrade)
            GameManager::In()->toast(strFormat(message(125), planeName(p->id).c_str(), p->level + 1));
        else if (k == kDeckDismantle)
            GameManager::In()->toast(strFormat(message(131), planeName(p->id).c_str()));
    }
    m_dGearTime = 0;
    // Comes out as -1 second on the time label and pushes the percentage past 99, which draw shows
    // as 100.
    m_nRemainTime = -1000;
    draw();
    m_bRunning = false;
}

void PopupDeckProgress::draw() {
    const float turn = float(m_dGearTime * kGearSpeed);
    if (eng::Node* gear = getChildByTag(m_nGearL)) gear->setRotation(turn);
    if (eng::Node* gear = getChildByTag(m_nGearS)) gear->setRotation(-turn);
    // The label is a child of the big gear and would turn with it, so it is turned back by the
    // same angle to stay upright.
    if (eng::Label* label = getLabel(m_nGearL, m_nPercentLabel)) label->setRotation(-turn);
    changeLabelString(m_nTimeTag, m_nTimeLabel, intToTime(m_nRemainTime / 1000, true));
    int percent = 100;
    if (m_nTotalTime > 0)
        percent = int(float(m_nTotalTime - m_nRemainTime) / float(m_nTotalTime) * 100.0f);
    // Catches the values above 99 that a finished job gives, and any negative one.
    if (percent < 0 || percent > 99) percent = 100;
    changeLabelString(m_nGearL, m_nPercentLabel, strFormat("%d%%", percent));
}

void PopupDeckProgress::videoState() {
    // No video is offered during a lesson, even though update has just marked the job as running.
    if (inLesson()) m_bRunning = false;
    // m_nVideoTime is the UTC second from which the next video may be played; zero or less means
    // it is ready.
    const std::int64_t wait = std::int64_t(m_nVideoTime) - GameManager::In()->getUtcSecond();
    m_bVideoReady = wait <= 0;
    changeVisible(m_nVideoTag, m_bRunning);
    changeEnable(m_nVideoTag, m_bVideoReady);
    changeLabelString(m_nVideoTag, m_nVideoLabel, intToTime(wait, true));
    changeLabelVisible(m_nVideoTag, m_nVideoLabel, m_bRunning && !m_bVideoReady);
    changeSprite(m_nVideoTextTag, m_bVideoReady ? "video_txt_fighter" : "video_txt_wait");
    changeVisible(m_nVideoTextTag, m_bRunning);
}

// --- the big button ---

void PopupDeckProgress::onNext_B(CRSprite*) {
    if (noInit()) return;
    // Decided by the stored slot value, not by m_nEndTime, so the button acts on what is saved.
    const std::int64_t timer = slotTimer();
    if (timer > 0) {
        const bool ticket = getNMS(itemInfo[kTicketItem]) > 0;
        // Rubies are passed to hCostSub as a negative amount, while the operator popup passes its
        // gold price as a positive one.
        const int p = -quickPrice(m_nRemainTime);
        eng::RefPtr<PopupDeckProgress> self(this);
        // Fixed before paying, so that a charge booked late still shortens this slot's job and not
        // that of a slot chosen since.
        const int item = slotItem();
        // With a ticket the charge is zero, and the ticket itself is taken inside the callback.
        const int paid = hCostSub(ticket ? 0 : p, [self, ticket, p, item] {
            // A ticket is taken and the job shortened even when the popup
            // closed before the charge was booked; only the screen needs it.
            if (ticket && p != 0 && fItemSub(kTicketItem)) SaveManager::In()->saveItemInfo(1);
            if (!deckPopupShown(self.get())) {
                // Without the popup no update will end the job, so the end time is moved to now in
                // the saved data. The test leaves a slot alone that has been finished or emptied
                // meanwhile.
                if (getNMS64(itemInfo[item]) > 0) {
                    setNMS64(itemInfo[item], GameManager::In()->getUtcMillis());
                    SaveManager::In()->saveItemInfo(1);
                }
                sendEvent(ticket ? "_free" : "_Fast");
                return;
            }
            self->quickStep(ticket, p);
        });
        if (!paid) fCostLack(p);
        return;
    }
    // The finished marker is the negative value; a press then collects the result.
    if (timer < 0) collect();
}

// Shortens the job on screen only by moving the end time to now. The next update finds no time
// left, and finishTime then writes and saves the slot.
void PopupDeckProgress::quickStep(bool ticket, int p) {
    if (ticket && p != 0) changeVisible(m_nPriceTag, false);
    EffectStopNew();
    m_nEndTime = nowMillis();
    sendEvent(ticket ? "_free" : "_Fast");
}

void PopupDeckProgress::sendEvent(const char* ending) {
    GameManager::In()->adbrixRetention(std::string(kKindNames[kind()]) + ending);
}

void PopupDeckProgress::collect() {
    eng::RefPtr<PopupDeckProgress> self(this);  // closing below lets the stack's reference go
    SaveManager* save = SaveManager::In();
    const int k = kind();
    // The button is disabled and the slot freed and saved before anything is given out, so a
    // second press finds no finished job to collect.
    changeEnable(m_nNextTag, false);
    setNMS64(itemInfo[slotItem()], kDeckSlotIdle);
    save->saveItemInfo(1);
    auto& crew = save->operatorList;
    // The index is negative or out of range when the job ran without an operator.
    if (g_nOperatorNo >= 0 && std::size_t(g_nOperatorNo) < crew.size()) {
        OperatorInfo& op = *crew[std::size_t(g_nOperatorNo)];
        // Frees the operator only if its use lies in the range of deck slot items, from the first
        // development slot to the last dismantling slot.
        if (op.use >= deckSlotItem(kDeckDevelop, 0) && op.use < deckSlotItem(kDeckDismantle, kDeckSlots)) {
            op.use = 0;
            save->saveOperatorInfo(1);
        }
    }
    MenuMapDeck* tab = planesTab();
    if (k == kDeckDevelop) {
        // The lesson gives plane 21; otherwise the id comes from a random row of planeData.
        const int id = inLesson() ? 21 : planeData[Random(kPlaneRows)].id;
        GameManager::In()->toast(strFormat(message(95), planeName(id).c_str()));
        EffectStopNew();
        // Without the planes tab the plane is still added: the job is paid for.
        if (tab)
            tab->addPlaneInfo(id);
        else
            fPlaneAddInfo(id);
        closeNow();
        // The new plane is taken from the end of the list, so both ways of adding it have to
        // append.
        PlaneInfo* last = save->planeList.empty() ? nullptr : save->planeList.back().get();
        addPopup(eng::createAutoreleased<PopupShowPlane>(last), kZShowPlane);
        EffectPlayNew(kSoundResult, false);
        ++achievements[kAchieveDeveloped];
    } else if (k == kDeckUpgrade) {
        EffectStopNew();
        PlaneInfo* p = selectedPlane();
        if (p) {
            // The job's effect happens here, not when the time runs out. Setting the use to 0
            // frees the plane for play and for other jobs.
            p->level = std::int8_t(p->level + 1);
            p->use = 0;
            save->savePlaneInfo(1);
            // Tested for exactly 10 right after the rise, so the top-level achievement counts once
            // per plane reaching it.
            if (p->level == 10) {
                ++achievements[kAchieveTopLevel];
                save->saveAchievementsInfo(1);
            }
        } else {
            platform::log(platform::LogLevel::Warn, "PopupDeckProgress", "upgrade of plane %d outside the list",
                          g_nSelPlane);
        }
        if (tab) tab->setPlaneInfo();
        closeNow();
        addPopup(eng::createAutoreleased<PopupShowPlane>(p), kZShowPlane);
        EffectPlayNew(kSoundResult, false);
        ++achievements[kAchieveUpgraded];
    } else {
        // Unlike the other two kinds this one stays open to show the rewards, so the slots are
        // disabled to keep the player from moving on under them.
        for (int s : m_bar.slot) changeEnable(s, false);
        const PlaneInfo* p = selectedPlane();
        // The rewards depend on the plane's level, so the row has to be read before the plane is
        // erased below.
        const DisassembleData* row = p ? fDisassembleToData(p->level) : nullptr;
        for (int b = 0; b < 3; ++b) {
            // Cleared first, so a missing row or an empty reward leaves a count of zero, which
            // both the payment and showRewards skip.
            m_anRewardKind[std::size_t(b)] = m_anRewardCount[std::size_t(b)] = 0;
            if (!row || row->rewards[std::size_t(b)] <= 0) continue;
            if (const FdRateData* r = fFdRateToData(row->rewards[std::size_t(b)])) {
                m_anRewardKind[std::size_t(b)] = std::int8_t(r->itemKind);
                m_anRewardCount[std::size_t(b)] = std::int8_t(r->count);
            }
        }
        // Paid and saved before the plane is removed, so an interruption between the two steps
        // does not lose the rewards.
        for (int b = 0; b < 3; ++b)
            if (m_anRewardKind[std::size_t(b)] > 0 && m_anRewardCount[std::size_t(b)] > 0)
                fItemAdd(m_anRewardKind[std::size_t(b)], m_anRewardCount[std::size_t(b)]);
        save->saveItemInfo(1);
        // Without the planes tab the plane still goes: its rewards are paid.
        if (tab) {
            tab->erasePlaneInfo();
        } else if (eraseOwnedPlane(g_nSelPlane)) {
            // After the erase the old index would mean the next plane or lie past the end, so the
            // selection goes back to the first.
            g_nSelPlane = 0;
        }
        showRewards();
        ++achievements[kAchieveDismantled];
    }
    save->saveAchievementsInfo(1);
    sendEvent("_Complete");
}

// Fades the paid rewards in one after another. Delays go by the boxes shown, not by their place:
// if only the first and third hold something, they start at 0 and 0.5 seconds. Empty boxes stay
// transparent.
void PopupDeckProgress::showRewards() {
    int shown = 0;
    for (int b = 0; b < 3; ++b) {
        const int count = m_anRewardCount[std::size_t(b)];
        if (count <= 0) continue;
        eng::Node* box = getChildByTag(m_anRewardTag[std::size_t(b)]);
        if (!box) continue;
        if (m_anRewardKind[std::size_t(b)] > 0)
            if (eng::Sprite* item = eng::Sprite::createWithSpriteFrameName(strFormat("item_%02d", m_anRewardKind[std::size_t(b)])))
                box->addChild(item, 0);
        changeLabelString(m_anRewardTag[std::size_t(b)], m_anRewardLabel[std::size_t(b)], strFormat("%d", count));
        const float delay = 0.5f * float(shown);
        box->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                             eng::EaseInOut::create(eng::FadeIn::create(1), 1.8f)));
        // The sound comes half a second after its box begins to fade in, when the picture is
        // already partly visible.
        box->runAction(eng::Sequence::create(eng::DelayTime::create(delay + 0.5f),
                                             eng::CallFunc::create([] { EffectPlayNew(kSoundShow, false); })));
        ++shown;
    }
}

// --- the video ---

void PopupDeckProgress::onVideoPlay_B(CRSprite*) {
    if (noInit()) return;
    // An offset of zero is taken to mean that no server time was received; the waiting time
    // depends on the clock, so only a message is shown.
    if (GameManager::In()->getServerClockOffset() == 0) {
        addPopup(PopupBox::create(kNoServerTime, 0), kZBox);
        return;
    }
    NativeUtils::PlayVungle();
    // Marks the reward of this video as meant for the deck.
    userInfo[kUserVideoReward] = kVideoRewardDeck;
    // The next video is ready 300 seconds from now. The moment is stored in userInfo and saved, so
    // reopening the popup does not shorten the wait.
    m_nVideoTime = int(GameManager::In()->getUtcSecond() + kVideoWaitSeconds);
    setNMS(userInfo[kUserVideoTime], m_nVideoTime);
    SaveManager::In()->saveDataStruct();
}

// Reads the end time again after the slot's stored value has been shortened, and shows the cut as
// a red text. The slot itself is not changed here, so the caller has to do that first.
void PopupDeckProgress::setSlotCompleteTime() {
    m_nEndTime = slotTimer();
    // Before the time box exists there is nothing to attach the text to; the new end time is taken
    // over all the same.
    if (!m_nTimeTag || !getChildByTag(m_nTimeTag)) return;
    // 36000 seconds, so the text shows a cut of 10 hours.
    const int label = addLabelCenter(strFormat("- %s", intToTime(36000, true)), 20, m_nTimeTag, 5, eng::Vec2(0, -15), {}, 5);
    eng::Label* cut = getLabel(m_nTimeTag, label);
    if (!cut) return;
    cut->setTextColor(eng::Color4B(255, 0, 0, 255));
    // The text rises by 40 while it fades for 1.3 seconds and then removes itself, so repeated
    // cuts do not pile up labels.
    cut->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseInOut::create(eng::FadeOut::create(1.3f), 1.8f),
                           eng::EaseInOut::create(eng::MoveBy::create(1.3f, eng::Vec2(0, 40)), 1.8f)),
        eng::RemoveSelf::create()));
}

// --- slots ---

void PopupDeckProgress::onHammer_B(CRSprite* sprite) {
    if (noInit()) return;
    pressSlot(m_bar.slotOf(sprite));
}

// Moves to another open slot. A running or finished job is shown in this same popup, while an idle
// slot closes it and opens the set-up screen.
void PopupDeckProgress::pressSlot(int pos) {
    if (pos < 0 || pos > 2 || !m_abOpen[std::size_t(pos)]) return;
    eng::RefPtr<PopupDeckProgress> self(this);
    // The slot has to change before the two reads below, since both find their item through
    // g_nSelSlot.
    if (!m_bar.move(this, pos)) return;
    readSlotCrew();
    readTime();
    const std::int64_t timer = slotTimer();
    if (timer != kDeckSlotIdle) {
        // Development shows the blueprint pieces and has no plane on a stage to exchange.
        if (g_nDeckType != kDeckDevelop) setCenterPlane();
        if (timer > 0) EffectPlayNew(kSoundMake, true);
        // Needed again because finishTime stops the updates when the slot left behind was
        // finished.
        scheduleUpdate();
        m_bUpdating = true;
        return;
    }
    closeNow();
    if (g_nDeckType == kDeckDevelop) {
        addPopup(eng::createAutoreleased<PopupDeckDevelopment>(false), kId);
    } else {
        // Looking through busy slots has moved the selection to their planes, so the one from
        // before the popup is put back for the set-up screen.
        g_nSelPlane = m_nSavedPlane;
        addPopup(eng::createAutoreleased<PopupDeckRemodelingDecomposition>(false), kId);
    }
}

void PopupDeckProgress::setCenterPlane() {
    const PlaneInfo* p = selectedPlane();
    changeSprite(m_nNameTag, strFormat("deck_txt_pname_%02d", p ? p->id : 0));
    if (m_nPlaneId >= 0) releasePlanePicture(m_nPlaneId);
    // Reset at once, so that with no plane in the slot the destructor does not release the same
    // picture a second time.
    m_nPlaneId = -1;
    if (m_nStageTag) removeChildByTag(m_nStageTag);
    m_nStageTag = 0;
    if (!p) return;
    m_nStageTag = addPlaneStage(this, p->id);
    m_nPlaneId = p->id;
}

void PopupDeckProgress::onLock_B(CRSprite* sprite) {
    if (noInit()) return;
    m_bar.openLock(sprite);
}

// Reads the open slots again, since onLock_B can lead to one being opened, and disables the idle
// ones once more because the bar has just been refreshed.
void PopupDeckProgress::postPopup() {
    m_abOpen = deckSlotOpen(kind());
    m_bar.refresh(this, m_abOpen);
    if (!m_bLockIdle) return;
    for (int s = 0; s < 3; ++s)
        if (m_abOpen[std::size_t(s)] && getNMS64(itemInfo[deckSlotItem(kind(), s)]) == kDeckSlotIdle)
            changeEnable(m_bar.slot[std::size_t(s)], false);
}

// --- closing ---

void PopupDeckProgress::onClose(CRSprite*) {
    if (noInit()) return;
    closeNow();
}

void PopupDeckProgress::closeNow() {
    // Closing can drop the last other reference, so the popup is held until the method returns.
    eng::RefPtr<PopupDeckProgress> self(this);
    EffectStopNew();
    // Stopped before closing, so a countdown that ends during the close does not run finishTime on
    // a popup on its way out.
    unscheduleUpdate();
    m_bUpdating = false;
    closeDeckPopup(this);
}
