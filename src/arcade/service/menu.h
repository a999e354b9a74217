#pragma once
// The arcade service mode of the three copies: a text menu on the arcade
// screen from which an operator runs the tests, edits the settings and, after
// a developer code, reaches the developer menu. This is the frame every
// service screen shares: the set-up, the two menus and their tables, the
// cursor, and the rule that turns held keys into single presses.
//
// The mode owns the frame loop while it runs (SystemMode 2): every loop runs
// the copy's own frame driver once a frame, then, in copies 3 and 4, the
// new-press rule (NoRepKey). Texts last one frame and are printed anew each
// frame. Nothing in the app enters the mode; its entry operations return to
// their caller when the operator leaves.
#include <cstdint>

// Menu modes of copies 3 and 4.
inline constexpr std::int16_t kMenuOperator = 512;
inline constexpr std::int16_t kMenuDeveloper = 256;
extern std::int16_t MenuMode;
extern std::int16_t MenuMode_4_;

inline constexpr int kMenuRowsOperator = 6;   // copies 3 and 4, "Exit (Reset)" last
inline constexpr int kMenuRowsDeveloper = 11;
inline constexpr int kMenuRowMaintenance = 9;  // where a developer code leaves the cursor
inline constexpr int kMenuRowsOperator_2_ = 5;
inline constexpr int kMenuRowsDeveloper_2_ = 8;

// A screen of the menus: runs its own frame loop and returns.
using ServiceScreen = void (*)();
// Rows 0..4 of the operator menu and 0..9 of the developer menu (the last row
// of each leaves). An empty entry (copy 4's "Obj Test") only fades.
extern const ServiceScreen MainProcessOut[kMenuRowsOperator - 1];
extern const ServiceScreen MainProcessIn[kMenuRowsDeveloper - 1];
extern const ServiceScreen MainProcessOut_4_[kMenuRowsOperator - 1];
extern const ServiceScreen MainProcessIn_4_[kMenuRowsDeveloper - 1];

// The cursor's still picture: one 16 x 16 part of code 10, in the objects'
// part format as the machine holds it.
extern const std::uint32_t Cursor[3];
extern const std::uint32_t Cursor_2_[3];
extern const std::uint32_t Cursor_4_[3];
extern std::int16_t CursorObjNo;
extern std::int16_t CursorObjNo_2_;
extern std::int16_t CursorObjNo_4_;
inline constexpr std::int16_t kCursorX = 50;
inline constexpr std::int16_t kCursorY = 260;

// The copy's test data table in its data image; null when the image has none.
extern const std::uint8_t* TestData;
extern const std::uint8_t* TestData_2_;
extern const std::uint8_t* TestData_4_;

// New presses of copies 3 and 4: the keys held last frame and those pressed
// anew this frame, per player.
extern std::uint8_t NoRepOld1, NoRepOld2, NoRepNew1, NoRepNew2;
extern std::uint8_t NoRepOld1_4_, NoRepOld2_4_, NoRepNew1_4_, NoRepNew2_4_;

// Copies 3 and 4 run until "Exit (Reset)"; copy 2's menu is one pass that
// keeps no row between calls.
void TestLoop();
void TestLoop_4_();
void TestLoop_2_();

// The copy's service screen from scratch: display, registers, resets, system
// mode 2, palettes, the cursor (hidden, then shown), the back colours.
void TestLoopInit();
void TestLoopInit_2_();
void TestLoopInit_4_();

// The service background in the per-line back-colour table: lines n and
// 223 - n get step n of a blue ramp, in each copy's own entry form.
void MakeBlueBG();
void MakeBlueBG_2_();
void MakeBlueBG_4_();

// New presses from Key: new = held now and not last frame; then last = now.
void NoRepKey();
void NoRepKey_4_();
// The same rule for the bits of mask of one player, fed with his new-press byte.
void Key1Check(std::uint8_t mask);
void Key2Check(std::uint8_t mask);
void Key1Check_4_(std::uint8_t mask);
void Key2Check_4_(std::uint8_t mask);

// Every value above back to its start, the maintenance codes forgotten (tests).
void ServiceReset();
