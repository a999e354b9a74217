/*
 * Grants the daily attendance reward and shows the cycle's table. The claim happens in init(),
 * before anything is drawn: it compares the date of the last claim with today's, adds the goods,
 * records day and time and saves. The build then reads the stored day back, and showItems()
 * redraws one week from scratch, also on a tab press. m_nClaim links the two halves: nonzero means
 * that today's stamp has yet to fly in, and starting the flight clears it.
 */
#include "shop/popup_daily.h"

#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "app/text/dates.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/transition.h"
#include "save/save_manager.h"
#include "shop/list_rows.h"
#include "shop/small_popup.h"
#include "ui/menu_interstitial.h"

// The row number equals the day and also (week - 1) * 6 + slot, which showItems() relies on: day 8
// is week 2, slot 2, and 6 + 2 = 8. The rows must stay in this order.
const DailyEventData g_aDailyEventData[kDailyDays + 1] = {
    {-1, 0, 0, 0, 0},
    {1, 1, 1, 0, 10},   {2, 1, 2, 1, 5000},   {3, 1, 3, 2, 10},   {4, 1, 4, 20, 15},  {5, 1, 5, 19, 1},  {6, 1, 6, 10, 1},
    {7, 2, 1, 0, 20},   {8, 2, 2, 1, 10000},  {9, 2, 3, 2, 15},   {10, 2, 4, 20, 25}, {11, 2, 5, 19, 2}, {12, 2, 6, 10, 2},
    {13, 3, 1, 0, 30},  {14, 3, 2, 1, 15000}, {15, 3, 3, 2, 20},  {16, 3, 4, 20, 40}, {17, 3, 5, 19, 3}, {18, 3, 6, 10, 3},
};

namespace {

constexpr const char* kSheets[] = {"ihd/57_daily_event", shop::kPopupSheet};
constexpr int kSlotLastDay = 3, kSlotLastStep = 6;  // userInfo value slots
constexpr int kUserReviewFirst = 16;
constexpr int kHomeScene = 15;
constexpr float kCrossFade = 0.14f;
constexpr int kTitleZ = 401, kHomeZ = 499, kTabZ = 501, kTileZ = 602, kFrameZ = 801, kStampZ = 901;
constexpr float kFlight = 0.45f, kFlightRate = 2.8f;
const eng::Vec2 kFlightFrom(800, 1000);
constexpr LabelAlign kCentred = 0x5;

// Clamping from 1 keeps the sentinel row out of reach: day 0 reads row 1, day 25 reads row 18.
const DailyEventData& dayRow(int day) { return g_aDailyEventData[std::clamp(day, 1, kDailyDays)]; }

// The tiles' places on the box, two rows of three.
eng::Vec2 tilePlace(int slot) {
    // Slot 5 gives i = 4, so column 1 and row 1: x = -180 + 180 = 0 and y = 40 - 220 = -180.
    const int i = slot - 1;
    return eng::Vec2(-180.0f + 180.0f * float(i % 3), 40.0f - 220.0f * float(i / 3));
}

}  // namespace

PopupDaily::~PopupDaily() {
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

bool PopupDaily::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;

    const std::int32_t last = getNMS(userInfo[kSlotLastDay]);
    const std::int64_t now = GameManager::In()->getUtcSecond();
    // A stored 0 means no claim yet. Dates are compared, not elapsed seconds, so a claim late in
    // the evening does not hold back the next morning's.
    if (last != 0 && dailyDate(last) >= dailyDate(now)) {
        // Claimed today, or the clock stands before the last claim's day.
        m_nClaim = 0;
        if (!m_bShowed) {
            m_bShowed = true;
            return false;
        }
        return true;
    }
    const std::int32_t step = getNMS(userInfo[kSlotLastStep]);
    // The step is the day claimed last: 7 leads to day 8, 18 wraps to day 1, and a value outside
    // the cycle starts over at day 1.
    const int day = step >= 0 && step < kDailyDays ? step + 1 : 1;
    const DailyEventData& row = dayRow(day);
    fItemAdd(row.kind, row.count);
    setNMS(userInfo[kSlotLastStep], day);
    setNMS(userInfo[kSlotLastDay], std::int32_t(now));
    // Saved once, after the goods, the day and the time have been set, so the claim is recorded
    // before the popup is drawn.
    SaveManager::In()->saveDataStruct();
    // 1 marks the first claim ever, 2 a later one; showItems() only tests for nonzero.
    m_nClaim = last != 0 ? 2 : 1;
    return true;
}

void PopupDaily::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_nFrame || m_anTile[0]) return;  // built once
    scalePopup();
    initDaily();
    addFilm(shop::kListFilmTime, shop::kListFilmOpacity, shop::kListFilmZ);
    Popping(3, true);
}

void PopupDaily::initDaily() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&PopupDaily::onClose_P));
    shop::addBoxFrame(this, "daily_box");
    addSpriteCenter("daily_titel", kTitleZ);
    // A stored day outside the cycle shows as day 1, as its next claim would give.
    const std::int32_t step = getNMS(userInfo[kSlotLastStep]);
    // After a claim this is the day just granted, otherwise the day of the last claim.
    m_nToday = step >= 1 && step <= kDailyDays ? step : 1;
    m_nWeek = dayRow(m_nToday).week;
    showItems();
    addButtonCenter("ui_btn_home", kHomeZ, crButton(&MenuLayer::onClose_B), crButton(&PopupDaily::onClose_P));
}

void PopupDaily::removeItems() {
    // Each tag is zeroed once its node is removed, so a call with nothing drawn does nothing. The
    // tabs are buttons and therefore go through removeButton().
    for (int& tag : m_anTab)
        if (tag) removeButton(tag), tag = 0;
    for (int* tags : {m_anTile, m_anStamp})
        for (int i = 0; i < kSlots; ++i)
            if (tags[i]) removeChildByTag(tags[i]), tags[i] = 0;
    if (m_nFrame) removeChildByTag(m_nFrame), m_nFrame = 0;
}

void PopupDaily::showItems() {
    removeItems();
    // setShownWeek() stores its value as given, and the week indexes the table below.
    m_nWeek = std::clamp(m_nWeek, 1, kWeeks);
    for (int w = 1; w <= kWeeks; ++w) {
        m_anTab[w - 1] = addButtonCenter(strKind("daily_bt_step_01", w), kTabZ + w - 1, nullptr,
                                         crButton(&PopupDaily::onStep));
        if (w != m_nWeek) changeGrayscale(m_anTab[w - 1]);
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        const int tag = addSpriteCenter(strKind("daily_img_day01", slot), kTileZ, tilePlace(slot));
        m_anTile[slot - 1] = tag;
        // Week 3, slot 4 reads row 2 * 6 + 4 = 16, shown as x40.
        const char* count = strFormat("x%d", g_aDailyEventData[(m_nWeek - 1) * kSlots + slot].count);
        if (slot == 3 || slot == 6)
            addLabelCenter(count, fontFile("daily_num"), tag, kCentred, eng::Vec2(0, -55));
        else
            addLabelCenter(count, 20, tag, kCentred, eng::Vec2(0, -65), eng::Size::ZERO, kCentred);
    }
    const DailyEventData& today = dayRow(m_nToday);
    // Weeks still to come carry no stamps; a past week skips the branch below and gets all six.
    if (m_nWeek > today.week) return;
    int stamps = kSlots;
    if (m_nWeek == today.week) {
        m_nFrame = addSpriteCenter(strKind("daily_frame_today_01", today.slot), kFrameZ, tilePlace(today.slot));
        // On day 9, week 2 and slot 3, a fresh claim draws two stamps here and leaves the third to
        // the flight; without a fresh claim all three are drawn.
        stamps = m_nClaim != 0 ? today.slot - 1 : today.slot;
    }
    for (int slot = 1; slot <= stamps; ++slot)
        m_anStamp[slot - 1] = addSpriteCenter(strKind("daily_img_complete_06", slot), kStampZ + slot - 1, tilePlace(slot));
    if (m_nWeek != today.week || m_nClaim == 0) return;

    // Today's stamp flies onto its tile, then the scene shakes.
    eng::Node* tile = getChildByTag(m_anTile[today.slot - 1]);
    if (!tile) return;
    eng::Sprite* stamp = shop::frameSprite(strKind("daily_img_complete_06", today.slot));
    // The stamp becomes a child of the tile, so its target is the picture's position in the tile's
    // own coordinates.
    const eng::Node* picture = tile->getChildByTag(kTagPicture);
    const eng::Vec2 home = picture ? picture->getPosition() : eng::Vec2::ZERO;
    // The stamp starts far off, at five times its size and invisible. The MoveBy of the opposite
    // offset brings it back to home while scale and opacity reach normal in the same 0.45 seconds.
    stamp->setPosition(home + kFlightFrom);
    stamp->setScale(5);
    stamp->setOpacity(0);
    // Being inside the tile, a stamp still in flight goes away with it when another week is
    // chosen; m_anStamp does not hold it.
    tile->addChild(stamp, kTagFlying, kTagFlying);
    stamp->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseIn::create(eng::ScaleTo::create(kFlight, 1), kFlightRate),
                           eng::EaseIn::create(eng::MoveBy::create(kFlight, eng::Vec2(0, 0) - kFlightFrom), kFlightRate),
                           eng::EaseIn::create(eng::FadeIn::create(kFlight), kFlightRate)),
        eng::CallFunc::create([] { shop::shakeScene(); })));
    // The flight happens once: coming back to this week now draws today's stamp at rest with the
    // others.
    m_nClaim = 0;
}

void PopupDaily::onStep(CRSprite* sprite) {
    const int index = pushButton(m_anTab[0], sprite);
    // Index 1 shows week 2; an index outside 0..2 changes nothing.
    if (index < 0 || index >= kWeeks) return;
    m_nWeek = index + 1;
    showItems();
}

void PopupDaily::onClose_P(CRSprite* sprite) {
    if (userInfo[kUserReviewFirst] == 0) {
        MenuLayer::onClose_P(sprite);
        return;
    }
    // Set before the interstitial scene is made, so the destination is in place when that scene
    // starts.
    MenuLayer::nextScene = kHomeScene;
    eng::Director::getInstance()->replaceScene(eng::TransitionCrossFade::create(kCrossFade, MenuInterstitial::scene(0)));
}
