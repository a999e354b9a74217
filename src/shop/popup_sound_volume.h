#pragma once
// The sound settings (layer id 10105): the music and effect switches and a
// volume slider for each. Every change takes effect and is saved at once.
#include "platform/engine/ref.h"
#include "platform/engine/widgets.h"
#include "ui/menu_layer.h"

class PopupSoundVolume : public MenuLayer {
  public:
    static constexpr int kLayerId = 10105;
    enum Which { kMusic = 0, kEffects = 1 };

    static PopupSoundVolume* create() { return eng::createAutoreleased<PopupSoundVolume>(); }
    ~PopupSoundVolume() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void initSoundVolume();
    void onMusic_B(CRSprite*);
    void onSound_B(CRSprite*);
    // What every slider event does: the percent stored, applied and saved.
    static void onSliderEvent(Which which, int percent);

    int musicTag() const { return m_nMusic; }
    int soundTag() const { return m_nSound; }
    eng::Slider* slider(Which which) const { return m_apSlider[which]; }

  private:
    eng::Slider* addSlider(Which which, eng::Vec2 pos, int percent);
    bool m_bSheet = false;
    bool m_bBuilt = false;
    int m_nMusic = 0, m_nSound = 0;
    eng::Slider* m_apSlider[2] = {};
};
