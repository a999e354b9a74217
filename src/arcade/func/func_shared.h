#pragma once
// The mechanisms several script functions of the copies share: turning over
// time, the ellipse orbit, lock-on, points for a destroyed enemy, the score
// panel lines and the stage-demo text. Internal to the function library;
// instantiated for the copies that use them.
#include <cstdint>

#include "arcade/func/func_detail.h"

namespace func_detail {

// Turning to `target` over `frames`; `fromWork` clears the hold bit when
// frames <= 0 (the register form).
template <int C>
void traceDirection(const Cur& x, int target, int frames, bool fromWork);
// The ellipse orbit from registers k..k+5.
template <int C>
void orbitEllipse(const Cur& x, std::int64_t k, const char* where);

// Lock-on: keeps the enemy of R[k] while it is still in last frame's search
// list, else takes the next; R[k+1] its index. The enemy, or null (R[k] 0).
template <int C>
ActvTask* lockChoice(std::int32_t* r);
template <int C>
void enemyLock(const Cur& x, std::int64_t k, const char* where);
template <int C>
void enemyPos(const Cur& x, std::int64_t k, const char* where);
template <int C>
void turnToEnemy(const Cur& x, std::int64_t k, int limit, const char* where);
template <int C>
void subShot(const Cur& x, std::int64_t k, const char* where);

// Copy 3: points, the destroyed-enemy counters.
void addPointsCore(const Cur& x);

// Panel lines of copies 3 and 4: 0 lives, 1 power, 2 bombs, 3 max chain, 4 score.
template <int C>
void panelLine(const Cur& x, int line, std::int32_t a, const char* where);

// Stage-demo text.
template <int C>
void demoInit();
template <int C>
void demoString(const Cur& x, std::int64_t r, const char* where);
template <int C>
void demoInc(const Cur& x, std::int64_t r, const char* where);

}  // namespace func_detail
