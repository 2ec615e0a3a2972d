#include "tests/property/Observation.h"

#include "keyboard/GlobalKeyboardHandler.h"
#include "simulator/EventText.h"

namespace skelvane::property {

namespace {

std::string optionalFlag(const std::optional<bool>& value, const char* on, const char* off) {
    return value ? (*value ? on : off) : "-";
}

const char* tapText(TapState tap) {
    switch (tap) {
        case TapState::none:
            return "none";
        case TapState::enabled:
            return "enabled";
        case TapState::disabled:
            return "disabled";
    }
    return "none";
}

}  // namespace

std::string format(const Delivered& event) {
    system::KeyEvent received;
    switch (event.type) {
        case DeliveredType::down:
            received.type = system::KeyEventType::keyDown;
            break;
        case DeliveredType::up:
            received.type = system::KeyEventType::keyUp;
            break;
        case DeliveredType::flags:
            received.type = system::KeyEventType::flagsChanged;
            break;
        case DeliveredType::other:
            received.type = system::KeyEventType::null;
            break;
    }
    received.keyCode = event.chord.keyCode;
    received.flags = event.chord.flags;
    received.userData = event.marked ? syntheticEventMarker : event.otherUserData;
    return simulator::describeReceived(received);
}

std::string format(const Observation& observation) {
    std::string text = "cutmode " + optionalFlag(observation.cutMode, "on", "off");
    text += " | permissions " + optionalFlag(observation.hasPermissions, "granted", "missing");
    text += std::string(" | tap ") + tapText(observation.tap);
    text += " | taps-created " + std::to_string(observation.tapsCreated);
    text += " | frontmost " + std::string(appWord(observation.frontmost));
    text += " | notified isCutModeActive " + std::to_string(observation.cutModeAnnouncements);
    text += " hasPermissions " + std::to_string(observation.permissionAnnouncements);
    text += " | stdout [";
    for (std::size_t i = 0; i < observation.printed.size(); ++i) {
        text += (i == 0 ? "\"" : ", \"") + observation.printed[i] + "\"";
    }
    text += "]";
    for (const auto& [app, events] : observation.delivered) {
        text += " | " + std::string(appWord(app)) + " [";
        for (std::size_t i = 0; i < events.size(); ++i) {
            text += (i == 0 ? "" : ", ") + format(events[i]);
        }
        text += "]";
    }
    return text;
}

}  // namespace skelvane::property
