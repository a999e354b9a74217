#pragma once
// The first scene of the app: two logos, and hidden behind the second one the
// boot of the game's data (save files, the three arcade copies' images put
// into the engine's byte order, the online services), then the doors close
// onto the title.
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

class LogoLayer : public MenuLayer {
public:
    static constexpr int kLayerId = 1001;
    static constexpr int kTagBack = 1;
    static constexpr int kTitleScene = 9;

    // A scene holding a new logo layer under tag 0.
    static eng::Scene* scene();
    using MenuLayer::init;
    bool init() override;
    void update(float dt) override;
    // The boot step; t is not used.
    void onNext(float t);
    // Doubles the speed of the sequence.
    void onTouch_B(CRSprite* sprite);
    // The back key is ignored on the logo.
    void onBackPressed() override {}
    void createTableAndResource() {}

    int step() const { return m_nStep; }
    float speed() const { return m_fSpeed; }
    int firstLogo() const { return m_nFirst; }
    int secondLogo() const { return m_nSecond; }

    // Steps 1 to 3 of the boot: the save files and the tutorial migration.
    static void migrateTutorial();
    // The arcade images read, deciphered and put into the engine's byte order.
    // False, with a log line naming the file and the reason, when any is
    // missing, undecipherable, too short or reported by a byte-order pass.
    static bool loadArcadeImages();

private:
    int m_nStep = 0;
    bool m_bFilm = false;
    float m_fElapsed = 0;
    float m_fSpeed = 1;
    int m_nFirst = 0;
    int m_nSecond = 0;
    int m_nButtonTag = 0;
};
