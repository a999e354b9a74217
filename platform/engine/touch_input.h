#pragma once
// The input side of the stand-in: what the platform's view would hand the
// engine. Tests and the host call these on the engine thread; each call is
// one batch, dispatched at once through the director's event dispatcher.
// Locations are window points with the origin at the bottom-left.
#include <vector>

#include "platform/engine/event.h"

namespace eng {

struct TouchPoint {
    int id = 0;
    Vec2 location;
};

namespace input {

// A finger id that is already down begins again as a new touch.
void touchesBegan(const std::vector<TouchPoint>& points);
// Unknown ids are ignored.
void touchesMoved(const std::vector<TouchPoint>& points);
void touchesEnded(const std::vector<TouchPoint>& points);
void touchesCancelled(const std::vector<TouchPoint>& points);

// One finger.
inline void touchBegan(Vec2 p, int id = 0) { touchesBegan({{id, p}}); }
inline void touchMoved(Vec2 p, int id = 0) { touchesMoved({{id, p}}); }
inline void touchEnded(Vec2 p, int id = 0) { touchesEnded({{id, p}}); }
// Down and up at one point.
void tap(Vec2 p, int id = 0);

void keyPressed(KeyCode key);
void keyReleased(KeyCode key);

// The fingers down now.
std::vector<Touch*> activeTouches();
// Forgets every finger without telling anyone.
void reset();

}  // namespace input
}  // namespace eng
