// The mailbox holding 200 mails, scrolled by one row a frame: each frame one
// row leaves the view (destroyItem) and one comes into it (createItem), then
// the frame's actions and drawing run. Target: at most 0.5 ms a frame (3 % of
// a 60 Hz frame) on the CI machine, judged on a full run (time_target.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/keys.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/rules/mail.h"
#include "app/texts/texts.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scroll_view.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "shop/popup_mail.h"

#include "time_target.h"

namespace {

constexpr int kMails = 200;
// Distance scrolled per frame, 12 more than the 117 height given to the row's box frame below.
constexpr int kPitch = 129;
constexpr double kTargetMs = 0.5;

void frame(const std::string& name, float w, float h) {
    eng::Texture2D* sheet = eng::TextureCache::getInstance()->getTextureForKey("mail_sheet.png");
    if (!sheet) {
        sheet = eng::Texture2D::create("mail_sheet.png", 2048, 2048);
        eng::TextureCache::getInstance()->addTexture("mail_sheet.png", sheet);
    }
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(sheet, eng::Rect(0, 0, w, h), false, eng::Vec2::ZERO, eng::Size(w, h)), name);
}

struct Mailbox {
    PopupMail* popup = nullptr;
    eng::ScrollView* view = nullptr;
    float top = 0, bottom = 0;
    int direction = 1;

    Mailbox() {
        eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithRect("bench", eng::Rect(0, 0, 768, 1024)));
        CZEMGrp::AppOn();
        GameManager::reset();
        buildAllKeys();
        platform::Files::instance().registerAsset(kPriceTableAsset, priceTableAsset(PriceValues{}));
        InitUserInfo();
        InitTextData();
        // Set after InitUserInfo, so that call cannot overwrite these entries.
        for (int n = 0; n < 20; ++n) userInfo[23 + n] = 1;  // the tutorial behind the player
        userInfo[43] = 1;
        for (const char* name : {"menubox", "ui_btn_home", "mail_btn_all", "+/en/mail_txt_receive_all", "en/mail_txt_title",
                                 "+/mail_item_10", "+/mail_box_cnt", "+/mail_btn_receive", "+/en/mail_txt_receive",
                                 "+/mail_icon_new"})
            frame(name, 80, 60);
        frame("mail_lst_box", 560, 117);
        for (int i = 0; i < kMails; ++i) hMailInsert(0, 10, 1 + i, 76, 1000 + i, "sender", 0);
        // The mails inserted above carry 1000 to 1199 in their sixth argument, so 1100 falls in
        // the middle and the list has mails on both sides of it.
        optionInfo.mailLast = 1000 + kMails / 2;

        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        platform::FrameLoop::instance().step(1);
        popup = eng::createAutoreleased<PopupMail>();
        scene->addChild(popup, PopupMail::kLayerId, PopupMail::kLayerId);
        // The popup gets sixty frames to run before its view and scroll limits are read. The
        // limits are read only once, so the number of mails must not change afterwards.
        platform::FrameLoop::instance().step(60);
        view = popup->getScrollView();
        top = view->minContainerOffset().y;
        bottom = view->maxContainerOffset().y;
        platform::clearLog();
    }

    // One row on, turning at either end of the list.
    void scrollFrame() {
        eng::Vec2 o = view->getContentOffset();
        o.y += float(direction * kPitch);
        if (o.y > bottom || o.y < top) {
            direction = -direction;
            // Twice the pitch: once to undo the step just added and once to move a row the other
            // way. With bottom at 0 and the offset at 0, a step gives 129, which is too far, and
            // subtracting 258 leaves -129. This needs a scroll range of at least one row.
            o.y += float(2 * direction * kPitch);
        }
        // Without animation the whole row's move is in place before the frame below runs.
        view->setContentOffset(o, false);
        platform::FrameLoop::instance().step(1);
    }
};

// Built on the first call and kept for the whole program. The library may call the benchmark
// several times with different iteration counts, and each call goes on from the scroll position
// the last one left.
Mailbox& theMailbox() {
    static Mailbox m;
    return m;
}

void BM_MailScrollFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Mailbox& m = theMailbox();
    Clock::duration spent{};
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        m.scrollFrame();
        spent += Clock::now() - t0;
        ++frames;
    }
    // The mean over all frames, so 1000 frames in 300 ms give 0.3. With no frames the divisor
    // becomes 1, which avoids dividing by zero.
    const double ms = std::chrono::duration<double, std::milli>(spent).count() / double(frames ? frames : 1);
    TimeTarget(state, Target(state, "ms_per_frame", ms, Bound::AtMost, kTargetMs), "a scrolled frame takes more than 0.5 ms");
    platform::clearLog();
}

}  // namespace

BENCHMARK(BM_MailScrollFrame);
