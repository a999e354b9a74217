#include <cinttypes>
#include <cmath>
#include <cstring>

#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "online/infinite_ranking.h"
#include "online/store_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scroll_view.h"
#include "play/host.h"
#include "play/popup_pause.h"

// The list rests on whole rows: the distance scrolled down from the list's
// top (the offset at which row 0 stands at the view's top edge) is cut to
// whole rows. Counted from the top, the first row can always be shown whole;
// the list's height (38 n - 2) is no multiple of a row. A blocked back key
// (a wait, the back key held, a closing popup) leaves the offset alone.
eng::Vec2 PopupPause::restOnRow(eng::Vec2 offset, float top) {
    if (MenuLayer::noBack()) return offset;
    const float down = offset.y - top;
    offset.y = top + float(kRowPitch) * std::trunc(down / float(kRowPitch));
    return offset;
}

std::string PopupPause::rankText(std::int32_t rank) {
    // In 64 bits: the smallest int a cloud reply may carry negates safely.
    const std::int64_t r = rank;
    if (r < 0) return strFormat("%" PRId64 "%%", -r);
    if (r > 0) return strFormat("%" PRId64, r);
    return "";
}

void PopupPause::initRaking() {
    if (m_nScrollTag) {
        removeChildByTag(m_nScrollTag);
        m_nScrollTag = 0;
    }
    const int n = StoreManager::In()->rankingCount();
    m_nRows = n;
    const float height = float(kRowPitch * n - 2);
    m_nScrollTag = addScrollView(401, eng::Vec2(-293, -228), eng::Vec2(294, 133), height, 0, kRowPitch);
    eng::ScrollView* view = getScrollView();
    if (view)
        view->setOffsetFilter([view](eng::Vec2 o) { return restOnRow(o, view->minContainerOffset().y); });
    CoreLayer* inner = getScrollViewLayer();
    if (!inner) return;
    for (int r = 0; r < n; ++r) {
        eng::Node* row = eng::Node::create();
        row->setPosition(eng::Vec2(293.5f, height - float(kRowPitch * r) - 20));
        row->setVisible(false);
        inner->addChild(row, 0, r);
    }
    inner->setScrollItem(this, &PopupPause::pushItem, &PopupPause::createItem, &PopupPause::destroyItem);
}

void PopupPause::pushItem(eng::Vec2) {}

void PopupPause::createItem(eng::Node* row, int r) {
    if (!row) return;
    row->removeAllChildren();
    row->setVisible(true);
    // Read through the range check: a cloud reply may have replaced the list
    // since the rows were laid out; a row past it stays empty.
    if (r >= 0 && r < m_nRows)
        if (const InfiniteRanking* entry = StoreManager::In()->rankingAt(r)) drawTopRankingInfo(row, entry);
}

void PopupPause::destroyItem(eng::Node* row) {
    if (!row) return;
    row->setVisible(false);
    row->removeAllChildren();
}

void PopupPause::drawTopRankingInfo(eng::Node* row, const InfiniteRanking* entry) {
    if (!row || !entry) return;
    addRankingRowLabel(rankText(entry->rank), fontFile("rank_font_s"), row, 5, eng::Vec2(-250, 0), false,
                       1.0f);
    std::int32_t code = 0;
    std::memcpy(&code, entry->country, sizeof code);
    eng::Sprite* flag = eng::Sprite::create(strFlagPng(code));
    if (!flag) flag = eng::Sprite::create(strFlagPng(0));
    if (flag) {
        flag->setPosition(eng::Vec2(-180, 0));
        flag->setScale(0.7f);
        row->addChild(flag, 1, kTagFlag);
    }
    eng::Label* name = eng::Label::createWithSystemFont(entry->name, fontBold(), calcFontSize(18));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(eng::Vec2(-130, 0));
    row->addChild(name, 1);
    addRankingRowLabel(intToComma(entry->score), fontFile("rank_font_l"), row, 9, eng::Vec2(275, 0), false,
                       0.6f);
}
