/*
 * Reveals five operators in turn on timers, then lets portrait buttons switch between the finished
 * card layers. init keeps the operators and loads the sheets; once the transition ends,
 * initCardBtn builds the hidden frames, buttons and selection marks, and initAnim starts the
 * timers that call makeCard and setCardBtn. onSkip_B replaces whatever the timers have reached
 * with five finished layers. The skip button's visibility doubles as the running state: onSkip_B
 * acts only while it shows, onSelCard_B only once it is hidden.
 */
#include "hangar/popup_new_card5.h"

#include "app/core/plist_registry.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "hangar/popup_new_card.h"

int PopupNewCard5::s_nAniCount = 0;

namespace {

const char* const kSheetCard = "ihd/18_card";
const char* const kSheetFace = "ihd/91_oper_face";
constexpr int kSoundReveal = 799;
constexpr int kCloseZ = 499, kSkipZ = 501, kFrameZ = 511, kCardButtonZ = 512, kSelZ = 513, kFilmZ = 1;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr float kSpacing = 117;

}  // namespace

PopupNewCard5::~PopupNewCard5() {
    unloadPList(kSheetCard);
    unloadPList(kSheetFace);
    MusicResumeNew();
}

bool PopupNewCard5::init(OperatorInfo* const* five, bool sBox) {
    if (!five || !MenuLayer::init(kId, true)) return false;
    // initCardBtn dereferences all five without a check, so a null entry has to be refused here.
    for (int i = 0; i < kCards; ++i)
        if (!five[i]) return false;
    initOn();
    MusicPauseNew();
    loadPList(kSheetCard);
    loadPList(kSheetFace);
    m_bSBox = sBox;
    for (int i = 0; i < kCards; ++i) m_apOperator[std::size_t(i)] = five[i];
    m_apLayer.fill(nullptr);
    return true;
}

void PopupNewCard5::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    addFilm(0, kFilmOpacity, kFilmZ);
    initCardBtn();
    initAnim();
    initOff();
}

void PopupNewCard5::initCardBtn() {
    // The tap rectangle runs from -4000 to 4000 on both axes, so a tap nearly anywhere closes the
    // popup. It stays disabled until the reveal has ended or been skipped.
    m_nCloseTag = addButtonCenter("card_btn_close", kCloseZ, crButton(&MenuLayer::onClose_B),
                                  crButton(&MenuLayer::onClose_P), false, eng::Rect(-4000, -4000, 8000, 8000));
    changeEmpty(m_nCloseTag);
    changeEnable(m_nCloseTag, false);
    m_nSkipTag = addButtonTopRight("card_btn_skip", kSkipZ, nullptr, crButton(&PopupNewCard5::onSkip_B));
    changeEffectSoundNum(m_nSkipTag, 0);
    // Only the first tag of each group is kept and the others are reached as base + i. Frames,
    // buttons and selection marks therefore need a loop each: another tagged item added inside one
    // would shift the tags after it.
    for (int i = 0; i < kCards; ++i) {
        const int frame = addSpriteCenter("card_frame_bg", kFrameZ, {kSpacing * float(i), 0});
        if (i == 0) m_nFrameTag = frame;
        changeVisible(frame, false);
        eng::Node* holder = getChildByTag(frame);
        const OperatorInfo& card = *m_apOperator[std::size_t(i)];
        if (auto* face = eng::Sprite::createWithSpriteFrameName(strKind("oper_face00", hOperatorFaceForInfo(card))))
            holder->addChild(face, 1);
        // An id without a data row falls back to badge 0.
        const OperatorData* row = fOperatorInfoToData(card.id);
        if (auto* badge = eng::Sprite::createWithSpriteFrameName(strKind("oper_face_grade0", row ? row->grade : 0)))
            holder->addChild(badge, 6);
    }
    for (int i = 1; i <= kCards; ++i) {
        const int button = addButtonCenter(strKind("card_frame_1", i), kCardButtonZ, nullptr,
                                           crButton(&PopupNewCard5::onSelCard_B), true, {},
                                           {kSpacing * float(i - 1), 0});
        if (i == 1) m_nCardBtnTag = button;
        changeVisible(button, false);
        changeEnable(button, false);
    }
    for (int i = 0; i < kCards; ++i) {
        const int sel = addSpriteCenter("card_frame_sel", kSelZ, {kSpacing * float(i), 0});
        if (i == 0) m_nSelTag = sel;
        changeVisible(sel, false);
    }
}

void PopupNewCard5::makeCard(int i, bool animate) {
    auto* layer = eng::createAutoreleased<PopupNewCardsubLayer>(m_apOperator[std::size_t(i)], animate, m_bSBox);
    // The child list owns the layer; this slot is a plain pointer and must be cleared whenever the
    // layer is removed.
    m_apLayer[std::size_t(i)] = layer;
    if (layer) addChild(layer, kLayerZ, kFirstLayerTag + i);
}

void PopupNewCard5::initAnim() {
    for (int i = 0; i < kCards; ++i) {
        const float at = kCardEvery * float(i);
        if (i == 0) {
            EffectPlayNew(kSoundReveal, false);
            makeCard(0, true);
        } else {
            scheduleOnce(
                [this, i](float) {
                    EffectStopNew();
                    EffectPlayNew(kSoundReveal, false);
                    makeCard(i, true);
                },
                at, strFormat("_new_card_make_%d_", i));
        }
        // Card i is made at 4.5 * i seconds and its portrait follows 2.55 later: card 4 comes at
        // 18 and its portrait at 20.55, which also ends skipping.
        scheduleOnce(
            [this, i](float) {
                setCardBtn(i);
                if (i == kCards - 1) changeVisible(m_nSkipTag, false);
            },
            at + kButtonAfter, strFormat("_new_card_setBtn_%d_", i));
    }
    // 22.5 seconds is five card intervals, so closing by tap opens one full interval after the
    // last card starts.
    scheduleOnce(
        [this](float) {
            changeEnable(m_nCloseTag, true);
            changeVisible(m_nSkipTag, false);
        },
        kSkipUntil, "_skipVisible_");
}

void PopupNewCard5::onSkip_B(CRSprite*) {
    if (!isVisibled(m_nSkipTag)) return;
    EffectStopNew();
    changeVisible(m_nSkipTag, false);
    unschedule("_skipVisible_");
    changeEnable(m_nCloseTag, true);
    s_nAniCount = 0;
    for (int i = 0; i < kCards; ++i) {
        // The reference clears the array slot itself. A made card is swapped for a still one; for
        // a card not yet made its two timers are cancelled, or the make timer would add a second
        // layer.
        if (PopupNewCardsubLayer*& layer = m_apLayer[std::size_t(i)]) {
            layer->removeFromParent();
            layer = nullptr;
        } else {
            unschedule(strFormat("_new_card_make_%d_", i));
            unschedule(strFormat("_new_card_setBtn_%d_", i));
        }
        makeCard(i, false);
        setCardBtn(i);
    }
}

void PopupNewCard5::onSelCard_B(CRSprite* sprite) {
    // The button's offset from the first card button is the card index; a value outside 0 to 4 is
    // ignored.
    const int j = pushButton(m_nCardBtnTag, sprite);
    if (isVisibled(m_nSkipTag) || j < 0 || j >= kCards) return;
    for (int i = 0; i < kCards; ++i) {
        changeVisible(m_nSelTag + i, false);
        if (PopupNewCardsubLayer* layer = m_apLayer[std::size_t(i)]) layer->setVisible(false);
    }
    changeVisible(m_nSelTag + j, true);
    if (PopupNewCardsubLayer* layer = m_apLayer[std::size_t(j)]) layer->setVisible(true);
}

void PopupNewCard5::setCardBtn(int i) {
    changeVisible(m_nFrameTag + i, true);
    changeVisible(m_nCardBtnTag + i, true);
}

// The portrait buttons start disabled and setCardBtn only shows them; this is where they begin to
// take taps.
void PopupNewCard5::changeVisibleSelFrame(int i, bool shown) {
    for (int k = 0; k < kCards; ++k) {
        changeVisible(m_nSelTag + k, false);
        changeEnable(m_nCardBtnTag + k, true);
    }
    changeVisible(m_nSelTag + i, shown);
}

void PopupNewCard5::onBackPressed() {
    // Closing may drop the last reference, so this one keeps the object alive through both calls.
    eng::RefPtr<PopupNewCard5> self(this);
    onClose_B(nullptr);
    onClose_P(nullptr);
}
