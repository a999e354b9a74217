// The maintenance code screens of copies 3 and 4: a dial of five digits; a
// code that matches starts its action, any other shows an error and the dial
// starts again.
#include "app/core/random.h"
#include "arcade/boot_state.h"
#include "arcade/bookkeeping_4.h"
#include "arcade/service/game_setting.h"
#include "arcade/service/maint_codes.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"

using namespace service_detail;

namespace {

constexpr int kErrorFrames = 120;
constexpr std::uint8_t kWarningPalette = 8;
constexpr int kDigitX = 87;
constexpr int kDigitStep = 10;

// What a code does: its message (none for the developer code) shown from its
// first frame, an effect on one frame, the frame it ends on at the latest,
// and up to two frames on which Button1 does not end it.
struct MaintAction {
    const char* message;
    // Frames count from 1 because the loop increments before it compares, so a 0 here or in
    // refused matches no frame.
    int effectFrame;
    void (*effect)();
    int lastFrame;
    int refused[2];
    bool developer;
};

void eraseSettings() {
    InitGameSetting();
}
// The defaults go into the stored record first and the write comes last, so it is the defaults
// that get their checksum and are written.
void initializeAll_4_() {
    InitGameSetting_4_();
    E2_InitAllJikiData_4_();
    E2_InitAllGlobalData_4_();
    E2_InitAllDeathData_4_();
    WriteGameSetting_4_();
}
// The three values are set before the write call, so the global data is written with them already
// in place.
void flag_4_(std::uint16_t days, std::uint16_t flag) {
    DayCounter_4_ = days;
    HiddenCharFlg_4_ = flag;
    IncDayCounter_4_ = 1;
    E2_WriteAllGlobalData_4_();
}
// The reset runs before IncDayCounter_4_ is set, so it cannot undo the 1.
void cancelFlag_4_() {
    E2_InitAllGlobalData_4_();
    IncDayCounter_4_ = 1;
    E2_WriteAllGlobalData_4_();
}
void flag1_4_() {
    flag_4_(7, 1);
}
void flag2_4_() {
    flag_4_(30, 2);
}

// Copy 3's actions by number; its codes map to them through kCodeAction.
const MaintAction kActions[] = {
    {"All data erased.", 2, eraseSettings, 150, {2, 0}, false},
    {"Secret all disabled.", 0, nullptr, 180, {1, 3}, false},
    {"Secret random enabled.", 0, nullptr, 180, {1, 3}, false},
    {"Secret command enabled.", 0, nullptr, 180, {1, 3}, false},
    {nullptr, 0, nullptr, 1, {0, 0}, true},
    {"Best score erased.", 0, nullptr, 180, {3, 0}, false},
};
// Indexed by the code's 0-based number: maint3Code1 starts action 5, maint3Code2 action 0, and
// maint3Code6 action 4, the developer one. A new code needs an entry here as well as a row in
// kActions.
constexpr int kCodeAction[kMaintCodes] = {5, 0, 1, 2, 3, 4};

// Copy 4's, in code order.
const MaintAction kActions_4_[kMaintCodes_4_] = {
    {"All data initialized.", 2, initializeAll_4_, 150, {0, 0}, false},
    {"AINE Flag canceled", 3, cancelFlag_4_, 180, {1, 3}, false},
    {"Sit an AINE Flag1", 3, flag1_4_, 180, {1, 3}, false},
    {"Sit an AINE Flag2", 3, flag2_4_, 180, {1, 3}, false},
    {nullptr, 0, nullptr, 1, {0, 0}, true},
};

// The dial's digits, shown live.
std::int16_t g_digits[kMaintDigits];

template <int C>
const MaintAction* actionOf(int code) {
    // Null stands for no match, and the caller turns it into the error display. Other codes come
    // from MaintCodeMatch and so lie below the table's count.
    if (code < 0) return nullptr;
    if constexpr (C == 3) return &kActions[kCodeAction[code]];
    if constexpr (C == 4) return &kActions_4_[code];
}

template <int C>
void page(int place) {
    PrintCentred<C>(C == 3 ? "- Maintenance Code - " : "- Maintenance_4_ Code - ", 285, kColourSelected);
    PrintCentred<C>("Exit = Start", 62, kColourHelp);
    PrintCentred<C>("Decision = Button1", 48, kColourHelp);
    PrintCentred<C>("Value = Up or Down", 34, kColourHelp);
    PrintCentred<C>("Place = Left or Right", 20, kColourHelp);
    for (int i = 0; i < kMaintDigits; ++i) {
        const std::int16_t x = std::int16_t(kDigitX + kDigitStep * i);
        if constexpr (C == 3) Colour<3>(ValuePrintDecW(&g_digits[i], x, 200, 0), kColourSelected);
        if constexpr (C == 4) Colour<4>(ValuePrintDecW_4_(&g_digits[i], x, 200, 0), kColourSelected);
    }
    Print<C>("_", kDigitX + kDigitStep * place, 196, kColourSelected);
}

template <int C>
void maintenance() {
    // The codes have to be in place before the first compare; on later visits this returns at
    // once.
    MaintCodesLoad();
    WaitFade<C>();
    Fade<C>(kFadeInBlack, 4, 0, C == 3 ? 0x8006 : 6);
    CursorShown<C>(false);
    Driver<C>();
    // The digits outlive the screen, so each visit sets them back to 00000.
    for (std::int16_t& d : g_digits) d = 0;
    int place = 0;
    const MaintAction* action = nullptr;
    bool erring = false;
    int frame = 0;  // frames of the action's message or of the error shown
    for (;;) {
        AfterFrame<C>();
        page<C>(place);
        // Taken before the keys are handled, so the frame on which Button1 is pressed still counts
        // as dialling, and the action or error has its first frame on the next pass.
        const bool dialling = !action && !erring;
        bool ends = false;
        if (dialling) {
            // Copy 4 looks at Start before the other keys and leaves without the Driver call; copy
            // 3 looks at Start and Left only after it.
            if (C == 4 && AnyOf<C>(kKeyStart)) return;
            std::int16_t& d = g_digits[place];
            // Digits and place wrap round: Up on 9 gives 0, Down on 0 gives 9, Right on place 4
            // gives 0. The page was printed above, so a change shows on the next pass.
            if (AnyOf<C>(kKeyUp)) d = std::int16_t(d == 9 ? 0 : d + 1);
            if (AnyOf<C>(kKeyDown)) d = std::int16_t(d == 0 ? 9 : d - 1);
            if (AnyOf<C>(kKeyRight)) place = place == kMaintDigits - 1 ? 0 : place + 1;
            if (C == 4 && AnyOf<C>(kKeyLeft)) place = place == 0 ? kMaintDigits - 1 : place - 1;
            if (AnyOf<C>(kKeyButton1)) {
                const int code = C == 3 ? MaintCodeMatch(MaintCode, kMaintCodes, g_digits)
                                        : MaintCodeMatch(MaintCode_4_, kMaintCodes_4_, g_digits);
                action = actionOf<C>(code);
                erring = !action;
                frame = 0;
            }
        } else if (action) {
            ++frame;
            if (action->developer) {
                // The menu loop reads the mode when this screen returns and then changes to the
                // developer list. This action's last frame is 1, so the screen ends on the same
                // pass.
                if constexpr (C == 3) MenuMode = kMenuDeveloper;
                if constexpr (C == 4) MenuMode_4_ = kMenuDeveloper;
            }
            // The effect runs before the end test, once at most, since frame passes each number
            // once. With effect frame 2 and last frame 150, it runs on the second frame and the
            // message may stay for 148 more.
            if (frame == action->effectFrame && action->effect) action->effect();
            if (action->message) PrintCentred<C>(action->message, 120, kColourSelected);
            const bool refused = frame == action->refused[0] || frame == action->refused[1];
            ends = frame >= action->lastFrame || (AnyOf<C>(kKeyButton1) && !refused);
        } else {
            ++frame;
            PaletteOverride<C>(PrintCentred<C>(C == 3 ? "Code Error" : "Err Code!!", 120, kColourSelected),
                               kWarningPalette);
        }
        Driver<C>();
        if (ends) return;
        // After 120 frames of error the dial is live again. Copy 3 starts from zeros, while copy 4
        // keeps the refused digits for correction.
        if (erring && frame >= kErrorFrames) {
            erring = false;
            if constexpr (C == 3)
                for (std::int16_t& d : g_digits) d = 0;
            // Two draws are made and only the second sets the place, 0 to 4 being the valid range;
            // removing the first would change how many numbers this screen takes from the
            // generator.
            Random(kMaintDigits);
            place = int(Random(kMaintDigits));
        }
        // A Button1 press on this pass has set action or erring, so it takes precedence over Start
        // and Left.
        if (C == 3 && dialling && !action && !erring) {
            if (AnyOf<C>(kKeyStart)) return;
            if (AnyOf<C>(kKeyLeft)) place = place == 0 ? kMaintDigits - 1 : place - 1;
        }
    }
}

}  // namespace

void Maintenance() {
    maintenance<3>();
}
void Maintenance_4_() {
    maintenance<4>();
}
