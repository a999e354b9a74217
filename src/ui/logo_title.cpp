/*
 * Shows the title over the closed doors and leads from there to the world map. Entering builds the
 * door parts through MenuDoor; once the incoming transition is over, the sign-ins start and the
 * title pictures are added. privacyPending() is the gate: while it holds, the terms cover the
 * title and touches on the doors do nothing, until onAgree() clears the stored word. The tags kept
 * in the members link the stages, since onTouch_B(), onAgree() and showTitle() find their nodes
 * through them.
 */
#include "ui/logo_title.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/sound/sound.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "online/native_utils.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/widgets.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "ui/host.h"

namespace {
constexpr const char* kMenuBox = "ihd/51_menubox";
constexpr int kKorean = 1;
constexpr int kOnceTitle = 2;
constexpr float kNetworkWait = 10;
constexpr float kPromptFade = 0.75f, kPromptRate = 1.8f;
constexpr float kFooterUp = 50;

struct Animation {
    const char* json;
    const char* atlas;
    const char* name;
};
// The order is the drawing order: each entry that loads gets the next z in the holder, so later
// ones stand in front.
constexpr Animation kAnimations[] = {
    {"anim/title_ani.json", "anim/title_ani.atlas", "title_ani_01"},
    {"anim/title_ani_02.json", "anim/title_ani_02.atlas", "title_ani_02"},
    {"anim/cloud.json", "anim/cloud.atlas", "cloud_ani"},
};
}  // namespace

LogoTitle::~LogoTitle() {
    // Unloads the sheet only if the terms were shown, because that is the one path that loads it.
    if (m_bMenuBox) unloadPList(kMenuBox);
}

eng::Scene* LogoTitle::scene() {
    return sceneOf<LogoTitle>();
}

bool LogoTitle::init() {
    if (!MenuLayer::init(kIdTitle, true)) return false;
    checkOn(kOnceTitle);
    m_nBackTag = 0;
    setScale(CZEMGrp::fMenuScaleY);
    MusicInit();
    EffectInit();
    NativeUtils::preloadInHouseAd();
    return true;
}

// A non-zero word means the agreement is still owed, so agreeing writes 0. Without a profile
// nothing is pending.
bool LogoTitle::privacyPending() {
    return optionInfo.country == kKorean && userInfo && userInfo[kAgreeOn] != 0;
}

void LogoTitle::onEnterTransitionDidFinish() {
    // The base call comes first: it stops and hides the gears and drops any picture left behind
    // the doors.
    MenuDoor::onEnterTransitionDidFinish();
    FirebaseManager::In()->signInFirst();
    if (FBManager::In()->isSignedIn()) {
        SaveManager::In()->loadFriendsInfo();
        FBManager::In()->fetchMe();
        FBManager::In()->friendsInfo();
    }
    FirebaseManager::In()->readMailbox();

    if (privacyPending()) {
        loadPList(kMenuBox);
        m_bMenuBox = true;
        m_nTextBox = addSpriteTop("textbox", 901);
        if (eng::Node* box = getChildByTag(m_nTextBox)) {
            m_pWebView = eng::WebView::create();
            m_pWebView->setContentSize({630, 884});
            m_pWebView->setScalesPageToFit(false);
            m_pWebView->loadFile("html/Privacy.html");
            box->addChild(m_pWebView);
        }
        m_nAgree = addButtonCenter("btn_agree_kr", 902, crButton(&LogoTitle::onAgree), nullptr);
    }

    // At 801 the holder stands in front of the door parts, whose z ends at 403, so onTouch_B() has
    // to hide it before the doors move.
    m_nHolder = addNodeCenter(801, {320, 512});
    if (eng::Node* holder = getChildByTag(m_nHolder)) {
        holder->setScaleX(CZEMGrp::fMenuScaleR);
        int z = 0;
        for (const Animation& a : kAnimations) {
            eng::SkeletonAnimation* anim = eng::SkeletonAnimation::createWithJsonFile(a.json, a.atlas, 1);
            // An animation that cannot be loaded is left out, and the title goes on without it.
            if (!anim) continue;
            anim->setAnimation(0, a.name, true);
            holder->addChild(anim, z++);
        }
    }

    m_nButtonBack = addSpriteCenter("title_bt_bg", 851);
    m_nPrompt = addSpriteCenter("title_touchscreen", 852);
    // Menu y grows upward: the footer line stands kFooterUp above the bottom edge.
    m_nFooter = addSpriteBottom("title_copy", 902, {0, kFooterUp});
    // One pulse lasts 1.5 seconds, 0.75 out and 0.75 in, and repeats until onTouch_B() stops it.
    if (eng::Node* prompt = getChildByTag(m_nPrompt))
        prompt->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::EaseInOut::create(eng::FadeOut::create(kPromptFade), kPromptRate),
                                  eng::FadeIn::create(kPromptFade))));

    if (isOnce()) {
        networkDelay(kNetworkWait, false);
        GameManager::In()->inAppPurchaseHold();
    }
}

// Pressed through the two door halves, which initDoor() makes as buttons for this virtual method.
void LogoTitle::onTouch_B(CRSprite*) {
    if (privacyPending()) return;
    for (int tag : {m_nHolder, m_nFooter, m_nButtonBack, m_nPrompt}) changeVisible(tag, false);
    for (int tag : {m_nButtonBack, m_nPrompt})
        if (eng::Node* n = getChildByTag(tag)) n->stopAllActions();
    GameManager::In()->inAppPurchaseBegin();
    // The transition must be created while the title is still the running scene, because it looks
    // there for the door layer it will open.
    if (eng::Scene* next = TransitionOpenDoor::create(kOpenTime, createMapScene(0)))
        eng::Director::getInstance()->replaceScene(next);
}

// Starts at most one request per call. While purchases are not held it starts the hold; on a later
// call with the hold in place it reads the version, provided loadVersionCode() is not 0. Either
// way networkDelay() is called before the request.
void LogoTitle::postPopup() {
    GameManager* gm = GameManager::In();
    if (!gm->isPurchaseHeld()) {
        networkDelay(kNetworkWait, false);
        gm->inAppPurchaseHold();
    } else if (loadVersionCode() != 0) {
        networkDelay(kNetworkWait, false);
        FirebaseManager::In()->readVersion();
    }
}

// Agreeing clears the pending flag for good (and keeps it cleared in the
// profile), so the title can be left.
void LogoTitle::onAgree(CRSprite*) {
    // Cleared before the save, so the stored profile carries the agreement and the next start does
    // not ask again.
    if (userInfo) userInfo[kAgreeOn] = 0;
    SaveManager::In()->saveDataStruct();
    if (m_nAgree) removeButton(m_nAgree);
    if (m_nTextBox && getChildByTag(m_nTextBox)) removeChildByTag(m_nTextBox, true);
    // The web view is a child of the text box and goes with it, so the pointer is just dropped
    // here. The tags are zeroed next so they cannot be used for removed nodes.
    m_pWebView = nullptr;
    m_nAgree = m_nTextBox = 0;
    showTitle();
}

void LogoTitle::showTitle() {
    for (int tag : {m_nButtonBack, m_nPrompt})
        if (eng::Node* n = getChildByTag(tag)) callEffectFlicker(n);
    changeVisible(m_nFooter, true);
}

void LogoTitle::onMulti_B(CRSprite*) {
    NativeUtils::startMultiGame(0, 0);
}
