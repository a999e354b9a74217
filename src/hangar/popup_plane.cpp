/*
 * Shows one plane's picture and gauges by its code, with a grid of buttons that swaps the popup
 * for another plane's. init just stores the code; the sheet and the widgets come after the enter
 * transition, and the destructor gives the sheet back. Choosing a plane closes this popup and
 * opens a new one under the same id instead of redrawing this one.
 */
#include "hangar/popup_plane.h"

#include "app/text/text_utils.h"
#include "hangar/deck_setup_common.h"
#include "hangar/deck_slots.h"
#include "hangar/plane_detail.h"
#include "save/step_data.h"

using namespace deck_setup;

namespace {

// The plane buttons: three rows of six under the box.
constexpr int kButtonsPerRow = 6;
constexpr float kButtonX = -250, kButtonY = -250, kButtonDx = 100, kButtonDy = -70;
const eng::Vec2 kRubyAt(180, 95);

}  // namespace

// Read unsigned: a byte beyond the table shows the stand-in picture, not a negative id.
bool PopupPlane::init() { return init(stepData[step_at::kHero]); }

bool PopupPlane::init(int code) {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    m_nCode = code;
    return true;
}

PopupPlane::~PopupPlane() {
    // The id stays -1 until the build, so a popup destroyed before its transition ended releases
    // nothing.
    if (m_nSheetId >= 0) releasePlaneDetail(m_nSheetId);
}

void PopupPlane::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    m_nSheetId = planeDetailSheetId(m_nCode);
    addPlaneDetailBox(this, m_nSheetId, crButton(&PopupPlane::onClose));
    // Button i stands in column i % 6 and row i / 6: i = 8 gives column 2, row 1, so x = -250 +
    // 200 = -50 and y = -250 - 70 = -320.
    for (int i = 0; i < kPlaneRows; ++i)
        m_aPlaneTags[std::size_t(i)] =
            addButtonCenter(strKind("plane_btn_plane00", planeData[std::size_t(i)].id), kZ,
                            nullptr, crButton(&PopupPlane::onPlane_B), false, {},
                            eng::Vec2(kButtonX + kButtonDx * float(i % kButtonsPerRow),
                                      kButtonY + kButtonDy * float(i / kButtonsPerRow)));
    m_nRubyTag = addButtonCenter("plane_btn_ruby", kZ, nullptr, crButton(&PopupPlane::onRuby_B), false, {}, kRubyAt);
    const PlaneDetailTags tags = addPlaneDetailPicture(this);
    m_nAttackTag = tags.attack;
    m_nSpeedTag = tags.speed;
    m_nStyleTag = tags.style;
    openDeckPopup(this, true);
}

void PopupPlane::onPlane_B(CRSprite* sprite) {
    if (noInit() || !sprite || !sprite->getParent()) return;
    // The stored tags are those of the holders, while the callback gets the sprite inside one, so
    // the match is made on the parent's tag.
    const int holder = sprite->getParent()->getTag();
    for (int i = 0; i < kPlaneRows; ++i) {
        if (m_aPlaneTags[std::size_t(i)] != holder) continue;
        // The reference keeps this popup alive to the end of the function, whatever closeDeckPopup
        // lets go.
        eng::RefPtr<PopupPlane> self(this);
        closeDeckPopup(this);
        addPopup(eng::createAutoreleased<PopupPlane>(int(planeData[std::size_t(i)].id)), kId);
        return;
    }
}

void PopupPlane::onRuby_B(CRSprite*) {}

void PopupPlane::onClose(CRSprite*) {
    if (noInit()) return;
    closeDeckPopup(this);
}
