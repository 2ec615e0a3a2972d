#include "simulator/desktop/SessionLink.h"

#include "simulator/scenario/Quote.h"

namespace skelvane::desktop {

using system::Owner;
using system::WorkItem;
using system::WorkKind;

void SessionLink::postKey(const HardwareKey& key) {
    system::KeyEvent event;
    event.type = key.kind == HardwareKey::Kind::down ? system::KeyEventType::keyDown
                 : key.kind == HardwareKey::Kind::up ? system::KeyEventType::keyUp
                                                     : system::KeyEventType::flagsChanged;
    event.flags = key.flags;
    if (key.kind != HardwareKey::Kind::flagsChanged) {
        event.keyCode = key.keyCode;
        event.autorepeat = key.autorepeat;
    }
    session_.events.postAtHardwareLevel(
        event, key.kind == HardwareKey::Kind::flagsChanged ? "modifiers" : "key");
}

void SessionLink::activate(system::SimApplication* application) {
    if (application == nullptr || application == session_.applications.frontmost()) {
        return;
    }
    auto& applications = session_.applications;
    session_.mainThread.enqueue(WorkItem{
        WorkKind::activation, Owner::system, "activate " + application->name() + " (a click)",
        [&applications, application] { applications.activate(application); }});
}

system::SimApplication* SessionLink::skelvaneApplication() const {
    if (!session_.skelvaneRunning()) {
        return nullptr;
    }
    return session_.applications.findByPid(session_.skelvane.pid());
}

void SessionLink::choose(const system::MenuEntry& entry) {
    const std::string title = scenario::quoteAsSource(entry.title);
    if (!entry.enabled || entry.separator) {
        session_.note("menu", "chose the disabled item " + title + ": nothing happens");
        return;
    }
    session_.note("menu", "chose " + title);
    session_.mainThread.enqueue(WorkItem{WorkKind::userAction, Owner::skelvane,
                                         "menu item " + title + " runs its action", entry.action});
}

void SessionLink::click(long instance, const std::string& title,
                        const platform::ui::Action& action) {
    const auto* record = session_.windowServer.find(instance);
    if (record == nullptr) {
        return;
    }
    const std::string quoted = scenario::quoteAsSource(title);
    session_.note("windows", "click " + quoted + " in " + record->identifier);
    session_.mainThread.enqueue(WorkItem{WorkKind::userAction, Owner::skelvane,
                                         "button " + quoted + " runs its action", action});
}

void SessionLink::close(long instance) {
    const auto* record = session_.windowServer.find(instance);
    if (record == nullptr) {
        return;
    }
    session_.note("windows", "the user closes " + record->identifier);
    session_.windowServer.close(instance);
}

void SessionLink::setTrusted(bool trusted) {
    if (session_.trust.trusted() == trusted) {
        return;
    }
    session_.trust.setTrusted(trusted);
    session_.note("trust", trusted ? "the user allows Skelvane in System Settings: it is trusted "
                                     "for Accessibility"
                                   : "the user turns Skelvane off in System Settings: it is not "
                                     "trusted for Accessibility");
}

const system::StatusItem* SessionLink::statusItem() const {
    if (!session_.skelvaneRunning() || !session_.menuBar.skelvaneItem) {
        return nullptr;
    }
    return &*session_.menuBar.skelvaneItem;
}

const std::vector<system::WindowRecord>& SessionLink::windows() const {
    return session_.windowServer.windows();
}

}  // namespace skelvane::desktop
