// The home tab's panels: the daily reset, the plane and operator displays and
// their touch areas, the free lucky box, the attention arrows, the pack and
// like buttons, the area ranking panel and the game-service panel.
#include <cstring>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/core/video_values.h"
#include "app/rules/areas.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/text/dates.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "hangar/popup_lucky_box.h"
#include "infinite/popup_home_ranking.h"
#include "map/menu_map.h"
#include "map/menu_map_home.h"
#include "online/area_score.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "online/native_utils.h"
#include "online/platform_manager.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_cash_starter.h"
#include "shop/popup_daily_gift.h"
#include "shop/popup_facebook_like.h"

namespace {

const char* const kTag = "MenuMapHome";
// userInfo entries.
constexpr int kLastDayUtc = 11, kFacebookShared = 20, kLuckyOpened = 60, kTutorialFlag = 23;
// Unlike the entries above, these index itemInfo, so they are written back with saveItemInfo and
// not with saveDataStruct alone.
constexpr int kItemDuelPlays = 4, kItemBoxes = 43;
constexpr int kDuelPlays = 3;
// Compared with <=, so the video arrow is offered for day steps 0 to 9 and stops from step 10.
constexpr int kMaxVideos = 9;
constexpr float kFrameTime = 0.05f, kBob = 9, kBobTime = 1.55f, kRate = 1.8f, kFlipTime = 0.2f;
constexpr float kRankingPeriod = 5;
// The panel cycles through entries 0 to 9 at most, even when the area holds a longer list.
constexpr int kRankShown = 10;
constexpr int kArrowDown = 0, kArrowRight = 2, kArrowZ = 999;
const char* const kRankingKey = "_rankingUpdate_";
const char* const kRetention[] = {"FirstLuckyBox", "SecondLuckyBox", "ThirdLuckyBox"};

// An offset of exactly zero is read as "no server time yet". The lucky box depends on this test,
// because its next opening time is computed from the clock.
bool hasServerTime() { return GameManager::In()->getServerClockOffset() != 0; }
// The entry points other screens call leave a trace line (see menu_map_home.cpp).
void trace(const char* what) { platform::log(platform::LogLevel::Debug, kTag, "%s", what); }
void trace(const char* what, int v) { platform::log(platform::LogLevel::Debug, kTag, "%s %d", what, v); }

// Names missing from the frame cache are skipped, so the loop just gets shorter. With three frames
// at 0.05 s each it repeats every 0.15 s. The result is null when no frame is found, and the
// caller has to check for that before adding it to a parent.
eng::Sprite* loopedFrames(const std::string& first, int frames) {
    std::vector<eng::SpriteFrame*> list;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    for (int k = 1; k <= frames; ++k) {
        const std::string name = strKind(first, k);
        if (cache->hasSpriteFrame(name)) list.push_back(cache->getSpriteFrameByName(name));
    }
    if (list.empty()) {
        platform::log(platform::LogLevel::Warn, kTag, "animation %s has no frames", first.c_str());
        return nullptr;
    }
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(list.front());
    if (!sprite) return nullptr;
    sprite->runAction(eng::RepeatForever::create(
        eng::Animate::create(eng::Animation::createWithSpriteFrames(list, kFrameTime))));
    return sprite;
}

// Loads the json and atlas pair of the same name and loops the animation on track 0. The new node
// belongs to the parent; on a failed load nothing is added and null comes back, which the plane
// display can ignore because the skeleton is only decoration there.
eng::SkeletonAnimation* skeleton(eng::Node* parent, const std::string& file, const std::string& animation, int z) {
    auto* s = eng::SkeletonAnimation::createWithJsonFile("anim/" + file + ".json", "anim/" + file + ".atlas");
    if (!s) return nullptr;
    parent->addChild(s, z);
    s->setAnimation(0, animation, true);
    return s;
}

// Packs the first two bytes of the country into a zeroed integer, so no terminator is needed and
// the upper bytes stay 0. On a little-endian device the letters K (0x4B) and R (0x52) give 0x524B.
std::int32_t countryCode(const AreaScore& e) {
    std::int32_t code = 0;
    std::memcpy(&code, e.country, 2);
    return code;
}

}  // namespace

void MenuMapHome::initGlobalDayUtc() {
    if (!userInfo) return;
    const std::int64_t now = GameManager::In()->getUtcSecond();
    const std::int32_t last = getNMS(userInfo[kLastDayUtc]);
    // A stored time of 0 means the reset has never run, so it runs now. Otherwise calendar dates
    // are compared, not elapsed seconds: 23:59 followed by 00:01 counts as a new day. A clock that
    // has moved back to an earlier date resets nothing.
    if (last != 0 && globalDate(last) >= globalDate(now)) return;
    setNMS(itemInfo[kItemDuelPlays], kDuelPlays);
    SaveManager::In()->saveItemInfo(1);
    storeVungleOn(1);
    // With the cool time and the day step both at 0, the conditions in initAdArrow hold again and
    // the video arrow can return.
    setNMS(userInfo[kUserVideoCoolTime], 0);
    setNMS(userInfo[kUserVideoDayStep], 0);
    userInfo[kFacebookShared] = 1;
    // Stamping the day is what keeps later calls on the same date from refilling the plays. It is
    // set before saveDataStruct so that it is stored together with the cleared counters.
    setNMS(userInfo[kLastDayUtc], std::int32_t(now));
    SaveManager::In()->saveDataStruct();
}

// --- the plane and the operator ---

void MenuMapHome::initPlaneAni() {
    // The old holder takes its sprites, skeletons and bobbing action with it, so this can be
    // called again whenever the plane in use changes.
    if (m_nPlaneHolder)
        if (eng::Node* old = getChildByTag(m_nPlaneHolder)) old->removeFromParent();
    const int use = fPlaneFindForUse(1);
    auto& planes = SaveManager::In()->planeList;
    // No plane in use, or an index beyond the list, gives -1. The holder is still created in that
    // case but stays empty, and m_nPlaneId records the -1.
    const int p = use >= 0 && std::size_t(use) < planes.size() ? planes[std::size_t(use)]->id : -1;
    m_nPlaneId = p;
    m_nPlaneHolder = addNodeCenter(kPlaneHolderZ, eng::Vec2(320, 272));
    eng::Node* holder = getChildByTag(m_nPlaneHolder);
    if (!holder || p < 0) return;
    auto addFrame = [&](const std::string& name) {
        if (eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name)) holder->addChild(s, 10, 10);
    };
    // The order of these tests matters. Ids 0 to 5 get a frame plus an effect, 6 to 9 and 16 to 19
    // a still picture, and p <= 15 then catches only 10 to 15. Id 17 is taken by the second test,
    // id 12 by the third, and ids from 20 up use a skeleton of their own.
    if (p <= 5) {
        loadPList(strKind("ihd/94_deck_plane_ani00", p));
        addFrame(strKind("deck_plane00", p));
        skeleton(holder, "plane_ef_1", strFormat("p%02d_effect", p), 0);
        if (p == 0) skeleton(holder, "ef_deck_img_00", "effect", -1);
    } else if ((p >= 6 && p <= 9) || (p >= 16 && p <= 19)) {
        addFrame(strKind("deck_img_00", p));
        // Applied to the position addNodeCenter has worked out, before the bobbing starts. The
        // bobbing uses relative moves, so it swings around the shifted point.
        holder->setPosition(holder->getPosition() + eng::Vec2(0, -30));
    } else if (p <= 15) {
        skeleton(holder, "plane_ef_2", strFormat("p%02d_effect", p), 0);
    } else {
        skeleton(holder, strFormat("deck_ani_%d", p), "ani", 0);
    }
    // Frame counts of the looping parts; 0 means the plane lacks that part. Plane 1 has 2 left and
    // 3 right frames, plane 5 has 3 and 3, planes 2 to 4 have only a centre part of 3, and planes
    // from 6 up have none.
    const int left = p == 5 ? 3 : (p == 0 || p == 1) ? 2 : 0;
    const int right = (p == 1 || p == 5) ? 3 : p == 0 ? 2 : 0;
    const int centre = (p >= 2 && p <= 4) ? 3 : 0;
    auto addParts = [&](const char* fmt, int frames, int z) {
        if (frames == 0) return;
        if (eng::Sprite* s = loopedFrames(strFormat(fmt, p), frames)) holder->addChild(s, z);
    };
    addParts("deck_plane_ani%02d_left1", left, 10);
    addParts("deck_plane_ani%02d_right1", right, 10);
    // Plane 4's centre part goes to z 9, behind the plane frame at z 10. For planes 2 and 3 it
    // shares z 10 and is drawn over the frame because it is added later.
    addParts("deck_plane_ani%02d_1", centre, p == 4 ? 9 : 10);
    if (p >= 20) return;
    // Up 9 and down 9 cancel out, so the holder does not drift however long the 3.1 s cycle
    // repeats.
    holder->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::EaseInOut::create(eng::MoveBy::create(kBobTime, eng::Vec2(0, kBob)), kRate),
                              eng::EaseInOut::create(eng::MoveBy::create(kBobTime, eng::Vec2(0, -kBob)), kRate))));
}

// The tag is returned even if the button could not be made, in which case the holder is just an
// empty node. The rectangle arrives by value, so rescaling it here does not touch the caller's
// copy.
int MenuMapHome::addAniButton(int z, SEL_CRButton press, SEL_CRButton release, eng::Vec2 point, eng::Rect touch) {
    const int tag = addNodeCenter(z, point);
    eng::Node* holder = getChildByTag(tag);
    CRSprite* button = holder ? CRSprite::create("ihd/whole.png") : nullptr;
    if (!button) return tag;
    button->setTarget(this, press, release, (CRSprite::kKindScale << 4) | CRSprite::kRefHolder);
    CZEMGrp::ccrRate(touch);
    button->setAdjust(touch);
    holder->addChild(button, 0, kTagPicture);
    registerButton(button);
    return tag;
}

void MenuMapHome::onMoveMenu_B(CRSprite* button) {
    if (noInit()) return;
    // The index is the distance from the first touch area: 0, the plane, opens sub layer 2, and 1,
    // the operator, opens sub layer 3. Other values are ignored.
    const int i = pushButton(m_nFirstArea, button);
    if (i < 0 || i > 1) return;
    if (auto* map = dynamic_cast<MenuMap*>(getParent())) map->viewSubLayer(i == 0 ? 2 : 3, true);
}

void MenuMapHome::initOperatorScroll() {
    if (m_nOperatorScroll)
        if (eng::Node* old = getChildByTag(m_nOperatorScroll)) old->removeFromParent();
    m_nOperatorScroll = addScrollViewBottom(333, eng::Vec2(-384, 285), eng::Vec2(55, 740), 0, 0);
    if (auto* view = dynamic_cast<eng::ScrollView*>(getChildByTag(m_nOperatorScroll))) {
        // The view serves only as a window onto the card, so it must not react to drags.
        view->setTouchEnabled(false);
        if (eng::Sprite* card = eng::Sprite::createWithSpriteFrameName(m_strCard)) {
            card->setPosition(eng::Vec2(220, 100));
            view->getContainer()->addChild(card);
        }
    }
    const int panel = addSpriteBottom("main_txt_img_op", 334);
    CRSprite* sprite = getButton(panel);
    // Without an operator or its data the card and the bare panel remain, with no name, grade or
    // level.
    if (!sprite || !m_pOperator) return;
    const OperatorData* data = fOperatorInfoToData(m_pOperator->id);
    if (!data) return;
    // The last two digits of the id count from 1 while the pictures count from 0: an id ending in
    // 03 passes 2.
    if (eng::Sprite* name = eng::Sprite::createWithSpriteFrameName(strKind("oper_name00", data->id % 100 - 1))) {
        // Anchored at its right edge, so names of different widths all end at x 47 and grow to the
        // left.
        name->setAnchorPoint(eng::Vec2(1, 0.5f));
        name->setPosition(eng::Vec2(47, 37));
        sprite->addChild(name, 3);
    }
    if (eng::Sprite* grade = eng::Sprite::createWithSpriteFrameName(strKind("+/main_icon_grade1", data->grade))) {
        grade->setPosition(eng::Vec2(0, 8));
        sprite->addChild(grade, 4);
    }
    addLabelCenter(intToStr(m_pOperator->level), fontFile("home_level"), panel, 5, eng::Vec2(40, -90));
}

// --- the per-frame update: the lucky box and the ad arrows ---

void MenuMapHome::update(float) {
    // A negative value means the box is ready: the label hides and the button is enabled. From 0
    // to 7199 the time left is shown, and 7200 or more reads "off-line". Zero still counts as
    // waiting, here and in onSundryLuckybox.
    m_nLuckySec = fLuckyboxCalcSec();
    changeLabelString(m_nLuckybox, m_nLuckyLabel,
                      m_nLuckySec < kLuckySeconds ? std::string(intToTime(m_nLuckySec, false)) : "off-line");
    changeLabelVisible(m_nLuckybox, m_nLuckyLabel, m_nLuckySec >= 0);
    changeEnable(m_nLuckybox, m_nLuckySec < 0);
    // The arrow's listener only counts finished plays; the removal waits for this loop, so a
    // skeleton is not destroyed from inside its own callback. With a limit of 4, the fifth
    // finished play takes the arrow away.
    for (int i = 0; i < 2; ++i)
        if (m_anAdArrow[i] && m_anAdArrowPlays[i] > kArrowPlays) removeAdArrow(i);
}

void MenuMapHome::onSundryLuckybox(CRSprite*) {
    // The time is calculated afresh because m_nLuckySec dates from the last update.
    if (noInit() || !hasServerTime() || fLuckyboxCalcSec() >= 0) return;
    removeAdArrow(1);
    // The next opening time and the new box are written and saved before the popup appears.
    // Quitting while it is open therefore neither loses the box nor makes the button ready again.
    setNMS(itemInfo[kItemLuckyboxTime], std::int32_t(GameManager::In()->getUtcSecond() + kLuckySeconds));
    chgNMS(itemInfo[kItemBoxes], 1);
    SaveManager::In()->saveItemInfo(1);
    addPopup(eng::createAutoreleased<PopupLuckyBoxGet>(), kZLuckyBoxGet);
    const int opened = ++userInfo[kLuckyOpened];
    SaveManager::In()->saveDataStruct();
    // Only the first three openings are reported: opening 1 sends entry 0 and opening 3 sends
    // entry 2.
    if (opened >= 1 && opened <= 3) GameManager::In()->adbrixRetention(kRetention[opened - 1]);
}

// Also works when there is no arrow. Clearing the tag is what lets initAdArrow add a new one
// later, and clearing the plays keeps update from acting on an old count.
void MenuMapHome::removeAdArrow(int i) {
    if (m_anAdArrow[i])
        if (eng::Node* arrow = getChildByTag(m_anAdArrow[i])) arrow->removeFromParent();
    m_anAdArrow[i] = 0;
    m_anAdArrowPlays[i] = 0;
}

void MenuMapHome::addAdArrow(int i, int buttonTag, int direction, eng::Vec2 offset) {
    eng::Node* button = getChildByTag(buttonTag);
    if (!button) return;
    // The returned tag is looked up on the tab itself, so the arrow is the tab's child and not the
    // button's. The listener's pointer to the tab thus belongs to a node the tab holds.
    m_anAdArrow[i] = addArrowAniCenter(button, kArrowZ, direction, offset);
    m_anAdArrowPlays[i] = 0;
    if (eng::Node* holder = getChildByTag(m_anAdArrow[i]))
        if (auto* arrow = dynamic_cast<eng::SkeletonAnimation*>(holder->getChildByTag(kTagArrow)))
            arrow->setCompleteListener([this, i](eng::TrackEntry*) { ++m_anAdArrowPlays[i]; });
}

void MenuMapHome::initAdArrow() {
    // Entry 23 + 4 = 27 must be non-zero before any arrow appears. Until then second_scene is left
    // as it is too.
    if (!userInfo || userInfo[kTutorialFlag + 4] == 0) return;
    second_scene = 0;
    const int ruby = m_nFirstPack + 2;
    // The check on m_anAdArrow keeps repeated calls from stacking a second arrow on the button,
    // whose tag would overwrite the first.
    if (getNMS(userInfo[kUserVideoCoolTime]) <= GameManager::In()->getUtcSecond() &&
        getNMS(userInfo[kUserVideoDayStep]) <= kMaxVideos && !m_anAdArrow[0]) {
        CRSprite* b = getButton(ruby);
        addAdArrow(0, ruby, kArrowDown, eng::Vec2(0, b ? b->getContentSize().height / 2 : 0));
    }
    if (fLuckyboxCalcSec() < 0 && !m_anAdArrow[1]) {
        CRSprite* b = getButton(m_nLuckybox);
        addAdArrow(1, m_nLuckybox, kArrowRight, eng::Vec2(b ? -b->getContentSize().width : 0, 0));
    }
}

// --- packs and the like button ---

void MenuMapHome::setPacks() {
    trace("setPacks");
    // The four pack buttons must be created in a row, as their tags are counted from the first. A
    // first tag of 0 means they are not laid out yet, and nothing is changed.
    const int starter = m_nFirstPack, lucky = m_nFirstPack + 1, event = m_nFirstPack + 3;
    if (!m_nFirstPack) return;
    if (MenuMap::s_bIsTimeEventDay) {
        changeVisible(starter, false);
        changeVisible(lucky, false);
        changeVisible(event, true);
        return;
    }
    changeVisible(event, false);
    changeVisible(starter, optionInfo.buyStarter == 0);
    if (optionInfo.buyLuckyPack == 0) return;
    // Reached only with buyLuckyPack non-zero. Values of 12 and 4 (buyLuckyPack, buyLuckyPack2)
    // offer pack 2, 3 and 10 offer pack 1, and 10 and 10 hide the button.
    if (optionInfo.buyLuckyPack2 < 10) {
        m_nLuckyPack = 2;
        changeSprite(lucky, "home_btn_luckypack_2");
    } else if (optionInfo.buyLuckyPack > 9) {
        // m_nLuckyPack turns -1 right after this, so repeated calls move the starter button only
        // once.
        if (m_nLuckyPack != -1) changePosition(starter, eng::Vec2(0, -69));
        m_nLuckyPack = -1;
        changeVisible(lucky, false);
    } else {
        m_nLuckyPack = 1;
        changeSprite(lucky, "home_btn_luckypack");
    }
}

void MenuMapHome::onFreeBuy(CRSprite* button) {
    if (noInit()) return;
    // The cases follow the creation order: starter, lucky pack, free ruby, event pack.
    switch (pushButton(m_nFirstPack, button)) {
        case 0:
            fCostLack(-1);
            addPopup(PopupCashStarter::create(false, PopupCashStarter::kStarterPack, 0, 0), kZCashStarter);
            break;
        case 1:
            // The value 1 or 2 set by setPacks is passed on as the kind of pack; -1 means neither
            // is on offer.
            if (m_nLuckyPack <= 0) break;
            fCostLack(-1);
            addPopup(PopupCashStarter::create(false, m_nLuckyPack, 0, 0), kZCashStarter);
            break;
        case 2:
            removeAdArrow(0);
            addPopup(eng::createAutoreleased<PopupDailyGift>(), kZDailyGift);
            break;
        case 3:
            fCostLack(-1);
            addPopup(PopupCashStarter::create(false, PopupCashStarter::kEventPack, 0, 0), kZCashStarter);
            break;
        default: break;
    }
}

namespace {
// Shared by the display and the press handler, so a press that comes after a sign-out is refused
// even if the button has not been hidden yet.
bool likeOffered() { return optionInfo.likeFacebook == 0 && FBManager::In()->isSignedIn(); }
}  // namespace

void MenuMapHome::setFaceBookLike() {
    trace("setFaceBookLike");
    changeVisible(m_nLike, likeOffered());
}

void MenuMapHome::onFBLike(CRSprite*) {
    if (noInit() || !likeOffered()) return;
    addPopup(eng::createAutoreleased<PopupFacebookLike>(), kZLike);
}

// --- the area ranking panel ---

void MenuMapHome::updateRanking() {
    trace("updateRanking", m_nArea);
    m_pAreaScores = hAreaGetScores(m_nArea);
    if (m_pAreaScores.empty()) {
        // Areas count from 1 and stages from 0, so this is the area's first stage: area 1 gives 0,
        // area 3 gives 2 * kAreaStages. The second lookup finds only what is there once the call
        // returns; otherwise OFFLINE stays until this method runs again.
        FirebaseManager::In()->readAreasScore(m_nArea * kAreaStages - kAreaStages, false);
        m_pAreaScores = hAreaGetScores(m_nArea);
    }
    if (m_pAreaScores.empty()) {
        changeLabelVisible(m_nRanking, m_nRankLabel, false);
        changeLabelString(m_nRanking, m_nOfflineLabel, "OFFLINE");
        changeLabelVisible(m_nRanking, m_nOfflineLabel, true);
    } else {
        // rankCnt is static and outlives both the area and the tab, so it may point past a shorter
        // list. Coming in with 7 to a list of 5 starts again at 0.
        if (rankCnt > kRankShown - 1 || rankCnt >= int(m_pAreaScores.size())) rankCnt = 0;
        changeLabelVisible(m_nRanking, m_nRankLabel, true);
        changeLabelVisible(m_nRanking, m_nOfflineLabel, false);
        showRankEntry();
    }
    // Restarting the timer gives the newly drawn entry its full 5 seconds. It runs for an empty
    // list too, where it flips the OFFLINE label.
    unschedule(kRankingKey);
    schedule([this](float) { flipRanking(); }, kRankingPeriod, kRankingKey);
}

void MenuMapHome::showRankEntry() {
    // This also runs in the middle of a flip, when the list may have changed since the flip began,
    // so the index is checked again.
    if (rankCnt < 0 || rankCnt >= int(m_pAreaScores.size())) return;
    const AreaScore& e = *m_pAreaScores[std::size_t(rankCnt)];
    changeLabelString(m_nRanking, m_nRankLabel, intToStr(e.rank));
    CRSprite* button = getButton(m_nRanking);
    // Flags already on the button go first; otherwise each entry would leave its flag underneath
    // the next.
    if (button) {
        while (eng::Node* old = button->getChildByTag(kTagFlag)) button->removeChild(old, true);
        eng::Sprite* flag = eng::Sprite::create(strFlagPng(countryCode(e)));
        if (!flag) flag = eng::Sprite::create("flag/f_zz.png");
        if (flag) {
            flag->setPosition(eng::Vec2(-65, -27));
            flag->setScale(0.4f);
            button->addChild(flag, 1, kTagFlag);
        }
    }
    changeLabelString(m_nRanking, m_nAreaLabel, intToStr(m_nArea));
    changeLabelString(m_nRanking, m_nNameLabel, e.name);
    changeLabelString(m_nRanking, m_nScoreLabel, intToComma(e.score));
}

void MenuMapHome::flipRanking() {
    const int old = rankCnt;
    ++rankCnt;
    // Returns to 0 after the tenth entry or at the end of a shorter list: with 4 entries the count
    // goes 0, 1, 2, 3, 0.
    if (old > kRankShown - 2 || rankCnt >= int(m_pAreaScores.size())) rankCnt = 0;
    CRSprite* button = getButton(m_nRanking);
    if (!button) return;
    auto flip = [](eng::Node* node, std::function<void()> between) {
        if (!node) return;
        // Both scales are read now, before the squash, so the last step restores the node's own
        // size. A flip starting during another would read a half-squashed height, so
        // kRankingPeriod has to stay longer than the 0.4 s a flip takes.
        node->runAction(eng::Sequence::create(eng::ScaleTo::create(kFlipTime, node->getScaleX(), 0),
                                              eng::CallFunc::create(std::move(between)),
                                              eng::ScaleTo::create(kFlipTime, node->getScaleX(), node->getScaleY())));
    };
    if (m_pAreaScores.empty()) {
        flip(getLabel(m_nRanking, m_nOfflineLabel), [] {});
        return;
    }
    // Only this flip carries the callback: showRankEntry changes all the texts and the flag at
    // once, while the labels are squashed flat. The other flips run for the same time and need no
    // callback of their own.
    flip(getLabel(m_nRanking, m_nRankLabel), [this] { showRankEntry(); });
    flip(button->getChildByTag(kTagFlag), [] {});
    flip(getLabel(m_nRanking, m_nNameLabel), [] {});
    flip(getLabel(m_nRanking, m_nScoreLabel), [] {});
}

void MenuMapHome::onRanking_B(CRSprite*) {
    if (noInit() || m_pAreaScores.empty()) return;
    addPopup(eng::createAutoreleased<PopupHomeRanking>(m_nArea), kZRanking);
}

void MenuMapHome::onRankingArrow_B(CRSprite* button) {
    if (noInit()) return;
    const int side = pushButton(m_nRankLeft, button);
    // The stage names the first stage of the wanted area, and -1 means no request. From area 3,
    // right asks for 3 * kAreaStages (area 4) and left for 1 * kAreaStages (area 2); left from
    // area 1 wraps to the last area. m_nArea itself is not changed here.
    int stage = -1;
    if (side == 1 && m_nArea >= 0 && m_nArea <= kAreas - 1)
        stage = kAreaStages * m_nArea;
    else if (side == 0 && m_nArea >= 2)
        stage = kAreaStages * m_nArea - 2 * kAreaStages;
    else if (side == 0 && m_nArea == 1)
        stage = (kAreas - 1) * kAreaStages;
    if (stage >= 0) FirebaseManager::In()->readAreasScore(stage, false);
}

// --- the game-service panel: box, hide, leaderboard, achievements slide together ---

void MenuMapHome::showCenter() {
    // Item 1, the button that opens the panel, is left out of the list here and in the other panel
    // methods, so it stays in place.
    for (int i : {0, 2, 3, 4})
        if (eng::Node* item = getChildByTag(m_anCenter[i])) {
            item->stopAllActions();  // a slide that ends in this frame moves it no further
            item->setVisible(true);
            item->setPosition(m_avCenterHome[i]);
            childOpacity(item, 255);
        }
}

void MenuMapHome::hideCenter() {
    for (int i : {0, 2, 3, 4})
        if (eng::Node* item = getChildByTag(m_anCenter[i])) {
            item->stopAllActions();
            item->setVisible(false);
            // Parks the hidden items 252 away from home, exactly the distance showDragCenter then
            // slides them back.
            item->setPosition(m_avCenterHome[i] + eng::Vec2(0, kCenterDrop));
        }
}

void MenuMapHome::slideCenter(float dy, bool in) {
    // Cancels the pending end of an earlier slide, which would otherwise snap the items to the
    // wrong state halfway through this one.
    stopActionByTag(kTagCenterSlide);
    for (int i : {0, 2, 3, 4})
        if (eng::Node* item = getChildByTag(m_anCenter[i])) {
            item->setVisible(true);
            item->runAction(eng::EaseInOut::create(eng::MoveBy::create(kCenterSlide, eng::Vec2(0, dy)), kRate));
            if (in)
                fadeIn(item, kCenterSlide);
            else
                fadeOut(item, kCenterSlide, false);
        }
    // After the 0.75 s slide the items are set to their exact end state, which clears any offset
    // left by slides that overlapped.
    eng::Action* done = eng::Sequence::create(eng::DelayTime::create(kCenterSlide), eng::CallFunc::create([this, in] {
                                                  if (in)
                                                      showCenter();
                                                  else
                                                      hideCenter();
                                              }));
    done->setTag(kTagCenterSlide);
    runAction(done);
}

void MenuMapHome::showDragCenter() {
    // Puts the items at the starting point and stops their running moves, so the slide of -252
    // ends at home.
    hideCenter();
    slideCenter(-kCenterDrop, true);
}

void MenuMapHome::hideDragCenter() { slideCenter(kCenterDrop, false); }

void MenuMapHome::onCenterShow(CRSprite*) {
    if (noInit()) return;
    // When signed out, the press only starts the sign-in. The panel state is not toggled, so
    // opening it takes another press.
    if (!PlatformManager::In()->isSignedIn()) {
        PlatformManager::In()->signIn();
        return;
    }
    m_bCenterShow = !m_bCenterShow;
    if (m_bCenterShow)
        showDragCenter();
    else
        hideDragCenter();
}

void MenuMapHome::onCenterLeader(CRSprite*) {
    if (noInit() || !PlatformManager::In()->isSignedIn()) return;
    NativeUtils::showLeaderboards();
}

void MenuMapHome::onCenterAchieve(CRSprite*) {
    if (noInit() || !PlatformManager::In()->isSignedIn()) return;
    NativeUtils::showAchievements();
}

void MenuMapHome::changePlatformButton(bool signedIn) {
    trace("changePlatformButton", signedIn ? 1 : 0);
    // A sign-in does not open the panel by itself; only a sign-out while it is open has an effect.
    if (noInit() || signedIn || !m_bCenterShow) return;
    m_bCenterShow = false;
    hideDragCenter();
}
