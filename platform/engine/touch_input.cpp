#include "platform/engine/touch_input.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"

namespace eng {

namespace {
std::atomic<std::uint64_t> g_serial{0};
std::map<int, RefPtr<Touch>> g_down;  // finger id -> its touch

void send(EventTouch::Code code, std::vector<Touch*> touches) {
    if (touches.empty()) return;
    EventTouch event(code, std::move(touches));
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void finish(EventTouch::Code code, const std::vector<TouchPoint>& points) {
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> touches;
    for (const auto& p : points) {
        auto it = g_down.find(p.id);
        if (it == g_down.end()) continue;
        it->second->moveTo(p.location);
        held.push_back(it->second);
        touches.push_back(it->second.get());
        g_down.erase(it);
    }
    send(code, std::move(touches));
}
}  // namespace

Touch::Touch(int id, Vec2 location)
    : id_(id), location_(location), previous_(location), start_(location), serial_(++g_serial) {}

void Touch::moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
}

namespace input {

void touchesBegan(const std::vector<TouchPoint>& points) {
    std::vector<Touch*> touches;
    for (const auto& p : points) {
        auto* t = new Touch(p.id, p.location);
        g_down[p.id] = RefPtr<Touch>(t);
        t->release();  // the table holds it now
        touches.push_back(t);
    }
    std::vector<RefPtr<Touch>> held(touches.begin(), touches.end());
    send(EventTouch::Code::Began, std::move(touches));
}

void touchesMoved(const std::vector<TouchPoint>& points) {
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> touches;
    for (const auto& p : points) {
        auto it = g_down.find(p.id);
        if (it == g_down.end()) continue;
        it->second->moveTo(p.location);
        held.push_back(it->second);
        touches.push_back(it->second.get());
    }
    send(EventTouch::Code::Moved, std::move(touches));
}

void touchesEnded(const std::vector<TouchPoint>& points) { finish(EventTouch::Code::Ended, points); }

void touchesCancelled(const std::vector<TouchPoint>& points) { finish(EventTouch::Code::Cancelled, points); }

void tap(Vec2 p, int id) {
    touchBegan(p, id);
    touchEnded(p, id);
}

void keyPressed(KeyCode key) {
    EventKeyboard event(key, true);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void keyReleased(KeyCode key) {
    EventKeyboard event(key, false);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

std::vector<Touch*> activeTouches() {
    std::vector<Touch*> out;
    for (auto& [id, t] : g_down) out.push_back(t.get());
    return out;
}

void reset() { g_down.clear(); }

}  // namespace input
}  // namespace eng
