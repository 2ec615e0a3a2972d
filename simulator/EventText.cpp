#include "simulator/EventText.h"

#include "keyboard/GlobalKeyboardHandler.h"

namespace skelvane::simulator {

namespace sc = scenario;
using EventType = system::KeyEventType;

std::string deliveredText(EventType type, sc::Chord chord, bool marked) {
    std::string text;
    if (type == EventType::flagsChanged) {
        return "flags " + sc::formatModifiers(chord.flags);
    }
    text = (type == EventType::keyDown ? "down " : type == EventType::keyUp ? "up " : "event ");
    text += sc::formatChord(chord);
    if (marked) {
        text += " marked";
    }
    return text;
}

std::string describeReceived(const system::KeyEvent& event) {
    const bool marked = event.userData == syntheticEventMarker;
    std::string text = deliveredText(event.type, sc::Chord{event.keyCode, event.flags}, marked);
    if (!marked && event.userData != 0) {
        text += " (user data " + std::to_string(event.userData) + ")";
    }
    return text;
}

std::string describeExpected(const sc::DeliveredEvent& event) {
    const EventType type = event.kind == sc::DeliveredKind::down ? EventType::keyDown
                           : event.kind == sc::DeliveredKind::up ? EventType::keyUp
                                                                 : EventType::flagsChanged;
    return deliveredText(type, event.chord, event.marked);
}

bool matches(const sc::DeliveredEvent& expected, const system::KeyEvent& got) {
    switch (expected.kind) {
        case sc::DeliveredKind::flags:
            return got.type == EventType::flagsChanged && got.flags == expected.chord.flags;
        case sc::DeliveredKind::down:
        case sc::DeliveredKind::up: {
            const EventType type =
                expected.kind == sc::DeliveredKind::down ? EventType::keyDown : EventType::keyUp;
            const std::int64_t userData = expected.marked ? syntheticEventMarker : 0;
            return got.type == type && got.keyCode == expected.chord.keyCode &&
                   got.flags == expected.chord.flags && got.userData == userData;
        }
    }
    return false;
}

}  // namespace skelvane::simulator
