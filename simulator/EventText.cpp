#include "simulator/EventText.h"

#include <optional>

#include "keyboard/GlobalKeyboardHandler.h"
#include "simulator/steps/KeyboardExpectations.h"

namespace skelvane::simulator {

namespace sc = scenario;
using EventType = system::KeyEventType;

namespace {

std::optional<sc::DeliveredKind> writtenKind(EventType type) {
    switch (type) {
        case EventType::keyDown:
            return sc::DeliveredKind::down;
        case EventType::keyUp:
            return sc::DeliveredKind::up;
        case EventType::flagsChanged:
            return sc::DeliveredKind::flags;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string describeReceived(const system::KeyEvent& event) {
    const bool marked = event.userData == syntheticEventMarker;
    const sc::Chord chord{event.keyCode, event.flags};
    std::string text;
    if (const auto kind = writtenKind(event.type)) {
        sc::DeliveredEvent written;
        written.kind = *kind;
        written.chord = chord;
        written.marked = marked;
        text = sc::describe(written);
    } else {
        // No scenario line names it; it still reads like one.
        text = "event " + sc::formatChord(chord) + (marked ? " marked" : "");
    }
    if (!marked && event.userData != 0) {
        text += " (user data " + std::to_string(event.userData) + ")";
    }
    return text;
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
