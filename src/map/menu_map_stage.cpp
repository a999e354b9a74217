// The stage map: the map's scroll view with the 105 stage marks, their
// islands, the streaks between them, the friends' pictures, the plane and the
// fog over the areas not reached. Everything is made once; afterwards only
// visibility changes, and only on the children whose state differs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "app/core/random.h"
#include "app/core/records.h"
#include "app/rules/areas.h"
#include "app/rules/planes.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "map/menu_map.h"
#include "map/menu_map_ui.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/gl_calls.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "save/save_manager.h"
#include "ui/cr_streak.h"

// Builds the stage map and then keeps it running. updateMap makes all nodes hidden in the scroll
// view's content and fills these mark positions; createItem, called on every drawn frame, shows
// the ones in view, as far as the two flags set by showMapMark allow. Taps, the plane and the
// scroll position all read these positions, so updateMap must have run before them. findFriends
// must come before updateMap, which draws the friends from its result. The tags given to the nodes
// tie the parts together: building sets them, and the visibility and arrow code finds nodes by
// them.
eng::Vec2 g_aMarkPos[kMapStages];

namespace {

// Stage numbers in these entries count from 0. The word of stage j is at 76 + j and keeps its
// stars in the top four bits.
constexpr int kLimStage = 0, kCurStage = 2, kStageWords = 76;  // scoreInfo entries
constexpr int kArrowFlags = 43;                                // userInfo: tutorialArrow flag n at 43 + n
constexpr int kUserCells = kUserInfoCells;
constexpr int kLastStage = kMapStages - 1;
constexpr int kPattern = 13;
constexpr float kSection = 3200, kContentHeight = 27600, kTileHeight = 1600, kFogRow = 800;
constexpr int kViewZ = 301;
constexpr int kSoundTap = 817;
// The tap radius is squared to save a root: 2500 stands for 50 units around a mark.
constexpr float kTapRadius2 = 2500, kFriendX = -65, kFriendHit = 25, kFriendSide = 42;
constexpr float kFade = 0.33f, kDefaultHalf = 60;

constexpr float kMarkPattern[kPattern][2] = {{208, 241},  {482, 493},  {182, 737},  {486, 919},  {180, 1177},
                                             {242, 1499}, {478, 1715}, {172, 1933}, {506, 2097}, {184, 2303},
                                             {452, 2617}, {168, 2819}, {426, 3077}};
constexpr float kIslandPattern[kPattern][2] = {{182, 236},  {462, 461},  {197, 671},  {477, 876},  {172, 1146},
                                               {237, 1481}, {472, 1661}, {167, 1901}, {487, 2061}, {172, 2276},
                                               {457, 2531}, {177, 2791}, {387, 3041}};
// The island number of each stage, a row per area.
constexpr unsigned char kIslands[kMapStages] = {
    21, 22, 41, 42, 31, 24, 45, 25, 35, 42, 32, 22, 43, 23, 31,  //
    42, 32, 22, 45, 25, 35, 46, 36, 26, 43, 23, 33, 44, 34, 22,  //
    43, 23, 33, 46, 36, 26, 47, 27, 37, 44, 34, 24, 35, 25, 43,  //
    44, 34, 24, 45, 25, 35, 46, 36, 26, 47, 27, 37, 48, 38, 28,  //
    45, 25, 35, 48, 38, 28, 46, 26, 36, 47, 37, 27, 48, 28, 38,  //
    46, 36, 26, 47, 27, 37, 48, 38, 28, 47, 27, 37, 28, 38, 48,  //
    41, 21, 31, 44, 34, 24, 45, 25, 35, 42, 32, 22, 43, 23, 31,
};

// The 3rd, 7th and 11th stage of an area are kind 1, the 15th kind 2.
int markKind(int j) {
    const int k = j % MenuMap::CHAPTER_LIMIT_STAGE;
    return k == 14 ? 2 : (k == 2 || k == 6 || k == 10) ? 1 : 0;
}

// The pattern repeats every 13 stages, one section of 3200 higher each time. Stage 15 uses row 2,
// so its mark is at (182, 737 + 3200) = (182, 3937).
eng::Vec2 patternAt(const float (&pattern)[kPattern][2], int j) {
    return eng::Vec2(pattern[j % kPattern][0], pattern[j % kPattern][1] + kSection * float(j / kPattern));
}

// Names are cut after 31 characters. A format with a single %d simply leaves b unused.
std::string format(const char* fmt, int a, int b = 0) {
    char text[32];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

// A sheet frame's sprite, an empty one when the frame is missing (counted, so
// the build reports the missing frames once).
int g_missing = 0;
eng::Sprite* frameSprite(const std::string& name) {
    if (eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name)) return s;
    ++g_missing;
    return eng::Sprite::create();
}

// A sizeless node that carries place, visibility and opacity for what is put in it. It starts
// hidden because createItem shows whatever comes into view, and it passes its opacity on so that a
// fade reaches its children.
eng::Node* holderAt(eng::Vec2 p) {
    eng::Node* n = eng::Node::create();
    n->setPosition(p);
    n->setVisible(false);
    n->setCascadeOpacityEnabled(true);
    return n;
}

// The decoration's own small wobble; not the app-wide generator, whose
// sequence the arcade and the multiplayer peers share.
float wobble() {
    // The fixed seed gives the same wobble in every run.
    static std::minstd_rand gen(38);
    return std::uniform_real_distribution<float>(-0.4f, 0.4f)(gen);
}

// Islands 35 and 38 are placed from base on every step, so their motion cannot drift away. Island
// 36 moves by steps instead, and its four legs must add up to zero: x -10 + 10 + 10 - 10 and y -10
// - 10 + 10 + 10. The other islands stand still.
void addIslandMotion(eng::Node* island, int n, eng::Vec2 base) {
    constexpr float kTwoPi = 6.2831855f;
    switch (n) {
        case 35:
            island->runAction(eng::RepeatForever::create(eng::ActionFloat::create(7, kTwoPi, 0, [island, base](float f) {
                island->setPosition(base + eng::Vec2(7 * std::sin(f), 2 * std::cos(f)));
            })));
            break;
        case 38:
            island->runAction(eng::RepeatForever::create(eng::ActionFloat::create(4, kTwoPi, 0, [island, base](float f) {
                island->setPosition(base + eng::Vec2(5 * std::sin(f) + wobble(), -2 * std::cos(f) + wobble()));
            })));
            break;
        case 36: {
            auto leg = [](float x, float y) {
                return eng::Sequence::create(eng::EaseInOut::create(eng::MoveBy::create(0.75f, eng::Vec2(x, y)), 1.8f),
                                             eng::DelayTime::create(0.75f));
            };
            island->runAction(eng::RepeatForever::create(
                eng::Sequence::create(leg(-10, -10), leg(10, -10), leg(10, 10), leg(-10, 10))));
            break;
        }
        default: break;
    }
}

// The stage after the furthest one is open too: a limit of 4 opens 0 to 5, shown to the player as
// 1 to 6.
bool open(int j) { return j <= scoreInfo[kLimStage] + 1; }

// Half the child's scaled height, or the default for a sizeless holder.
float halfOf(const eng::Node* c) {
    const float h = c->getContentSize().height * std::fabs(c->getScaleY()) / 2;
    return h == 0 ? kDefaultHalf : h;
}
float heightOf(const eng::Node* c, float otherwise) {
    const float h = c->getContentSize().height * std::fabs(c->getScaleY());
    return h == 0 ? otherwise : h;
}

// Leaves a child alone that already is as wanted, so calling it again does not restart a fade.
void fadeTo(eng::Node* c, bool show, float t) {
    if (CoreLayer::isVisibled(c) == show) return;
    if (show)
        CoreLayer::fadeIn(c, t);
    else
        CoreLayer::fadeOut(c, t, false);
}

// The stage index, counted from 0, that arrow n points at. Arrow 6 gives 2, whose mark has tag 20;
// numbers not listed point at the first stage.
int arrowStage(int n) {
    switch (n) {
        case 6: return 2;
        case 7: return 1;
        case 11: return 4;
        case 13: return 3;
        default: return 0;
    }
}

}  // namespace

// --- the scroll view ---

void MenuMap::addMapView() {
    if (m_nMapView) {
        if (eng::Node* old = getChildByTag(m_nMapView)) old->removeFromParent();
        // The plane was a child of the old content and went with it; a pointer kept here would
        // make drawPlane remove a dead node.
        m_pPlane = nullptr;
    }
    // The items are bare pointers to the old children. With the count at 0, createItem takes a new
    // list as soon as the new content has children.
    m_aItems.clear();
    m_nItemChildren = 0;
    const float m = CZEMGrp::ptMenuCenter.y, r = CZEMGrp::fMenuScaleR;
    // A negative user value: the item call-back runs on every drawn frame.
    m_nMapView = addScrollView(kViewZ, eng::Vec2(-320, (54 - m) / r), eng::Vec2(321, (m + 5) / r), kContentHeight, 0, -1);
    m_nScrollTag = m_nMapView;
    auto* view = dynamic_cast<eng::ScrollView*>(getChildByTag(m_nMapView));
    if (!view) return;
    // The vertical bounds above were divided by r, and this scale brings them back: with m 480 and
    // r 1.5, (54 - 480) / 1.5 = -284 becomes -426 again.
    view->setScale(r);
    if (CoreLayer* content = innerLayerOf(view)) content->setScrollItem<MenuMap>(this, &MenuMap::pushItem, &MenuMap::createItem, nullptr);
}

// --- building ---

void MenuMap::updateMap() {
    addMapView();
    CoreLayer* content = mapContent();
    if (!content) return;
    g_missing = 0;
    const float width = content->getContentSize().width;

    // One tile lies below zero so that there is a picture under the map's lower edge. i & 1 gives
    // 1 for -1, where i % 2 would give -1 and a wrong picture name.
    for (int i = -1; i <= 17; ++i) {
        eng::Sprite* tile = frameSprite(format("map_back00%d", i & 1));
        tile->setAnchorPoint(eng::Vec2::ZERO);
        tile->setPosition(eng::Vec2(0, kTileHeight * float(i)));
        tile->setVisible(false);
        content->addChild(tile, 0, kTagTile);
    }

    eng::Texture2D* streakTexture = eng::TextureCache::getInstance()->addImage("ihd/99_streak.png");
    // Repeat wrapping tiles the picture for texture coordinates beyond 1 instead of stretching its
    // edge.
    if (streakTexture) streakTexture->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});

    const int lim = scoreInfo[kLimStage];
    const auto& friends = StoreManager::In()->friends;
    for (int j = 0; j < kMapStages; ++j) {
        const eng::Vec2 p = patternAt(kMarkPattern, j);
        // Stored before the streak is built, because the next stage's streak starts from this
        // entry. The loop must therefore run upwards.
        g_aMarkPos[j] = p;
        const int kind = markKind(j);
        eng::Node* mark = holderAt(p);
        // The last digit of a tag tells the part: stage 12 has its mark at 120, its streak at 121,
        // its glow at 128 and its island at 129. The visibility code sorts by that digit, and the
        // arrows find a mark by 10 * j.
        content->addChild(mark, 10, 10 * j);
        eng::Node* friendHolder = holderAt(p);
        content->addChild(friendHolder, 100, kTagFriend);

        mark->addChild(frameSprite(format(open(j) ? "map_mark_on_%d" : "map_mark_off_%d", kind)), 1, kTagMarkSprite);
        if (j <= lim) {
            const std::uint32_t word = std::uint32_t(scoreInfo[kStageWords + j]);
            // Two star counts of two bits each. For the word 0xB0000000, n is 3 and h is 2: three
            // stars are drawn, the first two from the star1 pictures and the third from star0.
            const int n = int(word >> 28 & 3), h = int(word >> 30 & 3);
            for (int i = 0; i < std::max(n, h); ++i) mark->addChild(frameSprite(format("map_mark_star%d%d", h > i ? 1 : 0, i)), 2, kTagStars);
        }
        eng::Label* number = eng::Label::createWithBMFont(fontFile("map_number"), std::to_string(j + 1));
        number->setPositionX(-1.5f);
        mark->addChild(number, 3, kTagNumber);

        const int f = m_anFriendMark[j];
        // The index was taken by findFriends; the check covers a friends list that has become
        // shorter since.
        if (f >= 0 && f < int(friends.size())) {
            eng::Sprite* frame = frameSprite("map_profile");
            frame->setPositionX(kFriendX);
            friendHolder->addChild(frame, 4, 4);
            if (eng::Sprite* pic = createUrlImages(friends[std::size_t(f)]->picture, friends[std::size_t(f)]->id)) {
                const eng::Size s = pic->getContentSize();
                // Each side is scaled on its own to 42, so a picture that is not square is
                // squeezed: 84 by 168 gets 0.5 and 0.25. A picture without a size would divide by
                // zero.
                if (s.width > 0 && s.height > 0) pic->setScale(kFriendSide / s.width, kFriendSide / s.height);
                pic->setPositionX(kFriendX);
                friendHolder->addChild(pic, 3, 3);
            }
        }

        if (j >= 1 && streakTexture) {
            const eng::Vec2 a = g_aMarkPos[j - 1];
            // The middle point lies 150 above the midpoint of the two marks, which bends the
            // streak. Between stages 0 and 1 it is (345, 517), where the plain midpoint is (345,
            // 367).
            if (CRStreak* streak = CRStreak::create(a, eng::Vec2((a.x + p.x) / 2, (a.y + p.y + 300) / 2), p, streakTexture)) {
                streak->setVisible(false);
                content->addChild(streak, 3, 10 * j + 1);
            }
        }

        const int island = kIslands[j];
        const char* size = kind ? "_l" : "_s";
        // Island 36 starts 10 higher because its walk begins at the top of a diamond; this way it
        // swings 10 to each side of its pattern place.
        const eng::Vec2 base = patternAt(kIslandPattern, j) + eng::Vec2(0, island == 36 ? 10.0f : 0.0f);
        eng::Sprite* isle = frameSprite(format("map_%02d", island) + size);
        isle->setPosition(base);
        isle->setVisible(false);
        if (!open(j)) isle->setColor(eng::Color3B(106, 106, 106));
        content->addChild(isle, 2, 10 * j + 9);
        addIslandMotion(isle, island, base);
        // The glow is a separate sprite that stays at base, so an island that moves would leave it
        // behind.
        if (island != 35 && island != 38 && island != 36) {
            eng::Sprite* glow = frameSprite(format("meff_%02d", island) + size);
            glow->setPosition(base);
            glow->setScale(2.0f);
            glow->setVisible(false);
            glow->setBlendFunc(eng::BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
            glow->setOpacity(127);
            // The pulse ends at 127, where it began, so the loop has no jump; a round takes 3.1
            // seconds.
            glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::EaseIn::create(eng::FadeTo::create(1.55f, 255), 1.8f), eng::EaseIn::create(eng::FadeTo::create(1.55f, 127), 2.8f))));
            content->addChild(glow, 1, 10 * j + 8);
            if (island == 24 || island == 45) {
                addAnimHero(isle, 2.4f, 2.1f);
                addAnimHero(glow, 2.4f, 2.1f);
            }
            if (island == 28) addEffectRotate(isle, 0.7f, -1.2f, 3.5f);
        }
    }

    // Fog from the first mark of the next area to the top; none once the seventh area is open.
    const int area = hAreaInStage(lim + 1);
    // The range also guards the index: area 6 reads mark 90, while area 7 would read 105, one past
    // the last. For area 2 the fog starts from mark 30, at y 7577.
    if (area >= 1 && area <= 6) {
        const float y0 = g_aMarkPos[CHAPTER_LIMIT_STAGE * area].y;
        const float half = width / 2;
        for (int i = 8 * area; i <= 108; ++i) {
            const int row = i - 8 * area;
            const float y = y0 + kFogRow * float(row) - 100;
            // The holder keeps the place and the visibility, while the sprite inside has its own
            // opacity of 140, which fades of the holder leave alone.
            eng::Node* holder = eng::Node::create();
            holder->setPosition(eng::Vec2(half, y));
            holder->setVisible(false);
            holder->setCascadeOpacityEnabled(true);
            eng::Sprite* fog = frameSprite(row == 0 ? "fog_start" : "fog_bg");
            fog->setAnchorPoint(eng::Vec2(0.5f, 0));
            fog->setOpacity(140);
            fog->setScaleX(2.0f);
            holder->addChild(fog);
            content->addChild(holder, 80, kTagFog);
            for (int k = 0; k < 3; ++k) {
                const float x = RandomF(width);
                // The first cloud sits on the row's lower edge; the others start from y + 250 and
                // y + 450, plus a random part.
                const float cy = k == 0 ? y : y + 200.0f * float(k) + float(Random(100)) + 50;
                eng::Node* cloudHolder = eng::Node::create();
                cloudHolder->setPosition(eng::Vec2(x, cy));
                cloudHolder->setVisible(false);
                cloudHolder->setCascadeOpacityEnabled(true);
                eng::Sprite* cloud = frameSprite(format("fog_cloud%d", int(Random(3)) + 1));
                cloud->setAnchorPoint(eng::Vec2(0.5f, 0));
                const float t = RandomF(12) + 9;
                const std::uint32_t xs = std::uint32_t(std::max(0.0f, x));
                // Clouds in the left half drift right by at least half the width; those in the
                // right half usually drift left. With a width of 640, a cloud at 100 gets a dx
                // from 320 up, and one at 500 gets one from -320 up. The second move takes it back
                // by the same dx.
                const float dx = x >= half ? float(Random(xs)) - half : half + float(Random(xs));
                cloud->runAction(eng::RepeatForever::create(eng::Sequence::create(
                    eng::MoveBy::create(t, eng::Vec2(dx, 0)), eng::MoveBy::create(t, eng::Vec2(-dx, 0)))));
                // Only the sprite drifts. The holder's own y stays put, and that is the value
                // createItem compares with the view.
                cloudHolder->addChild(cloud);
                content->addChild(cloudHolder, 90, kTagFog);
            }
        }
    }
    if (g_missing)
        platform::log(platform::LogLevel::Warn, "MenuMap", "%d map pictures have no sheet frame", g_missing);

    if (auto* view = dynamic_cast<eng::ScrollView*>(getChildByTag(m_nMapView))) view->setContentOffset(eng::Vec2::ZERO, false);
    // Comes last because it needs the marks' positions and the finished content; it also puts the
    // plane on the map.
    gotoStage();
}

// --- visibility ---

void MenuMap::showMapMark(bool showMarks, bool showOverlay, bool animate) {
    m_bShowMarks = showMarks;
    m_bShowOverlay = showOverlay;
    CoreLayer* content = mapContent();
    auto* view = content ? content->getOwnerScrollView() : nullptr;
    if (!view) return;
    // The visible strip in the content's own coordinates. Scrolled to y -1000 with a view 900
    // high, it runs from 1000 to 1900.
    const float o = content->getPositionY(), low = -o, high = view->getViewSize().height - o;
    const float t = animate ? kFade : 0;
    for (eng::Node* c : content->getChildren()) {
        const int tag = c->getTag();
        const float y = c->getPositionY();
        if (tag == kTagPlane) {
            // The plane is switched wherever it stands, since createItem never touches it.
            fadeTo(c, showMarks, t);
        } else if (tag == kTagTile || (tag >= 0 && tag != kTagFog && (tag % 10 == 8 || tag % 10 == 9))) {
            if (y + heightOf(c, 0) >= low && y <= high) fadeTo(c, showOverlay, t);
        } else if (tag >= 0 && tag != kTagFog && (tag % 10 == 0 || tag % 10 == 1)) {
            const float h = halfOf(c);
            if (y + h >= low && y - h <= high) fadeTo(c, showMarks, t);
        }
    }
}

namespace {
// The values index the allowed array in createItem, so their order must match it; kNever is the
// entry that is always false.
enum Group : std::uint8_t { kMarks, kOverlay, kNever };
}  // namespace

// Reads tag and size of each child once, so that the work per frame is down to a few comparisons.
// The special tags are tested before the last digit, since that rule would otherwise claim them by
// their number.
void MenuMap::takeMapItems(CoreLayer* content) {
    m_aItems.clear();
    m_nItemChildren = content->getChildren().size();
    for (eng::Node* c : content->getChildren()) {
        const int tag = c->getTag();
        // drawPlane replaces the plane without changing the number of children, so the list would
        // not be taken again and would keep a pointer to the old one.
        if (tag == kTagPlane) continue;
        // A child whose tag fits none of the rules below stays in kNever and is kept hidden.
        MapItem item{c, 0, 0, kNever};
        if (tag == kTagFriend) {
            item.below = item.above = halfOf(c);
            item.group = kMarks;
        } else if (tag == kTagFog || tag == kTagTile) {
            // Fog and tiles reach upwards from their position, so below stays 0. Fog holders have
            // no size of their own and count as a full row of 800; clouds share the fog tag and
            // are treated alike.
            item.above = heightOf(c, tag == kTagFog ? kFogRow : 0);
            item.group = kOverlay;
        } else if (tag >= 0 && (tag % 10 <= 1 || tag % 10 >= 8)) {
            item.below = item.above = halfOf(c);
            item.group = tag % 10 <= 1 ? kMarks : kOverlay;
        }
        m_aItems.push_back(item);
    }
}

// Called on every drawn frame with the scroll content. It brings each listed child to the state
// that its group's flag and the visible strip ask for, and does nothing for those already there.
void MenuMap::createItem(eng::Node* container, int) {
    auto* content = static_cast<CoreLayer*>(container);
    eng::ScrollView* view = content ? content->getOwnerScrollView() : nullptr;
    if (!view) return;
    // Sizes and tags stay as built; a change of the children takes the list again.
    if (content->getChildren().size() != m_nItemChildren) takeMapItems(content);
    const float o = content->getPositionY(), low = -o, high = view->getViewSize().height - o;
    const bool allowed[3] = {m_bShowMarks, m_bShowOverlay, false};
    for (const MapItem& item : m_aItems) {
        eng::Node* c = item.node;
        const float y = c->getPositionY();
        // The single & evaluates all three parts without branching, which is fine as none has a
        // side effect. A mark at y 241 with a half height of 60 ends at 301: it shows while low is
        // 301 or less.
        const bool show = allowed[item.group] & (y + item.above >= low) & (y - item.below <= high);
        // At rest every child already is as it should be: one look at its flag.
        if (show == c->isVisible()) continue;
        if (show)
            fadeIn(c, 0);
        else if (!c->getActionByTag(kTagFadeOut))  // a fade-out under way ends by itself
            fadeOut(c, 0, false);
    }
}

// --- taps ---

void MenuMap::pushItem(eng::Vec2 tap) {
    if (noBack()) return;
    CoreLayer* content = mapContent();
    if (!content) return;
    // The list view counts y down from the content's top; the marks stand in the content's own space.
    const eng::Vec2 p(tap.x, content->getContentSize().height - tap.y);
    for (int j = 0; j < kMapStages; ++j) {
        const eng::Vec2 d = p - g_aMarkPos[j];
        if (d.x * d.x + d.y * d.y < kTapRadius2) {
            if (!open(j)) return;
            EffectPlayNew(kSoundTap, false);
            if (MenuMapUi* ui = tabBar()) ui->hideUiLow(true);
            animatedNext(j);
            return;
        }
        // A tap on a friend's picture is swallowed. The picture reaches to 40 units from the
        // mark's centre and the mark's circle to 50; the mark is tested first, so it wins where
        // they overlap.
        if (m_anFriendMark[j] >= 0 && std::fabs(g_aMarkPos[j].x - p.x + kFriendX) <= kFriendHit &&
            std::fabs(g_aMarkPos[j].y - p.y) <= kFriendHit)
            return;
    }
}

// --- friends ---

void MenuMap::findFriends() {
    std::fill(std::begin(m_anFriendMark), std::end(m_anFriendMark), -1);
    const auto& friends = StoreManager::In()->friends;
    for (int i = 0; i < int(friends.size()); ++i) {
        const AppFriend* f = friends[std::size_t(i)].get();
        if (!f || f->words.empty() || f->owner || f->picture.empty()) continue;
        const int n = int(f->words.size()) - 1;
        // A friend with more words than the map has stages is left out, which keeps the index
        // within m_anFriendMark.
        if (n < 0 || n > kLastStage) continue;
        const int there = m_anFriendMark[n];
        // The higher word for that stage wins, compared as signed numbers. On a tie the friend who
        // comes first in the list stays.
        if (there < 0 || std::int32_t(friends[std::size_t(there)]->words[std::size_t(n)]) < std::int32_t(f->words[std::size_t(n)]))
            m_anFriendMark[n] = i;
    }
}

// --- the plane's place ---

void MenuMap::gotoStage() {
    CoreLayer* content = mapContent();
    auto* view = content ? content->getOwnerScrollView() : nullptr;
    if (!view) return;
    const eng::Vec2 mark = g_aMarkPos[std::min(scoreInfo[kCurStage], kLastStage)];
    // Puts the mark two fifths up the view. With a view 1000 high, a mark at 3937 gives 400 - 3937
    // = -3537; the first mark at 241 would give 159 and is held at 0, so nothing below the map's
    // start comes into view.
    const float y = std::clamp(view->getViewSize().height * 2 / 5 - mark.y, -view->getContentSize().height, 0.0f);
    view->setContentOffset(eng::Vec2(0, y), false);
    setDrawPlane();
}

void MenuMap::setDrawPlane() {
    // The search gives a place in planeList, not an id; drawPlane needs the id, which names the
    // picture.
    const int i = fPlaneFindForUse(1);
    const auto& planes = SaveManager::In()->planeList;
    if (i < 0 || i >= int(planes.size())) {
        platform::log(platform::LogLevel::Warn, "MenuMap", "no plane is in use: the map shows none");
        return;
    }
    drawPlane(planes[std::size_t(i)]->id);
}

void MenuMap::drawPlane(int planeId) {
    CoreLayer* content = mapContent();
    if (!content) return;
    // Keeps a single plane on the map when the stage or the plane in use changes.
    if (m_pPlane) m_pPlane->removeFromParent();
    eng::Sprite* plane = frameSprite(format("map_plane%02d", planeId));
    plane->setPosition(g_aMarkPos[std::min(std::max(scoreInfo[kCurStage], 0), kLastStage)]);
    plane->setScale(0.7f);
    fadeIn(plane, kFade);
    // At 11 the plane is drawn just above the marks at 10 and still under the fog at 80.
    content->addChild(plane, 11, kTagPlane);
    m_pPlane = plane;
}

// --- tutorial arrows ---

void MenuMap::setTutoArrow(int n) {
    // A flag already set means the arrow is not shown again; arrow 6 looks at userInfo[49]. A
    // number outside the table has no flag and gets past this check.
    if (n >= 0 && kArrowFlags + n < kUserCells && userInfo[kArrowFlags + n]) return;
    CoreLayer* content = mapContent();
    eng::Node* mark = content ? content->getChildByTag(10 * arrowStage(n)) : nullptr;
    if (!mark) return;
    // Several arrow numbers share a mark, so an arrow from another one may still hang there.
    if (eng::Node* old = mark->getChildByTag(kTagTutoArrow)) old->removeFromParent();
    eng::SkeletonAnimation* arrow = eng::SkeletonAnimation::createWithJsonFile("anim/arrow.json", "anim/arrow.atlas");
    if (!arrow) return;
    arrow->setAnimation(0, "down", true);
    const eng::Node* sprite = mark->getChildByTag(kTagMarkSprite);
    // The sprite is centred on the mark, so half its scaled height is its upper edge: 80 high
    // gives 40.
    arrow->setPositionY(sprite ? sprite->getContentSize().height * sprite->getScaleY() / 2 : 0);
    mark->addChild(arrow, 100, kTagTutoArrow);
}

// Takes the arrow off the mark that n points at, whichever number put it there: 5 and 8 both mean
// the first stage, so clearing one clears the other. The userInfo flag is not changed here.
void MenuMap::clearTutoArrow(int n) {
    CoreLayer* content = mapContent();
    eng::Node* mark = content ? content->getChildByTag(10 * arrowStage(n)) : nullptr;
    if (!mark) return;
    if (eng::Node* old = mark->getChildByTag(kTagTutoArrow)) old->removeFromParent();
}
