#pragma once
// Service screens driven frame by frame through the frame drivers' hook: at
// the start of every driver call the hook keeps the texts still on screen
// (those the screen printed after the last frame), counts the frame, stops a
// screen that runs past the frame cap, and feeds the keys of the frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arcade/anmobj/anmobj.h"
#include "arcade/boot_state.h"
#include "arcade/game/frame_trace.h"
#include "arcade/iokey.h"
#include "arcade/key.h"
#include "arcade/service/menu.h"
#include "arcade/string/string.h"
#include "support/arcade_engine.h"

namespace service_test {

inline constexpr std::uint8_t kStart = 0x01, kB1 = 0x08, kB2 = 0x04, kLeft = 0x10, kRight = 0x20, kDown = 0x40,
                              kUp = 0x80;

// A text or number object as printed.
struct Text {
    int copy;
    std::string text;  // a number object: its value in decimal
    int x, y;
    std::uint8_t colour, palette;
    int group;  // hardware priority group
};
using Screen = std::vector<Text>;

// Keys of one frame.
struct Keys {
    std::uint8_t p1 = 0, p2 = 0;
};

class ServiceTest : public testing_support::ArcadeEngineTest {
  protected:
    struct FrameCap {};

    void SetUp() override {
        ArcadeEngineTest::SetUp();
        FrameTraceOn = false;
        ServiceReset();
        // Text objects of earlier tests are not to show here.
        AnmObjInit_2_();
        AnmObjInit();
        AnmObjInit_4_();
        MapVer = 3;
        IOInit();
        self_ = this;
        FrameDriverHook = &ServiceTest::hook;
    }
    void TearDown() override {
        FrameDriverHook = nullptr;
        self_ = nullptr;
        ServiceReset();
        AnmObjInit_2_();
        AnmObjInit();
        AnmObjInit_4_();
        ArcadeEngineTest::TearDown();
    }

    // A screen entered after the menu's set-up: earlier screens' last texts
    // are gone and frames count from the screen's first.
    void Enter(void (*setUp)()) {
        StringValueInawake_2_();
        StringValueInawake();
        StringValueInawake_4_();
        cap = 1000;
        setUp();
        frames = 0;
        screens.clear();
    }

    // Runs a screen; false when the frame cap stopped it.
    bool Run(void (*screen)()) {
        try {
            screen();
            return true;
        } catch (const FrameCap&) {
            return false;
        }
    }

    // Taps from frame `from` on: tap i is held in frame from + 2i and let go in the next.
    void Taps(std::vector<Keys> taps, int from = 1) {
        input = [taps = std::move(taps), from](int frame) {
            const int k = frame - from;
            if (k < 0 || k % 2 != 0 || k / 2 >= int(taps.size())) return Keys{};
            return taps[std::size_t(k / 2)];
        };
    }
    static std::vector<Keys> P1(std::initializer_list<std::uint8_t> keys) {
        std::vector<Keys> out;
        for (std::uint8_t k : keys) out.push_back({k, 0});
        return out;
    }

    // The texts on screen when frame n began (n counted from 1); the last
    // screen when n is 0.
    const Screen& ScreenAt(int n = 0) const {
        static const Screen kNone;
        if (n == 0) return screens.empty() ? kNone : screens.back();
        return n <= int(screens.size()) ? screens[std::size_t(n - 1)] : kNone;
    }
    static std::optional<Text> Find(const Screen& s, const std::string& text, int copy = 0) {
        for (const Text& t : s)
            if (t.text == text && (copy == 0 || t.copy == copy)) return t;
        return std::nullopt;
    }
    static std::optional<Text> At(const Screen& s, int x, int y) {
        for (const Text& t : s)
            if (t.x == x && t.y == y) return t;
        return std::nullopt;
    }
    // Texts of that screen outside the hardware priority group, as "text@group".
    static std::vector<std::string> OutsideGroup(const Screen& s, int group) {
        std::vector<std::string> out;
        for (const Text& t : s)
            if (t.group != group) out.push_back(t.text + "@" + std::to_string(t.group));
        return out;
    }
    bool EverShown(const std::string& text) const {
        for (const Screen& s : screens)
            if (Find(s, text)) return true;
        return false;
    }

    // The texts on screen now (a screen that returned leaves its last ones).
    static Screen Live() {
        Screen s;
        keep(2, AnmObjBuf_2_, BufBlank_2_, StrBlankPtr_2_, s);
        keep(3, AnmObjBuf, BufBlank, StrBlankPtr, s);
        keep(4, AnmObjBuf_4_, BufBlank_4_, StrBlankPtr_4_, s);
        return s;
    }

    std::function<Keys(int frame)> input;
    std::function<void(int frame)> onFrame;  // runs after the keys are fed
    std::uint8_t exKey = 0;
    int cap = 600;
    bool leaveStageSelect = true;
    int leaving = 0;
    int frames = 0;
    std::vector<Screen> screens;

  private:
    static int groupOf(const AnmObjRec& r) { return r.attribute & 3; }
    static int groupOf(const AnmObjRec3& r) { return r.group & 3; }
    template <class Rec>
    static void keep(int copy, Rec* buf, const std::uint16_t* blank, std::int16_t top, Screen& out) {
        for (int i = std::max(int(top) + 1, 0); i < kAnmObjs; ++i) {
            const Rec& r = buf[blank[i]];
            if (!r.data || (r.state != kAnmText && r.state != kAnmValue)) continue;
            std::string text;
            if (r.state == kAnmText) {
                text = reinterpret_cast<const char*>(r.data);
            } else {
                const int kind = (r.mode & 0x0F) - kValDecB;
                text = kind == 0   ? std::to_string(*reinterpret_cast<const std::int8_t*>(r.data))
                       : kind == 1 ? std::to_string(*reinterpret_cast<const std::int16_t*>(r.data))
                                   : std::to_string(*reinterpret_cast<const std::int32_t*>(r.data));
            }
            out.push_back({copy, text, r.x, r.y, r.alpha, std::uint8_t(r.palette), groupOf(r)});
        }
    }
    static void hook() {
        ServiceTest& t = *self_;
        t.screens.push_back(Live());
        if (++t.frames > t.cap) throw FrameCap{};
        Keys k = t.input ? t.input(t.frames) : Keys{};
        // A menu test that picks the developer menu's first row leaves the
        // stage select it opens: Up onto "Exit", then Button1.
        if (t.leaveStageSelect && Find(t.screens.back(), "- Stage Select -")) {
            static constexpr Keys kLeave[4] = {{kUp, 0}, {}, {kB1, 0}, {}};
            k = kLeave[t.leaving++ % 4];
        } else {
            t.leaving = 0;
        }
        IOKey[0] = k.p1;
        IOKey[1] = k.p2;
        ExKey = t.exKey;
        if (t.onFrame) t.onFrame(t.frames);
    }
    static inline ServiceTest* self_ = nullptr;
};

}  // namespace service_test
