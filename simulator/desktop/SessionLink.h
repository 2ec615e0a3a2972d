#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulator/desktop/KeyTranslator.h"
#include "system/Session.h"

namespace skelvane::desktop {

// Everything the desktop does to the session and reads from it, in one place: input goes in as
// the session's own kinds of work (hardware events, activations, user actions), so that the app
// meets it exactly as it meets a scenario's statements.
class SessionLink {
  public:
    explicit SessionLink(system::Session& session) : session_(session) {}

    system::Session& session() { return session_; }

    void postKey(const HardwareKey& key);
    // Queues the activation of `application`, as a click on one of its windows makes it.
    void activate(system::SimApplication* application);
    system::SimApplication* skelvaneApplication() const;

    // Runs a menu entry's action, as choosing it in the open menu does; a disabled entry does
    // nothing.
    void choose(const system::MenuEntry& entry);
    // Runs the action of the button titled `title` in the window `instance`.
    void click(long instance, const std::string& title, const platform::ui::Action& action);
    // The user closes a window with its close button.
    void close(long instance);

    // The Accessibility switch of System Settings.
    void setTrusted(bool trusted);

    const system::StatusItem* statusItem() const;
    const std::vector<system::WindowRecord>& windows() const;

  private:
    system::Session& session_;
};

}  // namespace skelvane::desktop
