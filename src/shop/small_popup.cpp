/*
 * Gives small popups their box, message text and fading entrance, and shakes the running scene.
 * Nothing is kept here between calls, but addBoxFrame writes the static scale that all sprites
 * share.
 */
#include "shop/small_popup.h"

#include "app/texts/texts.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"

namespace shop {

namespace {
constexpr float kFillInset = 10;
constexpr int kFillZ = 100;
const eng::Rect kBoxAdjust(-25, -25, 50, 50);
}  // namespace

int addBoxFrame(CoreLayer* layer, const std::string& frame, int z) {
    // Stays at 1 after the call, unlike in addSmallBox, so a caller wanting another scale for its
    // buttons sets it afterwards.
    CRSprite::m_scaleBigger = 1;
    const int box = layer->addButtonCenter(frame, z, nullptr, nullptr, false, kBoxAdjust);
    layer->addFill(box, kFillInset, kFillZ);
    return box;
}

const char* messageText(int n) {
    // A missing table or an empty slot also gives "", so callers never get null.
    if (!MessageText || n < 0 || n >= kMessageTexts || !MessageText[n]) return "";
    return MessageText[n];
}

void popInFading(MenuLayer* layer) {
    layer->Popping(4, true);
    layer->addFilm(0.24f, 124, 1);
}

void shakeScene(bool longShake) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    constexpr float kStep = 0.03f, kRate = 1.8f;
    const auto eased = [](eng::ActionInterval* a) { return eng::EaseInOut::create(a, kRate); };
    const auto up = [] { return eng::EaseIn::create(eng::MoveBy::create(kStep, eng::Vec2(0, 2)), kRate); };
    const auto down = [] { return eng::EaseIn::create(eng::MoveBy::create(kStep, eng::Vec2(0, -2)), kRate); };
    const auto turn = [&](float a) { return eased(eng::RotateBy::create(kStep, a)); };
    // The steps are relative and must sum to zero, or the scene stays tilted or shifted. The short
    // shake passes -2, 2, -2 and 0 degrees in six steps, 0.18 s; the long one takes eight, 0.24 s.
    if (longShake)
        scene->runAction(eng::Sequence::create(up(), turn(-2), turn(4), turn(-4), turn(4), turn(-4), turn(2), down()));
    else
        scene->runAction(eng::Sequence::create(up(), turn(-2), turn(4), turn(-4), turn(2), down()));
}

}  // namespace shop
