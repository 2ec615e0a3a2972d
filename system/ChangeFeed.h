#pragma once

#include <utility>

namespace skelvane::system {

// What in the session changed since a viewer last looked, so that a live view of the session
// reads only that. The session's services raise the kinds they change; whoever shows the session
// takes them. Nothing else depends on it: a session nobody watches only collects bits.
class ChangeFeed {
  public:
    enum Kind : unsigned {
        frontmost = 1U << 0,   // the frontmost application
        trust = 1U << 1,       // Skelvane's Accessibility trust
        loginItem = 1U << 2,   // the login-item service's status
        urlOpened = 1U << 3,   // a URL went to its handler
        skelvane = 1U << 4,    // Skelvane's process started or ended
        statusItem = 1U << 5,  // Skelvane's menu-bar item: shown, changed or gone
        menu = 1U << 6,        // what Skelvane's menu would show
        windows = 1U << 7,     // a window opened, was drawn, came to the front or closed
        received = 1U << 8,    // an application received key events
    };
    static constexpr unsigned everything = (1U << 9) - 1;

    void raise(unsigned kinds) { pending_ |= kinds; }
    // The kinds raised since the previous call.
    unsigned take() { return std::exchange(pending_, 0U); }

  private:
    unsigned pending_ = everything;  // a new viewer reads it all once
};

}  // namespace skelvane::system
