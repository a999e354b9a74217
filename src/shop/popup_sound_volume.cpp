/*
 * Lets the player switch music and effects on or off and set a volume for each. The controls are
 * built from optionInfo, and each handler writes the new value back there, saves it and, where
 * needed, passes it to the sound functions. The switches and the volumes are separate values, so
 * turning music off keeps its volume.
 */
#include "shop/popup_sound_volume.h"

#include "app/core/plist_registry.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/small_popup.h"

namespace {
constexpr int kSliderZ = 410;
const eng::Vec2 kMusicSlider(365, 442), kSoundSlider(365, 582);
}  // namespace

PopupSoundVolume::~PopupSoundVolume() {
    if (m_bSheet) unloadPList(shop::kPopupSheet);
}

// The sheet is loaded here and the controls are built on entry, hence two flags: m_bSheet tells
// the destructor what to unload, m_bBuilt prevents a second build.
bool PopupSoundVolume::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    loadPList(shop::kPopupSheet);
    m_bSheet = true;
    return true;
}

void PopupSoundVolume::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;  // built once
    m_bBuilt = true;
    scalePopup();
    initSoundVolume();
    Popping(4, true);
    addFilm(0, 124, 1);
}

void PopupSoundVolume::initSoundVolume() {
    addButtonWhole(nullptr, crButton(&MenuLayer::onClose_P));
    shop::addBoxFrame(this, "popup_box_s");
    CRSprite::m_scaleBigger = 1.05f;
    // The picture's name is made from the switch value, 0 or 1, and onMusic_B builds the same name
    // when it swaps the picture.
    m_nMusic = addButtonCenter(strKind("+/option_btn_bgm_0", optionInfo.music), shop::kButtonZ, nullptr,
                               crButton(&PopupSoundVolume::onMusic_B));
    m_nSound = addButtonCenter(strKind("+/option_btn_sound_0", optionInfo.sound), shop::kButtonZ, nullptr,
                               crButton(&PopupSoundVolume::onSound_B));
    // These pointers own nothing: the sliders live as children of nodes in this popup.
    m_apSlider[kMusic] = addSlider(kMusic, kMusicSlider, optionInfo.musicVolume);
    m_apSlider[kEffects] = addSlider(kEffects, kSoundSlider, optionInfo.soundVolume);
}

eng::Slider* PopupSoundVolume::addSlider(Which which, eng::Vec2 pos, int percent) {
    const int node = addNodeCenter(kSliderZ, pos);
    auto* slider = eng::Slider::create();
    using Res = eng::Slider::TextureResType;
    slider->loadBarTexture("+/option_bar", Res::PLIST);
    slider->loadSlidBallTextures("+/option_btn_control", "+/option_btn_control", "", Res::PLIST);
    slider->loadProgressBarTexture("+/option_bar_track", Res::PLIST);
    // Set before the listener is attached, so showing the stored volume cannot trigger a save.
    slider->setPercent(percent);
    // Captures the slider's kind and not the popup, which is why the handler is static. The event
    // type is ignored, so every event is handled alike.
    slider->addEventListener([which](eng::Ref* sender, eng::Slider::EventType) {
        onSliderEvent(which, static_cast<eng::Slider*>(sender)->getPercent());
    });
    getChildByTag(node)->addChild(slider);
    return slider;
}

void PopupSoundVolume::onSliderEvent(Which which, int percent) {
    if (which == kMusic) {
        // The stored type holds at most 127, enough for a percent of 0 to 100.
        optionInfo.musicVolume = std::int8_t(percent);
        MusicSetVolume(percent);
    } else {
        optionInfo.soundVolume = std::int8_t(percent);
        EffectSetVolume(percent);
    }
    SaveManager::In()->saveOptionInfo(1);
}

void PopupSoundVolume::onMusic_B(CRSprite*) {
    // Any value other than 0 counts as on and becomes 0; 0 becomes 1.
    optionInfo.music = optionInfo.music ? 0 : 1;
    SaveManager::In()->saveOptionInfo(1);
    changeSprite(m_nMusic, strKind("+/option_btn_bgm_0", optionInfo.music));
    if (!optionInfo.music) {
        MusicStopNew();
    } else {
        // Switching on sets the music up again before the title music is started.
        MusicInit();
        MusicTitle();
    }
}

// Changes the stored switch and its picture. Unlike the music switch, it makes no sound call.
void PopupSoundVolume::onSound_B(CRSprite*) {
    optionInfo.sound = optionInfo.sound ? 0 : 1;
    SaveManager::In()->saveOptionInfo(1);
    changeSprite(m_nSound, strKind("+/option_btn_sound_0", optionInfo.sound));
}
