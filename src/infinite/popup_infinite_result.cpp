/*
 * Submits the score of a run and shows how the player's standing changed. Entering the screen
 * leads to initFirstConnect, after the finish banner when init got a nonzero value; there the old
 * rank and best score are noted before the new score is sent. The answer arrives in
 * connectRankFireBase, which opens the result view or the reconnect view, and m_eView keeps a
 * second answer from building another one. Reconnecting replaces the popup with a new one that
 * submits again, while setIFPlayerDie ends the run and changes the scene.
 */
#include "infinite/popup_infinite_result.h"

#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "arcade/actv.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "online/infinite_ranking.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/transition.h"
#include "play/main_layer.h"
#include "play/popup_pause.h"
#include "ui/menu_interstitial.h"
#include "ui/popup_box.h"

namespace {

constexpr const char* kSheet = "ihd/81_infinite_result";
constexpr int kScoreBonusSkill = 1;  // skillValue entry of the score bonus in percent
// Being below -99, this ranks under the percentages from 99 down to 1, so rankImproved(-100, -99)
// is true and a first entry of the day counts as a rise.
constexpr std::int32_t kNoEntryRank = -100;
constexpr float kBannerShift = 300, kBannerDelay = 0.5f, kBannerMove = 0.2f, kBannerHold = 0.5f;
constexpr float kEaseRate = 1.8f, kEnterRate = 2.8f, kEnterTime = 0.45f, kEnterShift = 100;
constexpr float kBoxFade = 0.5f, kFilmTime = 0.24f;
constexpr float kRankUpFall = 70, kRankUpRise = 75, kRankUpTime = 0.75f;
constexpr float kCrossFade = 0.14f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kPopStyle = 3;
constexpr int kLeft = 1, kCentre = 5, kRight = 9;
const eng::Color3B kGreen(0, 255, 0), kOrange(255, 150, 0);

const char* message(int n) { return MessageText ? MessageText[n] : ""; }

eng::ActionInterval* eased(eng::ActionInterval* a, float rate) { return eng::EaseInOut::create(a, rate); }

// The entrance from the left (dir 1) or the right (-1): in from 100 units
// aside, fading in, after delay.
void enter(eng::Node* node, float delay, float dir) {
    if (!node) return;
    // The node is set aside by the same distance that the MoveBy brings it back, so it ends where
    // it was laid out. Call this once per node, after its final position is set.
    node->setPosition(node->getPosition() - eng::Vec2(dir * kEnterShift, 0));
    CoreLayer::childOpacity(node, 0);
    node->setOpacity(0);
    node->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(eng::EaseIn::create(eng::MoveBy::create(kEnterTime, eng::Vec2(dir * kEnterShift, 0)), kEnterRate),
                           eng::EaseIn::create(eng::FadeIn::create(kEnterTime), kEnterRate))));
}

void fadeInAfter(eng::Node* node, float delay, float t) {
    if (!node) return;
    node->setOpacity(0);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(t)));
}

}  // namespace

// The bonus is cut down to a whole number: 99 with 10 percent gives 99 + 9 = 108. A score of
// 2,000,000,000 with 50 percent would be 3,000,000,000 and stops at 2,147,483,647; a negative
// result becomes 0.
std::int32_t PopupInfiniteResult::submittedScore(std::int32_t s, std::int32_t b) {
    // In 64 bits: a high score times the bonus passes 32 bits.
    const std::int64_t v = std::int64_t(s) + std::int64_t(s) * b / 100;
    return std::int32_t(std::clamp<std::int64_t>(v, 0, INT32_MAX));
}

bool PopupInfiniteResult::rankImproved(std::int32_t d, std::int32_t e) {
    // Examples: 50 to 30 is a rise, and so are -20 to 10 and -20 to -5. Going from 10 to -5 is
    // not, since the player left the top list, and a new rank of 0 never is.
    if (d == 0) return false;
    // A place in the top list beats any percentage and a lower place.
    if (e > 0) return d < 0 || e < d;
    // Between two percentages the smaller share is the better one.
    return d < e && e < 0;
}

PopupInfiniteResult::~PopupInfiniteResult() {
    if (m_bSheet) unloadPList(kSheet);
}

bool PopupInfiniteResult::init(int finish) {
    if (!MenuLayer::init(kZ, true)) return false;
    platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "init %d", finish);
    initOn();
    // onEnterTransitionDidFinish and connectRankFireBase do nothing until this is set, so a popup
    // made through another init neither builds a view nor takes an answer.
    m_bBuilt = true;
    m_bFinish = finish != 0;
    MainLayer::touchPause = true;
    return true;
}

void PopupInfiniteResult::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // m_bSheet also serves as the mark that the screen was built: entering again must not load the
    // sheet twice or submit the score again.
    if (!m_bBuilt || m_bSheet) return;
    scalePopup();
    loadPList(kSheet);
    m_bSheet = true;
    // Touches stop here instead of reaching the game.
    addButtonWhole(nullptr, nullptr);
    if (m_bFinish)
        finishBanner();
    else
        initFirstConnect();
    addFilm(kFilmTime, kFilmOpacity, 1);
    Popping(kPopStyle, true);
    initOff();
}

void PopupInfiniteResult::finishBanner() {
    eng::Node* banner = getChildByTag(addSpriteCenter("infinite_result_finish", 5));
    // Without the banner there is no action to call initFirstConnect at its end, so it is called
    // here; otherwise the score would not be submitted.
    if (!banner) {
        initFirstConnect();
        return;
    }
    banner->setPosition(banner->getPosition() - eng::Vec2(kBannerShift, 0));
    if (eng::Node* picture = banner->getChildByTag(kTagPicture)) {
        picture->setOpacity(0);
        picture->runAction(
            eng::Sequence::create(eng::DelayTime::create(kBannerDelay), eased(eng::FadeIn::create(kBannerMove), kEaseRate)));
    }
    // The submission starts 1.7 seconds after this: 0.5 of delay, 0.2 of movement and two holds of
    // 0.5.
    banner->runAction(eng::Sequence::create(
        eng::DelayTime::create(kBannerDelay), eased(eng::MoveBy::create(kBannerMove, eng::Vec2(kBannerShift, 0)), kEaseRate),
        eng::DelayTime::create(kBannerHold), eng::DelayTime::create(kBannerHold), eng::Hide::create(),
        eng::CallFunc::create([this] { initFirstConnect(); })));
}

void PopupInfiniteResult::initFirstConnect() {
    // An offset of exactly 0 is taken as having no server time. This comes before the wait and the
    // time-out are started, so the reconnect view has neither to undo.
    if (GameManager::In()->getServerClockOffset() == 0) {
        initReconnect();
        return;
    }
    networkDelay(kWait, false);
    // Read the old entry before submitting. The submission refreshes currOwnerRanking, and the
    // result view needs the values from before it to compare with.
    if (const InfiniteRanking* owner = StoreManager::In()->currOwnerRanking.get()) {
        m_nPrevRank = owner->rank;
        m_nPrevBest = owner->score;
    } else {
        m_nPrevRank = kNoEntryRank;
        m_nPrevBest = 0;
    }
    m_nScore = submittedScore(getNMS(Player1->ScoreSlot), skillValue[kScoreBonusSkill]);
    FirebaseManager::In()->writeEndlessSubmit(m_nScore);
    scheduleOnce([this](float) { timeOut(); }, kWait, kTimeoutKey);
}

// Only a box is shown: m_eView stays None, so an answer that comes after the time-out is still
// taken.
void PopupInfiniteResult::timeOut() { addPopup(PopupBox::create(kTimeoutBox, 0), kZTimeoutBox); }

void PopupInfiniteResult::connectRankFireBase(bool ok) {
    platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "connectRankFireBase %d", ok ? 1 : 0);
    // Only a popup of the run waiting for its answer takes one.
    if (!m_bBuilt || m_eView != View::None) return;
    // Ends both waits begun by initFirstConnect. Left scheduled, the time-out would put its box
    // over the finished view.
    networkOff();
    unschedule(kTimeoutKey);
    if (ok)
        initInfiniteResult();
    else
        initReconnect();
}

void PopupInfiniteResult::initReconnect() {
    m_eView = View::Reconnect;
    m_nBox = addButtonCenter("infinite_result_box", 2, nullptr, nullptr);
    addLabelCenter(message(257), 22, m_nBox, kCentre, {}, eng::Size(480, 240), kCentre);
    addButtonCenter("infinite_result_bt_reconnect", 3, nullptr, crButton(&PopupInfiniteResult::onReConnect));
}

void PopupInfiniteResult::onReConnect(CRSprite*) {
    if (noInit()) return;
    // Holds the popup alive through the rest of this method, since removing it from its parent may
    // release the last reference while addPopup is still to be called on it.
    eng::RefPtr<PopupInfiniteResult> self(this);
    removePopup();
    removeFromParent();
    if (auto* again = eng::createAutoreleased<PopupInfiniteResult>(0)) addPopup(again, kZ);
}

// The label stays invisible until the caller gives it an entrance with enter or fadeInAfter.
eng::Node* PopupInfiniteResult::boxLabel(const std::string& text, float size, int align, eng::Vec2 pos) {
    const int label = addLabelCenter(text, size, m_nBox, align, pos, {}, align);
    eng::Label* node = getLabel(m_nBox, label);
    if (node) node->setOpacity(0);
    return node;
}

void PopupInfiniteResult::initInfiniteResult() {
    m_eView = View::Result;
    const InfiniteRanking* owner = StoreManager::In()->currOwnerRanking.get();
    const std::int32_t d = m_nPrevRank, f = m_nPrevBest;
    // Without an entry both values are 0, which counts neither as a better rank nor as a new best
    // score.
    const std::int32_t e = owner ? owner->rank : 0, g = owner ? owner->score : 0;
    const bool improved = rankImproved(d, e);
    CRSprite::m_scaleBigger = 1;

    m_nBox = addButtonCenter("infinite_result_box", 2, nullptr, nullptr);
    const int title = addSpriteCenter("infinite_result_title_result", 3);
    // This runs before the box gets its labels. The fade goes to the children present now; labels
    // added earlier would fade in with the box instead of waiting for their own entrances.
    for (int tag : {m_nBox, title}) {
        eng::Node* node = getChildByTag(tag);
        if (!node) continue;
        childOpacity(node, 0);
        for (eng::Node* child : node->getChildren())
            child->runAction(eased(eng::FadeIn::create(kBoxFade), kEaseRate));
    }
    eng::Node* newScore = getChildByTag(addSpriteCenter("infinite_result_img_txt_newscore", 3));

    eng::Node* bestTitle = boxLabel(message(228), 22, kLeft, eng::Vec2(-350, 30));
    eng::Node* bestValue = boxLabel(intToComma(f), 22, kRight, eng::Vec2(285, 30));
    float h = 0;
    // The lines enter half a second apart, and h is the moment the run's score follows. A new best
    // shows the new rank in green and leaves the old best's title and value transparent; otherwise
    // these two enter around the old rank in orange, one step more, so h is 2.1 instead of 1.6.
    if (f < g) {
        enter(newScore, 0.6f, 1);
        eng::Node* rank = boxLabel(PopupPause::rankText(e), 28, kLeft, eng::Vec2(-280, -10));
        if (auto* label = dynamic_cast<eng::Label*>(rank)) label->setColor(kGreen);
        enter(rank, 1.1f, 1);
        h = 1.6f;
    } else {
        if (newScore) newScore->setVisible(false);
        enter(bestTitle, 0.6f, 1);
        eng::Node* rank = boxLabel(PopupPause::rankText(d), 28, kCentre, eng::Vec2(0, 30));
        if (auto* label = dynamic_cast<eng::Label*>(rank)) label->setColor(kOrange);
        fadeInAfter(rank, 1.1f, kEnterTime);
        enter(bestValue, 1.6f, -1);
        h = 2.1f;
    }
    enter(boxLabel(intToComma(m_nScore), 28, kRight, eng::Vec2(285, -10)), h, -1);

    // A delay of 0 stands in when the rank did not rise, so the closing sequence has the same form
    // in both cases.
    eng::FiniteTimeAction* rise = eng::DelayTime::create(0);
    if (improved) {
        m_nRankUp = addSpriteCenter("infinite_result_rankup", 4);
        if (eng::Node* up = getChildByTag(m_nRankUp)) {
            // It starts 70 units low and rises 75, so it comes to rest 5 above its laid-out place.
            up->setPosition(up->getPosition() - eng::Vec2(0, kRankUpFall));
            childOpacity(up, 0);
            for (eng::Node* child : up->getChildren())
                child->runAction(eng::Sequence::create(eng::DelayTime::create(h + 0.5f),
                                                       eased(eng::FadeIn::create(kRankUpTime), kEaseRate)));
            up->runAction(eng::Sequence::create(eng::DelayTime::create(h + 0.5f),
                                                eased(eng::MoveBy::create(kRankUpTime, eng::Vec2(0, kRankUpRise)), kEaseRate)));
        }
        rise = eng::DelayTime::create(kRankUpTime);
    }
    // The buttons wait for the whole show. With a new best score and a better rank that is 1.6 +
    // 0.5 + 0.75 = 2.85 seconds; until then m_nRetryTag is 0 and the back key does nothing.
    runAction(eng::Sequence::create(eng::DelayTime::create(h + 0.5f), rise,
                                    eng::CallFunc::create([this] { addButtons(); })));
}

void PopupInfiniteResult::addButtons() {
    addButtonCenter("infinite_result_bt_share", 5, nullptr, crButton(&PopupInfiniteResult::onShowoff));
    m_nRetryTag = addButtonCenter("infinite_result_bt_retry", 5, nullptr, crButton(&PopupInfiniteResult::onRetry));
}

void PopupInfiniteResult::onShowoff(CRSprite*) {
    if (noInit()) return;
    FBManager* fb = FBManager::In();
    // When signed out, the tap only starts the sign-in; this handler does not go on to share.
    if (fb->isSignedIn())
        showOff();
    else
        fb->signIn();
}

void PopupInfiniteResult::showOff() {
    platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "showOff");
    FBManager::In()->sharing(message(161), message(162), 0);
}

void PopupInfiniteResult::onRetry(CRSprite*) {
    if (noInit()) return;
    setIFPlayerDie();
}

void PopupInfiniteResult::onBackPressed() {
    // Nothing to leave by before the way out is on screen.
    if (!m_nRetryTag) return;
    setIFPlayerDie();
}

void PopupInfiniteResult::setIFPlayerDie() {
    platform::log(platform::LogLevel::Debug, "PopupInfiniteResult", "setIFPlayerDie");
    // The popup must outlive its removal, as the method still has the run's state to change and
    // the scene to replace.
    eng::RefPtr<PopupInfiniteResult> self(this);
    removePopup();
    removeFromParent();
    // Clears the lowest bit of PlayFlags for each player and leaves the other bits as they are.
    for (PlayerRec& p : Player) p.PlayFlags = std::uint16_t(p.PlayFlags & ~1u);
    GameOver = 1;
    NowPause = 0;
    MainLayer::touchPause = false;
    nextScene = kHubScene;
    if (eng::Scene* ad = MenuInterstitial::scene(0))
        eng::Director::getInstance()->replaceScene(eng::TransitionCrossFade::create(kCrossFade, ad));
}
