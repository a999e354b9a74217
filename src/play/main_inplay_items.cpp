/*
 * Keeps the marks over items and the rival panel of the Infinite Duel. Marks are children of the
 * HUD and are also held in m_aItems, so removal has to undo both. For the panel, updateRival
 * compares the score with the rival at m_nRival; once it is beaten, showRankup plays the banner,
 * and its end moves the index on, refills the panel and clears m_bRankUp. The ranking list can
 * change between frames, so the rival is fetched anew by index at each use and is never kept as a
 * pointer.
 */
#include <algorithm>
#include <cstring>

#include "app/core/records.h"
#include "app/rules/endless.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "arcade/game_state.h"
#include "online/store_manager.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "play/main_inplay.h"
#include "play/main_inplay_detail.h"
#include "play/main_layer.h"
#include "play/video/czemgrp.h"

namespace {

constexpr int kScoreCountry = 64;  // scoreInfo: the player's own country code
constexpr std::int32_t kCountryNone = 31354;  // "zz"

// The play scale times the inverse of the HUD's own, because the HUD scales its children again:
// play scale 3 with inverse 0.5 gives 1.5, which a HUD scaled by 2 shows at 3.
eng::Vec2 arcadeScale() {
    return eng::Vec2(CZEMGrp::fPlayScaleX * CZEMGrp::fGameInvScaleX, CZEMGrp::fPlayScaleY * CZEMGrp::fGameInvScaleY);
}

eng::Sprite* arcadeSprite() {
    eng::Sprite* s = eng::Sprite::create();
    const eng::Vec2 scale = arcadeScale();
    s->setScaleX(scale.x);
    s->setScaleY(scale.y);
    return s;
}

eng::Animation* framesAnimation(const std::vector<std::string>& names, float delay, unsigned loops) {
    std::vector<eng::SpriteFrame*> frames;
    // Names without a loaded frame are skipped, which shortens the animation by their delay.
    for (const std::string& name : names)
        if (eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) frames.push_back(f);
    return eng::Animation::createWithSpriteFrames(frames, delay, loops);
}

}  // namespace

// ---- item marks ----

eng::Sprite* MainInplay::addEquipItem(int item, int kind) {
    platform::log(platform::LogLevel::Debug, "MainInplay", "addEquipItem %d %d", item, kind);
    eng::Sprite* chest = arcadeSprite();
    // The tag carries the item record's index, which ties the chest to its record.
    chest->setTag(item);
    addChild(chest);
    std::vector<std::string> names;
    for (int k = 1; k <= 7; ++k) names.emplace_back(strFormat("anim/ingame_chest%d_%d", kind, k));
    chest->runAction(eng::RepeatForever::create(eng::Animate::create(framesAnimation(names, 0.1f, 1))));
    m_aItems.emplace_back(chest);
    return chest;
}

void MainInplay::removeEquipItem(eng::Sprite* sprite) {
    if (!sprite) return;
    platform::log(platform::LogLevel::Debug, "MainInplay", "removeEquipItem");
    // The list and the parent may hold the last references. This one keeps the sprite alive until
    // the end of the function, also when the call comes from the sprite's own action, as in
    // addGotItem.
    eng::RefPtr<eng::Sprite> keep(sprite);
    std::erase_if(m_aItems, [sprite](const eng::RefPtr<eng::Sprite>& s) { return s.get() == sprite; });
    sprite->removeFromParent();
}

void MainInplay::addGotItem(int x, int y) {
    platform::log(platform::LogLevel::Debug, "MainInplay", "addGotItem %d %d", x, y);
    eng::Sprite* effect = arcadeSprite();
    // -1 tells the effect from a chest, whose tag is an item index.
    effect->setTag(-1);
    effect->setPosition(arcadePoint(float(x), float(y)));
    addChild(effect);
    // Two frames of 0.125 s played three times last 0.75 s, the same as the rise below, so both
    // end together and the effect is then removed.
    eng::Animation* animation =
        framesAnimation({strKind("anim/ingame_effect00", 0), strKind("anim/ingame_effect00", 1)}, 0.125f, 3);
    const float rise = CZEMGrp::fPlayScaleY * 35 * CZEMGrp::fGameInvScaleY;
    // Runs on the effect, a child of this HUD: the HUD is there when it ends.
    effect->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::Animate::create(animation), eng::MoveBy::create(0.75f, eng::Vec2(0, rise))),
        eng::CallFuncN::create([this](eng::Node* node) { removeEquipItem(static_cast<eng::Sprite*>(node)); })));
    m_aItems.emplace_back(effect);
}

// ---- the rival panel ----

int MainInplay::nextRankIndex(int i) {
    // r is the place, one above the index. Places 32 to 50 step to multiples of 3 (50 to 48, 48 to
    // 45, 33 to 30), places 12 to 30 to even ones (30 to 28, 13 to 12), and the others go up by
    // one. Index 0 gives -1, no rival left.
    const int r = i + 1;
    if (i >= 31 && i <= 49) return i - (r % 3 ? r % 3 : 3);
    if (i >= 11 && i <= 29) return i - (r % 2 ? r % 2 : 2);
    return i - 1;
}

void MainInplay::buildRival() {
    const eng::Vec2 at(0, -15);
    m_nRankScore = addSpriteCenter("ingame_rank_score", 301, at);
    m_nRankFlag = addSpriteCenter("ingame_rank_country", 302, at);
    m_nRankName = addSpriteCenter("ingame_rank_name", 303, at);
    m_nRankUp = addSpriteCenter("ingame_rank_score", 304, at);
    changeEmpty(m_nRankUp);
    changeVisible(m_nRankUp, false);
    if (eng::Node* box = getChildByTag(m_nRankUp))
        box->addChild(eng::SkeletonAnimation::createWithJsonFile("anim/rank_up.json", "anim/rank_up.atlas", 1), 0,
                      kTagRankAnim);
    // Must be read before setRank below, because changeNextRank puts the name back to this
    // position and then starts its slide.
    if (eng::Node* name = getChildByTag(m_nRankName)) m_ptNameHome = name->getPosition();
    m_nRankScoreLabel = addLabelCenter("", 15, m_nRankScore, 9, eng::Vec2(52, 0), eng::Size(), 9);
    m_nRankRankLabel = addLabelCenter("", 20, m_nRankScore, 9, eng::Vec2(52, -25), eng::Size(), 9);
    m_nRankNameLabel = addLabelCenter("", 16, m_nRankName, 1, eng::Vec2(-56, 0), eng::Size(), 1);
    setRank();
}

void MainInplay::setRank() {
    const int n = StoreManager::In()->rankingCount();
    // The chase begins at the last entry: 50 entries give index 49. An empty list gives -1, and
    // the panel shows the player as first from the start.
    m_nRival = n < 1 ? -1 : n - 1;
    changeNextRank();
}

void MainInplay::changeNextRank() {
    // The list may have been replaced by a cloud reply since the index was
    // taken: read through the range check, and past its end there is no rival.
    const InfiniteRanking* rival = StoreManager::In()->rankingAt(m_nRival);
    if (!rival) m_nRival = -1;
    std::int32_t country;
    if (!rival) {
        // Remembered so that updateRival writes the label again only when the score differs.
        m_nRivalShownScore = m_nScore;
        changeLabelString(m_nRankScore, m_nRankScoreLabel, intToComma(m_nScore));
        country = scoreInfo ? scoreInfo[kScoreCountry] : kCountryNone;
        changeLabelString(m_nRankScore, m_nRankRankLabel, "1");
        changeLabelString(m_nRankName, m_nRankNameLabel, "ME");
    } else {
        changeLabelString(m_nRankScore, m_nRankScoreLabel, intToComma(rival->score));
        changeLabelString(m_nRankScore, m_nRankRankLabel, intToStr(rival->rank));
        changeLabelString(m_nRankName, m_nRankNameLabel, splitUTF8(rival->name, 12));
        // Zeroed first, since the copy may fill fewer than four bytes. On a little-endian device
        // "kr" followed by zeros becomes 107 + 256 * 114 = 29291, the form that kCountryNone has
        // too.
        country = 0;
        std::memcpy(&country, rival->country, std::min(sizeof country, sizeof rival->country));
    }
    if (eng::Node* box = getChildByTag(m_nRankFlag)) {
        box->removeChildByTag(kTagFlag);
        eng::Sprite* flag = eng::Sprite::create(strFlagPng(country));
        // A country without a picture falls back to "zz", and failing that to an empty sprite, so
        // flag is not null below.
        if (!flag) flag = eng::Sprite::create(strFlagPng(kCountryNone));
        if (!flag) flag = eng::Sprite::create();
        const eng::Size size = flag->getContentSize();
        // An empty sprite has no size to divide by. Others are fitted to 32 x 22: a 128 x 88
        // picture is scaled by 0.25 both ways.
        if (size.width > 0 && size.height > 0) {
            flag->setScaleX(32 / size.width);
            flag->setScaleY(22 / size.height);
        }
        flag->setPosition(eng::Vec2());
        box->addChild(flag, 0, kTagFlag);
    }
    if (eng::Node* name = getChildByTag(m_nRankName)) {
        // An earlier slide has to stop before the position is reset, or it would carry the name
        // away again.
        name->stopAllActions();
        name->setPosition(m_ptNameHome);
        name->setOpacity(255);
        // A rival's name stays for 5 s, then slides out and fades within one second; "ME" stays
        // put.
        if (rival) {
            name->runAction(eng::Sequence::create(
                eng::DelayTime::create(5),
                eng::EaseInOut::create(
                    eng::Spawn::create(eng::FadeTo::create(1, 0), eng::MoveBy::create(1, eng::Vec2(1000, 0))), 1.8f)));
        }
        // A name set up while the game is paused has to wait as well; updateRival resumes it.
        if (!m_bNameRunning) name->pause();
    }
}

void MainInplay::visibleNextRank(bool on) {
    for (int tag : {m_nRankScore, m_nRankFlag, m_nRankName}) changeVisible(tag, on);
    changeVisible(m_nRankUp, !on);
}

void MainInplay::showRankup() {
    eng::Node* box = getChildByTag(m_nRankUp);
    if (box) box->stopAllActions();
    visibleNextRank(false);
    auto* anim = box ? dynamic_cast<eng::SkeletonAnimation*>(box->getChildByTag(kTagRankAnim)) : nullptr;
    // Runs from the hand-over queue, so the HUD may have left the scene by then: the reference
    // keeps it alive, and isRunning stops the change. The index moves before changeNextRank reads
    // it, and m_bRankUp is cleared last.
    auto next = [](eng::RefPtr<MainInplay> self) {
        if (!self->isRunning()) return;
        self->m_nRival = nextRankIndex(self->m_nRival);
        self->visibleNextRank(true);
        self->changeNextRank();
        self->m_bRankUp = false;
    };
    if (!anim || !anim->setAnimation(0, "rank", false)) {
        // Without the animation the panel moves on at the next hand-over.
        platform::HandoverQueue::instance().post([self = eng::RefPtr<MainInplay>(this), next] { next(self); });
        return;
    }
    // The listener holds a plain this, since the animation sits below the HUD; a counted reference
    // stored here would keep the HUD alive through its own child. One is taken only when the
    // listener fires.
    anim->setCompleteListener([this, next](eng::TrackEntry*) {
        platform::HandoverQueue::instance().post([self = eng::RefPtr<MainInplay>(this), next] { next(self); });
    });
}

void MainInplay::updateRival(int score) {
    eng::Node* name = getChildByTag(m_nRankName);
    if (MainLayer::touchPause) {
        // Pauses the name once on entering the pause; the score and round checks are skipped for
        // as long as it lasts.
        if (m_bNameRunning) {
            m_bNameRunning = false;
            if (name) name->pause();
        }
        return;
    }
    if (!m_bNameRunning) {
        m_bNameRunning = true;
        if (name) name->resume();
    }
    const InfiniteRanking* rival = StoreManager::In()->rankingAt(m_nRival);
    if (!rival) {
        // changeNextRank sets the index to -1, so this runs once and not on each later frame.
        if (m_nRival >= 0) changeNextRank();  // the list shrank under the rival
        if (score != m_nRivalShownScore) {
            m_nRivalShownScore = score;
            changeLabelString(m_nRankScore, m_nRankScoreLabel, intToComma(score));
        }
    } else if (score > rival->score && !m_bRankUp && GameOver == 0) {
        // An equal score does not overtake: against 5000 it takes 5001. The flag blocks a second
        // start while the banner plays, so a big jump in score passes the rivals one after
        // another.
        m_bRankUp = true;
        showRankup();
    }
    if (endlessStage != m_nRankRound) {
        // A new round reads the rival again and brings a name that has slid away back for another
        // 5 s.
        changeNextRank();
        changeLabelString(m_nStateBox, m_nStageLabel, strFormat("s%d", endlessStage));
        m_nRankRound = endlessStage;
    }
}
