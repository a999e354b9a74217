#pragma once
// The developer menu's viewers of copy 3. The object viewer ("Obj Test"): any picture of
// the copy's object data, one at a time, with a palette set, a position and a
// mesh. It is a set-up (BitmapDump_1) and a per-frame step (BitmapDump_2)
// reached through the state function BitmapDumpFunc (screens.h): the menu
// entry BitmapDump installs the set-up when the function is empty and runs
// it, then repeats it while the break flag is set (until 1P holds Start).
// The function stays installed, so a later visit continues with the step.
//
// Object data: 12-byte entries; a picture is a run of entries, each holding
// the run's count in bits 10..15 of its word at byte 2. Walks stay inside
// the data image, and a run whose count field is 0 counts as one entry.
#include <cstdint>
#include <initializer_list>

// Viewer state.
extern std::int16_t bm_obj_no;       // the picture
extern std::int32_t bm_objdt_num;    // its first entry
extern std::int32_t bm_objdt_max;    // the pictures
extern std::int32_t bm_MaxObjDtNo;   // the first entry of the last picture
extern const std::uint8_t* bm_atb_ptr;
extern std::int16_t bm_posiv, bm_posih;  // x and y
extern std::uint8_t bm_zoomV, bm_zoomH;
extern std::int16_t bm_pal_num;
extern std::int16_t bm_anmobj, bm_meshobj;
extern std::int16_t bm_mesh_flg, bm_DispFlg;
extern std::int16_t bm_break_flg;
// The key repeat: silent steps after a set-up, last button nibbles, repeat
// counters and filtered bytes of the four channels (1P twice, 2P twice),
// and the 12-bit hold counter.
extern std::int16_t bm_key_wait;
extern std::uint8_t bm_orkey1, bm_orkey2, bm_orkey3, bm_orkey4;
extern std::int16_t bm_cnt1, bm_cnt2, bm_cnt3, bm_cnt4;
extern std::uint8_t bm_rkey1, bm_rkey2, bm_rkey3, bm_rkey4;
extern std::uint16_t bm_b_push;

void BitmapDump_1();
void BitmapDump_2();
// A viewer's menu entry: the state function (the set-up when it is empty),
// repeated while the viewer's break flag is set.
void RunViewer(void (*&state)(), void (*setUp)(), const std::int16_t& breakFlag);
// The viewer key repeat: silent for 16 steps after a set-up (wait counts
// them); then per channel a changed low nibble passes and restarts the
// counter at 16, an unchanged one counts down with the buttons filtered
// while it is 0 or more and passes when it drops below 0 (restarting at 1);
// directions always pass. The first holdChannels channels raise the 12-bit
// hold counter while their nibble stays, and restart it at 0 on a change.
struct RepeatChannel {
    std::uint8_t key;
    std::uint8_t* old;
    std::int16_t* count;
    std::uint8_t* out;
};
void ViewerKeyRepeat(std::int16_t& wait, std::initializer_list<RepeatChannel> channels, std::uint16_t* hold,
                     int holdChannels);
// The object viewer's: 1P twice, 2P twice, the hold counter from 1P.
void BitmapKeyRepeat();

// Copy 2's object viewer ("BitMap Dump", run by its menu's BitmapDumpMenu_2_
// through BitmapDumpFunc_2_): stage bank 8, all three copies' service
// screens, palette set 0 and copy 2's text colours, 400 pictures ahead after
// the set-up; the in-play frame driver of all copies; the character code
// shown; 1-pixel moves; the mesh by 1P Button3 of Key1Rep; the last picture
// found from entry 0 when stepping back below picture 0.
extern std::int16_t bm_obj_no_2_;
extern std::int32_t bm_objdt_num_2_;
extern std::int32_t bm_objdt_max_2_;
extern const std::uint8_t* bm_atb_ptr_2_;
extern std::int16_t bm_posiv_2_, bm_posih_2_;
extern std::int16_t bm_pal_num_2_;
extern std::int16_t bm_anmobj_2_, bm_meshobj_2_, bm_mesh_flg_2_;
extern std::int16_t bm_break_flg_2_;
extern std::uint16_t bm_b_push_2_;
extern std::int32_t bm_obj_code_2_;
void BitmapDump_1_2_();
void BitmapDump_2_2_();
void ObjViewerReset_2_();

// Copy 4's object viewer is one set-up: the first picture and the texts.
void ObjViewerReset_4_();

// Copy 3's BG viewer: the set-up and the step (copy 4's is BgTest_4_).
void BgTest_1();
void BgTest_2();
void BgViewerReset();
// Entries in the run that starts (or ends) at entry k of a copy's object
// data; 1 for a count of 0 or an entry outside the image.
int ObjRunLength(int copy, const std::uint8_t* list, std::int32_t k);
// Pictures a held button steps: 1, 2 from hold count 240, 5 from 360.
int ObjStepCount(std::uint16_t hold);
// A viewer's walk over its copy's object data: the picture, its first entry
// and the hold counter it changes; last is the last picture's first entry,
// or -1 to walk the runs from entry 0 for it when needed.
struct ObjWalk {
    int copy;
    const std::uint8_t* list;
    std::int32_t pictures;
    std::int16_t& picture;
    std::int32_t& entry;
    std::uint16_t& hold;
    std::int32_t last;
    void forward() const;  // past the last picture: picture 0, hold 0
    void back() const;     // below picture 0: the last, hold 0
    // By the hold counter's step count, stopping at a wrap.
    void steps(bool ahead) const;
    const std::uint8_t* first() const;  // the picture's first entry, null outside the image
};

// Copies 2 and 4 take their object list and picture count from their data
// image's header (count at byte 28, list address at byte 48); none when the
// header is not in the image.
struct ObjList {
    const std::uint8_t* list;
    std::int32_t pictures;
};
ObjList ObjListFromHeader(int copy, const std::uint8_t* res);

// Copy 2's BG viewer ("BG Test", run by its menu's BgTestMenu_2_ through
// BgTestFunc_2_) and its break flag.
extern std::int16_t bg_break_flg_2_;
void BgTest_1_2_();
void BgTest_2_2_();

// Everything above back to its start, the state functions emptied, the BG
// viewers' state too (tests).
void ViewerReset();
