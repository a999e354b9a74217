/*
 * Reads and changes the running actor, the players, sound and screen on behalf of scripts, with
 * the copy number as a template argument that settles the differences at compile time. Most
 * functions split a packed argument into halves, bytes or flag bits, resolve the registers it
 * names, and only then do their work inside on(), which finds the actor. A register or address
 * that cannot be resolved ends the body early, and the script still gets the copy's usual result.
 * Actor scripts share state through their registers, the remembered target player and the motion
 * record, so stores must come before the calls that derive from them.
 */
#pragma once
// The script functions the copies hold in common, written once over the copy
// number; each copy's file names them and fills in its own. A function works
// on the copy's running actor and returns the copy's result. Internal to the
// function library.
#include <cstdint>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/boot_state.h"
#include "arcade/color/screen.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/func/func_shared.h"
#include "arcade/game_state.h"
#include "arcade/key.h"
#include "arcade/settings.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"

namespace func_detail {

// Runs body(x) on the running actor; the copy's result in any case.
template <int C, class F>
inline int on(const char* where, F&& body) {
    // When no actor can be found the body is skipped. A return inside a body leaves only that
    // body, so the script cannot tell from the result that a step was abandoned.
    Cur x;
    if (current<C>(x, where)) body(x);
    return kDone<C>;
}

// Points at the same slot in each copy's own settings table. There is no branch for other copy
// numbers, so a new copy needs its own line here.
template <int C>
inline std::int16_t* demoSetting() {
    if constexpr (C == 2) return &EEPROM_Setting_2_[kSettingDifficulty];
    if constexpr (C == 3) return &EEPROM_Setting[kSettingDifficulty];
    if constexpr (C == 4) return &EEPROM_Setting_4_[kSettingDifficulty];
}

// 1: motion angle <- R[A].
template <int C>
int applyAngle(Arg a, const char* where) {
    // The angle keeps the low 16 bits of the register. It must be stored before speedVector runs,
    // because that call works from the same motion record.
    return on<C>(where, [&](const Cur& x) {
        if (const std::int32_t* r = reg<C>(x.s, whole(a), where)) {
            x.w->angle = std::uint16_t(*r);
            speedVector<C>(x.w);
        }
    });
}

// 3, 4, 5, 32: the query; copy 4 measures to its target player first.
template <int C>
PlayerRec* targetQuery(const Cur& x, int selector, PlayerVector& v, bool targetFirst) {
    // In copy 4 an actor that already has a target keeps measuring to it, and the stored target is
    // left alone. Otherwise a fresh query picks the player.
    if constexpr (C == 4) {
        if (targetFirst && x.s->target) return CalcPLength_4_(x.s->target, selector, v);
    }
    (void)targetFirst;
    PlayerRec* const p = query<C>(selector, v);
    // The result is remembered even when it is null. In copy 4 a null target means that the next
    // call queries again.
    x.s->target = p;
    return p;
}
// Picks what getJk stores. Posi fills two registers, the others one.
enum class JkRead { Length, Posi, Angle, TrueAngle };
template <int C>
int getJk(Arg a, JkRead what, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // The high half is the first destination register and the low half the selector for the
        // query. Registers are resolved first, so a bad number also leaves the actor's target as
        // it was.
        const int n = hiHalf(a);
        std::int32_t* const r = regs<C>(x.s, n, what == JkRead::Posi ? 2 : 1, where);
        if (!r) return;
        PlayerVector v;
        const PlayerRec* const p = targetQuery<C>(x, loHalf(a), v, true);
        switch (what) {
            case JkRead::Length: r[0] = v.length; break;
            case JkRead::Posi:
                // Without a player, copies 2 and 4 leave both registers untouched, whereas copy 3
                // goes on and stores the vector.
                if (C != 3 && !p) return;
                r[0] = v.dx;
                r[1] = v.dy;
                break;
            case JkRead::Angle: r[0] = s16(fastAngle<C>(v.dx, v.dy)); break;
            case JkRead::TrueAngle: r[0] = s16(GetTrueAngle(v.dx, v.dy)); break;
        }
    });
}

// 6 (copies 2 and 4): R[Ai] <- health ratio below Alo; R[Ai+1] <- the ratio.
template <int C>
std::int32_t hpRatio(const SeqActv* s) {
    // The ratio is in 1024ths, with the whole part of health in its upper 16 bits. Health 50 of
    // HitPoint 200 gives 50 * 1024 / 200 = 256. A HitPoint of zero cannot be divided by: copy 4
    // then counts as empty, and the others get the largest value, which is below no threshold.
    const std::int64_t hp = s->HitPoint;
    if (hp == 0) return C == 4 ? 0 : 0x7FFFFFFF;
    return wrap(std::int64_t(s16(std::uint32_t(s->health) >> 16)) * 1024 / hp);
}
// With a ratio of 256 and a low half of 512, the first register becomes 1 and the second 256.
template <int C>
int enemyHpCheck(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        std::int32_t* const r = regs<C>(x.s, hiHalf(a), 2, where);
        if (!r) return;
        // This only reports a threshold above 1024, which is a full ratio; the check still goes
        // ahead.
        if constexpr (C == 2) AssertLog(loHalf(a) > 1024, where, "Illegal Check Value", loHalf(a));
        const std::int32_t q = hpRatio<C>(x.s);
        r[0] = q < loHalf(a) ? 1 : 0;
        r[1] = q;
    });
}

// Only a player whose low four flag bits say playing can be inside. The edges count as outside:
// with x1 = 110 and x2 = 120, x must be 111 to 119.
inline bool insideBox(const PlayerRec* p, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if ((p->PlayFlags & 0x0F) != kPlayPlaying) return false;
    const std::int32_t px = intX(p), py = intY(p);
    return px > x1 && px < x2 && py > y1 && py < y2;
}
// 7: a box (relative for copy 3) at the native address A.
template <int C>
int regionCheck(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // Three registers are claimed because the result may go to the third, with the first two
        // holding copy 3's origin.
        std::int32_t* const r = regs<C>(x.s, 0, 3, where);
        if (!r) return;
        if constexpr (C == 2) {
            if (whole(a) == 0) {
                AssertLog(1, where, "Illegal Pointer", 0);
                return;
            }
        }
        // Eight bytes hold the four 16-bit corners, in the order x1, y1, x2, y2.
        const std::uint8_t* const b = native<C>(std::uint32_t(whole(a)), 8, where);
        if (!b) return;
        // Copy 3 adds the origin from its first two registers: an origin x of 100 with box words
        // 10 and 20 covers 110 to 120. The other copies take the words as absolute positions.
        const std::int32_t ox = C == 3 ? r[0] : 0, oy = C == 3 ? r[1] : 0;
        const std::int32_t x1 = wrap(std::int64_t(ox) + be16(b)), y1 = wrap(std::int64_t(oy) + be16(b + 2));
        const std::int32_t x2 = wrap(std::int64_t(ox) + be16(b + 4)), y2 = wrap(std::int64_t(oy) + be16(b + 6));
        const int in = insideBox(Player1, x1, y1, x2, y2) || insideBox(Player2, x1, y1, x2, y2) ? 1 : 0;
        // Writing to the third register keeps copy 3's origin intact for the next check; copy 2
        // uses the first.
        r[C == 2 ? 0 : 2] = in;
    });
}

// 8: R[A] <- motion angle.
template <int C>
int angleGet(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        if (std::int32_t* r = reg<C>(x.s, whole(a), where)) *r = x.w->angle;
    });
}
// 9: speed <- R[A] (x 4096 but in copy 2).
template <int C>
int speedSet(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        if (const std::int32_t* r = reg<C>(x.s, whole(a), where)) {
            // Copies 3 and 4 keep speed with 12 fraction bits, so a register value of 3 is stored
            // as 12288. getMySpeed undoes this with its shift, and the two must change together.
            x.w->speed = C == 2 ? *r : wrap(std::int64_t(*r) * 4096);
            speedVector<C>(x.w);
        }
    });
}
// 11: R[A] <- the signed word at offset 6 of the actor's item record.
template <int C>
int itemIdCheck(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        std::int32_t* const r = reg<C>(x.s, whole(a), where);
        // An actor without an item is no error: the register simply keeps its value.
        if (!r || !x.s->item) return;
        // The word at offset 6 ends at byte 8, hence the size tested.
        if (!DataImageHolds(C, x.s->item, 8)) {
            AssertLog(1, where, "item record outside the data images", 0);
            return;
        }
        *r = be16(x.s->item + 6);
    });
}
// 12: the player's absolute position.
template <int C>
int pureJkPosi(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        std::int32_t* const r = regs<C>(x.s, hiHalf(a), 2, where);
        if (!r) return;
        int selector = loHalf(a);
        // Bit 15 of the low half means that the selector is read from a register: 0x8003 takes it
        // from register 3, while 0x0003 is selector 3 itself.
        if (whole(a) & 0x8000) {
            const std::int32_t* const sel = reg<C>(x.s, whole(a) & 0x7FFF, where);
            if (!sel) return;
            selector = *sel;
        }
        PlayerRec* p = nullptr;
        // As in targetQuery, copy 4 stays with the player it already has; otherwise the one found
        // becomes the target, null included.
        if (C == 4 && x.s->target) {
            p = x.s->target;
        } else {
            PlayerVector v;
            p = query<C>(selector, v);
            x.s->target = p;
        }
        if (!p) return;
        r[0] = intX(p);
        r[1] = intY(p);
    });
}
// 13, 14: angle and squared length to the point in R[Alo], R[Alo+1].
template <int C>
int calcAngle(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        std::int32_t* const d = reg<C>(x.s, hiHalf(a), where);
        const std::int32_t* const q = regs<C>(x.s, loHalf(a), 2, where);
        if (!d || !q) return;
        // The vector runs from the actor to the point, with each part cut to 16 bits. The mask
        // below leaves an angle of 0 to 255.
        const std::int16_t dx = s16(q[0] - x.s->x), dy = s16(q[1] - x.s->y);
        *d = (C == 2 ? fastAngle<2>(dx, dy) : GetTrueAngle(dx, dy)) & 0xFF;
    });
}
// No root is taken, so scripts must compare with squared distances. An actor at (10, 10) and a
// point at (13, 14) give 9 + 16 = 25.
template <int C>
int calcLength(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        std::int32_t* const d = reg<C>(x.s, hiHalf(a), where);
        const std::int32_t* const q = regs<C>(x.s, loHalf(a), 2, where);
        if (!d || !q) return;
        const std::int32_t dx = s16(q[0] - x.s->x), dy = s16(q[1] - x.s->y);
        // Two squares of -32768 overflow 32 bits: wraps.
        *d = wrap(std::int64_t(dx) * dx + std::int64_t(dy) * dy);
    });
}

// 15, 16: demo music and effects, when the copy's demo-sound setting is on.
template <int C>
int demoSound(Arg a) {
    const std::int32_t n = whole(a);
    // Zero stops the music even when the setting is off; the setting only holds back starts.
    if (n == 0) {
        MusicStop();
    } else if (*demoSetting<C>() != 0) {
        // Each copy's tunes sit at their own place in one numbering: script number 1 becomes 0 in
        // copy 2, 17 in copy 3 and 40 in copy 4.
        MusicSet(C == 2 ? n - 1 : C == 3 ? n + 16 : n + 39);
    }
    return kDone<C>;
}
template <int C>
int demoEffect(Arg a) {
    const std::int32_t n = whole(a);
    // Copy 2 counts its effects from 1, which leaves 0 free to mean stop. In the others 0 is a
    // real effect, 166 or 457, so stop is -1.
    if (n == (C == 2 ? 0 : -1)) {
        EffectStop();
    } else if (*demoSetting<C>() != 0) {
        Effect(C == 2 ? n - 1 : C == 3 ? n + 166 : n + 457);
    }
    return kDone<C>;
}

// 19, 21.
template <int C>
int nowStage(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // The stage fills the low byte and the round is laid in from bit 4 up: round 1 with stage
        // 3 gives 0x13.
        if (std::int32_t* r = reg<C>(x.s, whole(a), where)) *r = std::uint8_t(NowStage) | (std::int32_t(Round) << 4);
    });
}
template <int C>
int deathMethod(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        if (std::int32_t* r = regs<C>(x.s, whole(a), 2, where)) {
            // Only the low four bits of the death mode are handed out. The second register gets
            // player 1's ship, whichever player was involved.
            r[0] = x.s->deathMode & 15;
            r[1] = Player1->Ship;
        }
    });
}

// 24: video register byte Ai of the 32 at offset 224.
template <int C>
int shadeRegSet(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // Copy 2 reports arguments above 0x7FFFF, meaning register numbers past 7, but still
        // carries on to the range test of 32.
        if constexpr (C == 2) AssertLog(whole(a) > 0x7FFFF, where, "Argument Illegal", whole(a));
        const int n = hiHalf(a);
        if (n < 0 || n >= 32) {
            AssertLog(1, where, "video register out of range", n);
            return;
        }
        std::uint8_t v = std::uint8_t(whole(a));
        // Bit 15 makes the low byte a register number instead of the value. 0x00058002 writes the
        // low byte of register 2 to video register 5, and 0x00050002 writes 2 there.
        if (whole(a) & 0x8000) {
            const std::int32_t* const r = reg<C>(x.s, whole(a) & 0xFF, where);
            if (!r) return;
            v = std::uint8_t(*r);
        }
        // The write is dropped while no video register memory is set.
        if (SysReg_Addr) SysReg_Addr[kVideoRegOffset + std::size_t(n)] = v;
    });
}

// Player state, by the player number in a register.
template <int C, class F>
int withPlayer(Arg, int r, const char* where, F&& body) {
    // The second parameter is the number of the register holding the player number, not the player
    // number itself. The body runs only with a player found, so it need not test for null. The
    // packed argument is unused here, and callers split it themselves.
    return on<C>(where, [&](const Cur& x) {
        if (PlayerRec* const p = playerIn<C>(x.s, r, where)) body(x, p);
    });
}

// 30 / 29: zoom bytes <- R[A], R[A+1].
template <int C>
int zoomByWork(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // Two neighbouring registers are needed, and only the low byte of each is used. Copy 3
        // writes to the sprite's record if there is one; the others go through their zoom call.
        const std::int32_t* const r = regs<C>(x.s, whole(a), 2, where);
        if (!r) return;
        if constexpr (C == 3) {
            if (AnmObjRec3* const o = sprite<3>(x.s)) {
                o->zoomX = std::uint8_t(r[0]);
                o->zoomY = std::uint8_t(r[1]);
            }
        }
        if constexpr (C == 2) AnmZoomSet_2_(x.s->sprite, std::uint8_t(r[0]), std::uint8_t(r[1]));
        if constexpr (C == 4) AnmZoomSet_4_(x.s->sprite, std::uint8_t(r[0]), std::uint8_t(r[1]));
    });
}
template <int C>
int bgShadeByWork(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        const std::int32_t* const r = reg<C>(x.s, whole(a), where);
        if (!r) return;
        if constexpr (C == 2) BgShadeSet_2_(x.s->BgLayer, *r);
        if constexpr (C == 3) BgShadeSet(x.s->BgLayer, *r);
        if constexpr (C == 4) BgShadeSet_4_(x.s->BgLayer, *r);
    });
}

// Bits 1 to 3 of the key byte count, bit 0 does not. A player who is not in the game is ignored,
// which is the difference from getAnyKey.
inline bool holdsKey(const PlayerRec* p, std::uint8_t keys) {
    return (p->PlayFlags & kPlayInGame) && (keys & 0x0E);
}
template <int C>
int inplayKey(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        if (std::int32_t* r = reg<C>(x.s, whole(a), where))
            *r = holdsKey(Player1, Key1Rep) || holdsKey(Player2, Key2Rep) ? 1 : 0;
    });
}
// 34: script cursor <- the native address in R[A].
template <int C>
int jumpByWork(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        const std::int32_t* const r = reg<C>(x.s, whole(a), where);
        if (!r) return;
        // The cursor moves only if at least two bytes can be read at the new address. Otherwise
        // the script runs on from where it was.
        if (const std::uint8_t* p = native<C>(std::uint32_t(*r), 2, where)) x.w->cursor = p;
    });
}
template <int C>
int waitByWork(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        const std::int32_t* const r = reg<C>(x.s, whole(a), where);
        if (!r) return;
        // Copy 2 refuses waits below 1 and keeps the old wait. The other copies store the low 16
        // bits as they come.
        if constexpr (C == 2) {
            if (*r < 1) {
                AssertLog(1, where, "Wait is Illegal", *r);
                return;
            }
        }
        x.w->wait = s16(*r);
    });
}
template <int C>
int getMySpeed(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // Dropping the 12 fraction bits brings back the unit that speedSet takes: 12288 reads as
        // 3. Copy 2 has no fraction to drop.
        if (std::int32_t* r = reg<C>(x.s, whole(a), where)) *r = C == 2 ? x.w->speed : x.w->speed >> 12;
    });
}

// 44: drawing type 1 <-> 9, 2 <-> 8.
inline std::uint8_t flipType(std::uint8_t t) {
    // The two numbers of a pair add up to 10, and flipping twice gives the first type back. Other
    // types pass through unchanged.
    switch (t) {
        case 1: return 9;
        case 9: return 1;
        case 2: return 8;
        case 8: return 2;
        default: return t;
    }
}
template <int C>
int anmModeFlip(const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // The sprite's record type differs between copies, hence auto; an actor without a sprite
        // is left alone.
        if (auto* o = sprite<C>(x.s)) o->state = flipType(o->state);
    });
}

// 47: R[A & 0xFF] <- (A & 0xFFFF0000) / byte 1 of A (signed; copy 2 unsigned).
template <int C>
int rateCalc(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        std::int32_t* const r = reg<C>(x.s, whole(a) & 0xFF, where);
        if (!r) return;
        const std::uint8_t b = std::uint8_t(std::uint32_t(whole(a)) >> 8);
        // The divisor byte 0xFE means 254 in copy 2 and -2 in the others.
        const std::int64_t d = C == 2 ? std::int64_t(b) : std::int64_t(std::int8_t(b));
        // The high half stays in its place, so the quotient has 16 fraction bits. 0x00030205
        // divides 0x30000 by 2 and leaves 0x18000, or 1.5, in register 5. A zero divisor yields 0.
        const std::int64_t n = std::int32_t(std::uint32_t(whole(a)) & 0xFFFF0000u);
        // 0x80000000 / -1 wraps to -2147483648.
        *r = d == 0 ? 0 : wrap(n / d);
    });
}
// 48: R[A & 0xFF] += byte 1 of A; x += DMul(Cos(R), (A >> 4) & 0x0FFFF000).
template <int C>
int makeRoll(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        std::int32_t* const r = reg<C>(x.s, whole(a) & 0xFF, where);
        if (!r) return;
        *r = wrap(std::int64_t(*r) + std::int8_t(std::uint8_t(std::uint32_t(whole(a)) >> 8)));
        // The high half becomes a radius with 12 fraction bits. 0x00200305 adds 3 to register 5
        // and gives a radius of 0x20000, which is 32 * 4096.
        const auto radius = std::int32_t((std::uint32_t(whole(a)) >> 4) & 0x0FFFF000u);
        // The offset is added to the current x, so it builds up from call to call. The register
        // itself is not reduced to 0..255; only the angle for the cosine is.
        x.w->x = wrap(std::int64_t(x.w->x) + DMul(Cos(*r & 0xFF), radius));
    });
}
// 50: sprite priority <- GlobalWork[A].
template <int C>
int prtSet(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // The value comes from the global work area, not the actor's registers, and only its low
        // byte is used.
        const std::int32_t* const g = globalWord<C>(whole(a), where);
        if (!g) return;
        if constexpr (C == 3) {
            if (AnmObjRec3* const o = sprite<3>(x.s)) o->level = std::uint8_t(*g);
        }
        if constexpr (C == 2) AnmPrtSet_2_(x.s->sprite, std::uint8_t(*g));
        if constexpr (C == 4) AnmPrtSet_4_(x.s->sprite, std::uint8_t(*g));
    });
}
template <int C>
int territoryCheck(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // The high half is the point's x and the low half its y. Work[0] becomes 1 when the actor
        // is at most 32 away on both axes, with 32 itself included.
        const int dx = hiHalf(a) - x.s->x, dy = loHalf(a) - x.s->y;
        x.s->Work[0] = (dx < 0 ? -dx : dx) <= 32 && (dy < 0 ? -dy : dy) <= 32 ? 1 : 0;
    });
}
// 52 / 45 / 51: the angle byte of an effect: the low byte of R[Ai & 0x7FFF]
// when bit 31 is set, else of Ai.
template <int C>
bool effectAngle(const Cur& x, Arg a, const char* where, int& angle) {
    // 0x80040000 takes the angle from register 4, and 0x00400000 is angle 0x40 directly. The mask
    // strips the flag bit from the register number. False means that the register could not be
    // reached, and the caller must then spawn nothing.
    if (std::uint32_t(whole(a)) & 0x80000000u) {
        const std::int32_t* const r = reg<C>(x.s, hiHalf(a) & 0x7FFF, where);
        if (!r) return false;
        angle = std::uint8_t(*r);
        return true;
    }
    angle = std::uint8_t(hiHalf(a));
    return true;
}
template <int C>
int getNowDemo(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // Copy 4 reports 0 whatever NowDemo holds.
        if (std::int32_t* r = reg<C>(x.s, whole(a), where)) *r = C == 4 ? 0 : NowDemo;
    });
}
template <int C>
int getAnyKey(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // Either player's keys will do, in the game or not; the mask is the one holdsKey uses.
        if (std::int32_t* r = reg<C>(x.s, whole(a), where)) *r = ((Key1Rep | Key2Rep) & 0x0E) ? 1 : 0;
    });
}

// 57: the face picture for the actor's layer.
template <int C>
int setStgDemoFace(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // The fourth register holds the table's address; the first three choose the picture.
        const std::int32_t* const r = regs<C>(x.s, whole(a), 4, where);
        if (!r) return;
        const std::uint8_t* const table = native<C>(std::uint32_t(r[3]), 4, where);
        // The first table has rows of seven 4-byte addresses: a third register of 2 skips 56
        // bytes.
        const std::uint8_t* const entry = step<C>(table, std::int64_t(r[2]) * 7 * 4, 4, where);
        const std::uint8_t* const t = addressAt<C>(entry, where);
        // The second table has rows of eight, with the first register as row and the second as
        // column. Row 1 and column 3 make entry 11, at byte 44.
        const std::uint8_t* const at = step<C>(t, (std::int64_t(r[1]) + 8 * std::int64_t(r[0])) * 4, 4, where);
        const std::uint8_t* const picture = addressAt<C>(at, where);
        if (!picture) return;
        if constexpr (C == 3) BgChangeChar(x.s->BgLayer, picture, 0, 0);
        if constexpr (C == 4) BgChangeChar_4_(x.s->BgLayer, picture, 0, 0);
    });
}
// 58: the message text's record; printed by copy 3 only.
template <int C>
int kanjiPrint(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        const std::int32_t* const r = regs<C>(x.s, whole(a), 4, where);
        if (!r) return;
        const std::uint8_t* const table = native<C>(std::uint32_t(r[0]), 4, where);
        const std::uint8_t* const entry =
            step<C>(table, (std::int64_t(r[1]) * 21 + r[2]) * 4, 4, where);
        // The fourth register counts in 4-byte words, yet 16 bytes must be readable from there,
        // because the text address may be the one at offset 12.
        const std::uint8_t* const rec = step<C>(addressAt<C>(entry, where), std::int64_t(r[3]) * 4, 16, where);
        if (!rec) return;
        if constexpr (C == 3) {
            const std::uint8_t* const text = addressAt<C>(rec + (National ? 12 : 0), where);
            if (!text) return;
            std::uint16_t n = kStrNone;
            if (National) {
                SetKanjiCrOffSet(15);
                // Centres the text around 65: a length of 20 starts it at 55.
                n = KanjiStringPrint(text, s16(65 - KanjiLength(text) / 2), 15);
            } else {
                n = KanjiStringPrint(text, 20, 68);
            }
            if (AnmObjRec3* const o = anmObj<3>(n)) o->flags = 0;
        }
    });
}

// 60, 61: turning over time.
template <int C>
int traceDirectionFn(Arg a, const char* where) {
    // The final false marks values taken straight from the argument; workDirection passes true for
    // values that came packed in a register.
    return on<C>(where, [&](const Cur& x) { traceDirection<C>(x, hiHalf(a), loHalf(a), false); });
}
template <int C>
int workDirection(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        if (const std::int32_t* r = reg<C>(x.s, whole(a), where))
            traceDirection<C>(x, hiHalf(*r), loHalf(*r), true);
    });
}
template <int C>
int fadeColorSet(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        const std::int32_t* const r = reg<C>(x.s, whole(a), where);
        if (!r) return;
        // Copy 2 has no branch here, so the register is resolved but no colour is set.
        if constexpr (C == 3) FadeColorSet(std::uint32_t(*r));
        if constexpr (C == 4) FadeColorSet_4_(std::uint32_t(*r));
    });
}
template <int C>
int inplayDemoPossible(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // The whole flag word must equal kPlayPlaying, so an extra bit rules the player out, while
        // insideBox looks at the low four bits only. FireBlankPtr above zero also gives 0.
        if (std::int32_t* r = reg<C>(x.s, whole(a), where))
            *r = FireBlankPtr <= 0 && (Player1->PlayFlags == kPlayPlaying || Player2->PlayFlags == kPlayPlaying) ? 1 : 0;
    });
}
// 65, 116: the actor onto the player.
inline void onto(const Cur& x, const PlayerRec* p) {
    // Both positions are taken first, since everything below depends on them.
    const std::int16_t px = intX(p), py = intY(p);
    // Display coordinates move by the same distance as the actor, which keeps their offset. With
    // display x 110, actor x 100 and the player at 140, the result is 150. This must run before
    // the motion position is overwritten, as the old one is subtracted.
    x.s->dispX = s16(x.s->dispX + px - s16(std::uint32_t(x.w->x) >> 16));
    x.s->dispY = s16(x.s->dispY + py - s16(std::uint32_t(x.w->y) >> 16));
    x.s->x = px;
    x.s->y = py;
    // The player's whole position goes into the upper 16 bits and the fraction starts at zero. The
    // unsigned steps keep a negative position from being shifted as a signed value.
    x.w->x = std::int32_t(std::uint32_t(std::uint16_t(px)) << 16);
    x.w->y = std::int32_t(std::uint32_t(std::uint16_t(py)) << 16);
}
template <int C>
int getJkPosition2(Arg a, const char* where) {
    return withPlayer<C>(a, whole(a), where, [&](const Cur& x, PlayerRec* p) { onto(x, p); });
}
// 67: the player's ship while it is in the game.
template <int C>
int getPlayerCharNo(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        std::int32_t* const d = reg<C>(x.s, hiHalf(a), where);
        PlayerRec* const p = playerIn<C>(x.s, loHalf(a), where);
        if (!d || !p) return;
        // In copy 3's game mode 3, player 2 counts as absent, whatever the flags say. Otherwise
        // the ship is given only when the low three flag bits equal 1.
        if (C == 3 && p == Player2 && NowGameMode == 3) {
            *d = -1;
            return;
        }
        *d = (p->PlayFlags & 7) == 1 ? p->Ship : -1;
    });
}
// 68..70: bombs, power, lives of player R[Alo].
template <int C>
int getCount(Arg a, int what, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        std::int32_t* const d = reg<C>(x.s, hiHalf(a), where);
        PlayerRec* const p = playerIn<C>(x.s, loHalf(a), where);
        // Both registers must resolve before the store. Any selector other than 0 or 1 reads the
        // lives.
        if (!d || !p) return;
        *d = getNMS(what == 0 ? p->BombsSlot : what == 1 ? p->PowerSlot : p->LivesSlot);
    });
}
// 77: the debug-font text at the native address R[3].
template <int C>
int miniStringPrint(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        const std::int32_t* const r = regs<C>(x.s, 0, 4, where);
        if (!r) return;
        const std::uint8_t* const t = native<C>(std::uint32_t(r[3]), 1, where);
        if (!t) return;
        // The low three bits of the argument land in bits 4 to 6 of alpha, and 0x8F keeps the
        // rest. An argument of 5 gives 0x50, which turns an alpha of 0x83 into 0xD3.
        const std::uint8_t bits = std::uint8_t((std::uint32_t(whole(a)) << 4) & 0x70);
        if constexpr (C == 3) {
            if (AnmObjRec3* const o = anmObj<3>(DebStringPrint(t, s16(r[1]), s16(r[2])))) {
                o->flags = 2;
                o->alpha = std::uint8_t((o->alpha & 0x8F) | bits);
            }
        }
        if constexpr (C == 4) {
            if (AnmObjRec* const o = anmObj<4>(DebStringPrint_4_(t, s16(r[1]), s16(r[2])))) {
                o->flags = 2;
                o->alpha = std::uint8_t((o->alpha & 0x8F) | bits);
            }
        }
    });
}
template <int C>
int localWorkPrint(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        // The first register is the number printed, and the next two are its screen position.
        const std::int32_t* const r = regs<C>(x.s, whole(a), 3, where);
        if (!r) return;
        if constexpr (C == 3) ValuePrintDecL(r, s16(r[1]), s16(r[2]), 0);
        if constexpr (C == 4) ValuePrintDecL_4_(r, s16(r[1]), s16(r[2]), 0);
    });
}
// The printed damage of each slot, kept until the frame's layout reads it.
template <int C>
inline std::int32_t& damageShown(const ActvTask* a) {
    // Each copy's instantiation has an array of its own. The index is the task's distance from
    // ActvBlank, so the task must be one of its kActvSlots entries.
    static std::int32_t shown[kActvSlots];
    return shown[a - ActvBlank];
}
template <int C>
int damagePrint(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        const std::int32_t* const r = regs<C>(x.s, whole(a), 2, where);
        if (!r) return;
        // A reference into the static array is needed because the print call is given its address;
        // a local would be gone once the body returns.
        std::int32_t& v = damageShown<C>(x.a);
        // Damage is what is missing from the full amount: HitPoint 200 with health at 50 shows
        // 150.
        v = std::int32_t(x.s->HitPoint) - s16(std::uint32_t(x.s->health) >> 16);
        if constexpr (C == 3) ValuePrintDecL(&v, s16(r[0]), s16(r[1]), 0);
        if constexpr (C == 4) ValuePrintDecL_4_(&v, s16(r[0]), s16(r[1]), 0);
    });
}
template <int C>
int lifeTimeSet(Arg a, const char* where) {
    // Sets the actor's age to the low half of the argument itself, with no register involved.
    return on<C>(where, [&](const Cur& x) { x.s->age = s16(loHalf(a)); });
}
template <int C>
int getLightColorFlg(Arg a, const char* where) {
    return on<C>(where, [&](const Cur& x) {
        if (std::int32_t* r = reg<C>(x.s, whole(a), where)) *r = LightColorFlg;
    });
}

}  // namespace func_detail
