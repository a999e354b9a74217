#pragma once
// The message box: every notice, confirmation and failure report of the
// meta-game. One code chooses the message, the buttons and a few behaviours;
// the value is formatted into the message. So far only the box's fields; the
// screen toolkit builds its picture and buttons.
#include <cstdint>

#include "ui/menu_layer.h"

class PopupBox : public MenuLayer {
public:
    // Code bits.
    static constexpr int kOk = 0x100;            // one centred OK button
    static constexpr int kCancelOk = 0x200;      // a cancel and an OK button
    static constexpr int kRetry = 0x400;         // the two retry buttons
    static constexpr int kShifted = 0x1000;      // text moved right (messages below 102)
    static constexpr int kNetworkOff = 0x2000;   // the network wait goes off when the box shows
    static constexpr int kNotClosable = 0x4000;  // no close button, no close by a tap outside
    static constexpr int kLarge = 0x8000;        // the large box

    // Null when the layer cannot be initialised.
    static PopupBox* create(int code, int value);
    using MenuLayer::init;
    bool init(int code, int value);

    int code() const { return m_nCode; }
    int value() const { return m_nValue; }
    int buttonSet() const { return m_nCode & 0xF00; }
    int message() const { return m_nCode & 0xFF; }
    bool closable() const { return (m_nCode & kNotClosable) == 0; }
    bool large() const { return (m_nCode & kLarge) != 0; }
    bool networkOffOnShow() const { return (m_nCode & kNetworkOff) != 0; }
    bool shifted() const { return (m_nCode & kShifted) != 0; }

private:
    int m_nCode = 0;
    int m_nValue = 0;
};
