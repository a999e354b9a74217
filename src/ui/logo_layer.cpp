/*
 * Plays a timed sequence of two logos and boots the game's data behind the second one. update() is
 * a small state machine: m_nStep picks the stage, m_fElapsed measures it and m_fSpeed scales both
 * the waiting and the fades. The end of the second logo's fade-in calls onNext(), which does the
 * whole boot in one call. That boot loads the save before the migration and the option changes
 * that build on it, and closes the doors towards the title only when the arcade images are in
 * place.
 */
#include "ui/logo_layer.h"

#include "app/core/app_exit.h"
#include "app/core/game_manager.h"
#include "app/core/keys.h"
#include "app/core/records.h"
#include "app/texts/texts.h"
#include "online/firebase_manager.h"
#include "online/platform_manager.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/save_manager.h"

namespace {
constexpr float kEaseRate = 2;
constexpr float kFilmTime = 0.5f;
constexpr std::uint8_t kFilmOpacity = 255;
constexpr float kBlackAfter = 0.5f;
constexpr int kLastStep = 4;

// Tutorial flags and arrow flags of userInfo.
constexpr int kTutorialFirst = 23, kTutorialLast = 42, kArrowLast = 56;

// Both ends are included; a range with from above to counts as all set.
bool allSet(int from, int to) {
    for (int i = from; i <= to; ++i)
        if (userInfo[i] == 0) return false;
    return true;
}
}  // namespace

eng::Scene* LogoLayer::scene() {
    return sceneOf<LogoLayer>();
}

bool LogoLayer::init() {
    if (!MenuLayer::init(kLayerId, true)) return false;
    const eng::Size& w = CZEMGrp::szWindow;
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), w.width, w.height), 0, kTagBack);
    const eng::Vec2 at{CZEMGrp::szHalf.width, CZEMGrp::szHalf.height};
    int tag = 0;
    for (const char* frame : {"logo_google", "logo_zembrel"}) {
        eng::Sprite* logo = eng::Sprite::createWithSpriteFrameName(frame);
        // An empty sprite stands in for a missing frame, so the tag still exists and the sequence,
        // with the boot that hangs on it, still runs.
        if (!logo) logo = eng::Sprite::create();
        logo->setPosition(at);
        logo->setScale(CZEMGrp::fMenuScaleX, CZEMGrp::fMenuScaleY);
        addChild(logo, 1, ++m_nTag);
        (tag == 0 ? m_nFirst : m_nSecond) = m_nTag;
        ++tag;
    }
    if (eng::Node* second = getChildByTag(m_nSecond)) second->setOpacity(0);
    netwKey3();
    zip2Key2();
    zip2Key4();
    zip3Key2();
    zip3Key4();
    PlatformManager::In()->signInFirst();
    scheduleUpdate();
    return true;
}

void LogoLayer::update(float dt) {
    if (m_nStep > kLastStep) return;
    // Elapsed time runs at m_fSpeed. At speed 2 a stage of length 1 passes in 0.5 seconds, and
    // fade below is also 1 / 2 = 0.5 seconds, so stages and fades stay matched.
    m_fElapsed += m_fSpeed * dt;
    eng::Node* first = getChildByTag(m_nFirst);
    eng::Node* second = getChildByTag(m_nSecond);
    auto* back = dynamic_cast<eng::LayerColor*>(getChildByTag(kTagBack));
    const float fade = 1 / m_fSpeed;
    switch (m_nStep) {
        case 0:
            if (m_fElapsed < 1) return;
            if (first) first->runAction(eng::EaseOut::create(eng::FadeOut::create(fade), kEaseRate));
            break;
        case 1:
            if (m_fElapsed < 1) return;
            // The boot waits for the end of the fade, so the logo is fully visible while onNext()
            // holds up the frame.
            if (second)
                second->runAction(
                    eng::Sequence::create(eng::EaseIn::create(eng::FadeIn::create(fade), kEaseRate),
                                          eng::CallFunc::create([this] { onNext(0); })));
            if (back) back->setColor(eng::Color3B(255, 255, 255));
            break;
        case 2:
            if (m_fElapsed < 1) return;
            break;
        case 3:
            if (m_fElapsed < 1) return;
            if (!m_bFilm) {
                m_bFilm = true;
                addFilm(kFilmTime / m_fSpeed, kFilmOpacity, 1);
            }
            break;
        case 4:
            // This stage returns instead of breaking, so m_nStep stays at 4 and m_fElapsed keeps
            // growing. The logo is hidden and the back turned black once the film has had its
            // time: 0.5 at speed 1, 0.25 seconds at speed 2.
            if (m_fElapsed > kBlackAfter) {
                if (second) second->setOpacity(0);
                if (back) back->setColor(eng::Color3B(0, 0, 0));
            }
            return;
    }
    ++m_nStep;
    m_fElapsed = 0;
}

void LogoLayer::onTouch_B(CRSprite*) {
    // Set, not multiplied, so a repeated call leaves the speed at 2. Fades already running keep
    // the duration they were created with.
    m_fSpeed = 2;
    changeDisable(m_nButtonTag, true);
}

void LogoLayer::migrateTutorial() {
    const bool a = userInfo[kTutorialFirst] != 0, b = userInfo[kTutorialFirst + 1] != 0;
    const bool c = allSet(25, 35), d = allSet(36, kTutorialLast);
    // Acts on a profile that is part way through the tutorial words 23 to 42. With word 23 set and
    // 24 clear, words 23 to 56 all become 1; the same happens with 23 clear but 24 to 35 set. An
    // all-zero profile is left alone, and so is one with 23 to 42 all set, which means a migrated
    // profile does not match again.
    if (!((a && !(b && c && d)) || (!a && b && c))) return;
    for (int i = kTutorialFirst; i <= kArrowLast; ++i) userInfo[i] = 1;
    SaveManager::In()->saveDataStruct();
    optionInfo.joinStroke = 1;
    optionInfo.freePartner = 1;
    SaveManager::In()->saveOptionInfo(1);
}

void LogoLayer::onNext(float) {
    GameManager* gm = GameManager::In();
    SaveManager::In()->load(gm->getDeviceId().c_str());
    migrateTutorial();
    gm->findISO3166Code();
    // A damaged install stops here, as a damaged price table does: a game
    // without its arcade data cannot be played.
    if (!loadArcadeImages()) return exitApplication();
    FirebaseManager::In()->ConnectCheck();
    FirebaseManager::In()->readTime();
    gm->getClock();
    // A negative country means none is stored yet. It is filled in from the device once and saved,
    // so later starts keep the stored value.
    if (optionInfo.country < 0) {
        optionInfo.country = std::int8_t(gm->getCountryCode());
        SaveManager::In()->saveOptionInfo(1);
    }
    InitTextData();
    // Counts the starts that get past the image load; a start that fails there is not counted.
    ++optionInfo.countApp;
    SaveManager::In()->saveOptionInfo(1);
    gm->adbrixCohort(2, optionInfo.countApp);
    addDoorClose(kTitleScene);
}
