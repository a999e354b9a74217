#pragma once
// The doors behind which the main scenes change: an upper and a lower half,
// each with two cog wheels, slide shut over the old scene, the scene is
// replaced while they are shut, and they slide open over the new one.
//
//   MenuDoor            a layer whose background is the closed doors (the
//                       title and the router derive from it)
//   PopupDoorClose      put on top of any scene: closes the doors, then
//                       switches to the title (id 9) or the router
//   TransitionOpenDoor  replaces a MenuDoor scene while its doors open
#include "platform/engine/transition.h"
#include "ui/menu_layer.h"

namespace eng {
class Texture2D;
}

namespace door {
// The six parts in table order: upper half, lower half, upper gears 0 and 1,
// lower gears 0 and 1.
inline constexpr int kParts = 6;
inline constexpr const char* kSheet = "ihd/02_title";
inline constexpr float kUpperTravel = 770, kLowerTravel = 480;
inline constexpr float kEaseRate = 2.8f;
// A move takes the door time less this.
inline constexpr float kMoveShort = 0.01f;
inline constexpr int kSoundClose = 795, kSoundOpen = 796;
}  // namespace door

class MenuDoor : public MenuLayer {
public:
    ~MenuDoor() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // The halves as buttons pressing onTouch_B; the gears hidden.
    void initDoor();
    // Both halves slide out of sight over t seconds, the gears turning.
    void openDoor(float t);
    // The halves slide in from out of sight over t seconds.
    void closeDoor(float t);
    // A render texture of the old scene behind the doors (drawn upside down
    // as render textures come). Null does nothing.
    void initBack(eng::Texture2D* texture);
    // A tap on either half.
    virtual void onTouch_B(CRSprite*) {}

    int partTag(int i) const { return m_aParts[i]; }
    int backTag() const { return m_nBackTag; }

protected:
    int m_aParts[door::kParts] = {};
    int m_nBackTag = 0;
    bool m_bSheet = false;
};

class PopupDoorClose : public MenuLayer {
public:
    static constexpr int kTitleScene = 9;
    static constexpr float kCloseTime = 1.2f;

    ~PopupDoorClose() override;
    static PopupDoorClose* create(int sceneId);
    using MenuLayer::init;
    bool init(int sceneId) override;
    void onEnter() override;
    void closeDoor(float t);
    // The doors cannot be stopped.
    void onBackPressed() override {}
    int sceneId() const { return m_nSceneId; }
    int partTag(int i) const { return m_aParts[i]; }

private:
    void switchScene();
    // Called when the doors meet; nothing shows a light yet.
    void onLight() {}
    int m_nSceneId = 0;
    int m_aParts[door::kParts] = {};
    bool m_bSheet = false;
};

class TransitionOpenDoor : public eng::TransitionScene {
public:
    // Towards scene over t seconds; the outgoing door layer is the running
    // scene's child 0 when it is a MenuDoor. Without one the transition ends
    // after t by itself.
    static TransitionOpenDoor* create(float t, eng::Scene* scene);
    bool initWithDuration(float t, eng::Scene* scene) override;
    void onEnter() override;
    MenuDoor* doorLayer() const { return m_pDoor; }

protected:
    // The new scene below, so the opening doors stay in front of it.
    void sceneOrder() override { inSceneOnTop_ = false; }

private:
    MenuDoor* m_pDoor = nullptr;
};
