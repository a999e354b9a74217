#pragma once
// Input events: touches and keys.
//
// A touch carries its finger id (the first finger is 0), its location in
// window points with the origin at the bottom-left, the location before the
// last move and the location where it began. One touch event carries every
// touch that began, moved, ended or was cancelled together in one batch.
#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/types.h"

namespace eng {

class Node;

class Touch : public Ref {
public:
    Touch(int id, Vec2 location);

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // Unique for the life of the process: a finger id is reused, a serial never.
    std::uint64_t getSerial() const { return serial_; }

    // The input side: a move keeps the old location as the previous one.
    void moveTo(Vec2 location);

private:
    int id_;
    Vec2 location_, previous_, start_;
    std::uint64_t serial_;
};

// How a layer takes its touches: one by one (claimed by the first listener
// that wants each) or all at once.
enum class TouchMode { OneByOne, AllAtOnce };

// Key codes of the keys the game handles; the back key is 6.
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
};

class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }
    // The node of the listener being called, during a dispatch.
    Node* getCurrentTarget() const { return target_; }
    void setCurrentTarget(Node* node) { target_ = node; }

private:
    Type type_;
    Node* target_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class Code { Began, Moved, Ended, Cancelled };
    EventTouch(Code code, std::vector<Touch*> touches) : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}
    Code getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    Code code_;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

}  // namespace eng
