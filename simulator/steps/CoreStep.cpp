#include "simulator/Step.h"

namespace skelvane::simulator {

namespace sc = scenario;
using system::KeyEvent;
using system::SimApplication;

namespace {

// The identifier each alias but `skelvane` stands for. `skelvane` names Skelvane's process, which
// is registered under whatever identifier its bundle declares, or none.
std::string_view aliasIdentifier(std::string_view alias) {
    if (alias == "finder") {
        return system::finderBundleIdentifier;
    }
    if (alias == "settings") {
        return system::settingsBundleIdentifier;
    }
    if (alias == "browser") {
        return system::browserBundleIdentifier;
    }
    return system::mailBundleIdentifier;
}

}  // namespace

Result<SimApplication*> Step::resolve(const sc::AppRef& app) const {
    auto& apps = session_.applications;
    switch (app.kind) {
        case sc::AppRef::Kind::none:
            return static_cast<SimApplication*>(nullptr);
        case sc::AppRef::Kind::nameless:
            return &apps.nameless();
        case sc::AppRef::Kind::bundleIdentifier:
            return &apps.ensureRunning(app.text);
        case sc::AppRef::Kind::alias:
            break;
    }
    if (app.text == "skelvane") {
        if (!session_.skelvaneRunning()) {
            return err("Skelvane is not running");
        }
        return apps.findByPid(session_.skelvane.pid());
    }
    return &apps.ensureRunning(aliasIdentifier(app.text));
}

std::string Step::appName(const SimApplication* app) const {
    if (app == nullptr) {
        return "none";
    }
    if (!app->bundleIdentifier()) {
        return "nameless";
    }
    return *app->bundleIdentifier();
}

void Step::hardware(const KeyEvent& event, const char* origin) const {
    session_.events.typeOnKeyboard(event, origin);
}

Outcome Step::runaway() const {
    return expected("the session to settle",
                    "more than " + std::to_string(system::MainThread::maxStepsPerSettle) +
                        " pieces of main-thread work (a runaway loop)");
}

system::WindowRecord* Step::window(const std::string& identifier) const {
    return session_.windowServer.findByIdentifier(identifier);
}

}  // namespace skelvane::simulator
