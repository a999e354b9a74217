#include "shop/small_popup.h"

#include "app/texts/texts.h"

namespace shop {

namespace {
constexpr float kFillInset = 10;
constexpr int kFillZ = 100;
const eng::Rect kBoxAdjust(-25, -25, 50, 50);
}  // namespace

int addBoxFrame(CoreLayer* layer, const std::string& frame, int z) {
    CRSprite::m_scaleBigger = 1;
    const int box = layer->addButtonCenter(frame, z, nullptr, nullptr, false, kBoxAdjust);
    layer->addFill(box, kFillInset, kFillZ);
    return box;
}

const char* messageText(int n) {
    if (!MessageText || n < 0 || n >= kMessageTexts || !MessageText[n]) return "";
    return MessageText[n];
}

void popIn(MenuLayer* layer) {
    layer->Popping(4, true);
    layer->addFilm(0.24f, 124, 1);
}

}  // namespace shop
