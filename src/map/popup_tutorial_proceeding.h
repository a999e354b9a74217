#pragma once
// The tutorial prompt (31900): the first offer of the course, or the offer to
// resume an unfinished one. So far its id and its opening, logged.
#include "ui/menu_layer.h"

class PopupTutorialProceeding : public MenuLayer {
public:
    static constexpr int kId = 31900;
    using MenuLayer::init;
    // firstOffer: the course has not been started yet.
    bool init(bool firstOffer);
};
