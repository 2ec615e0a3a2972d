#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "simulator/Interpreter.h"
#include "simulator/scenario/Scenario.h"
#include "simulator/scenario/Words.h"
#include "system/KeyEvent.h"
#include "system/Session.h"

namespace skelvane::simulator {

// What an expectation about Skelvane's own state got while Skelvane is not running.
inline constexpr std::string_view notRunning = "no answer: Skelvane is not running";

// Carries out one statement; `inTogether` queues input without settling in between. The
// statements of each capability are carried out in a file of their own under steps/.
class Interpreter::Step {
  public:
    Step(Interpreter& interpreter, int line, bool inTogether)
        : in_(interpreter), session_(interpreter.session_), line_(line), together_(inTogether) {}

    std::optional<Failure> fail(std::string message) const {
        return Failure{line_, std::move(message)};
    }
    std::optional<Failure> expected(const std::string& what, const std::string& got) const {
        return fail("expected " + what + ", got " + got);
    }
    std::optional<Failure> settleHere() const {
        return together_ ? std::nullopt : in_.settle(line_);
    }

    // The application `app` names, started when it is not running; null for `none`.
    Result<system::SimApplication*> resolve(const scenario::AppRef& app) const;
    std::string appName(const system::SimApplication* app) const;
    // What the user types on the keyboard.
    void hardware(const system::KeyEvent& event, const char* origin) const;
    std::optional<Failure> runaway() const;

    // keyboard
    std::optional<Failure> operator()(const scenario::Trust& s) const;
    std::optional<Failure> operator()(const scenario::Frontmost& s) const;
    std::optional<Failure> operator()(const scenario::Fault& s) const;
    std::optional<Failure> operator()(const scenario::Folder& s) const;
    std::optional<Failure> operator()(const scenario::Volume& s) const;
    std::optional<Failure> operator()(const scenario::File& s) const;
    std::optional<Failure> operator()(const scenario::Launch&) const;
    std::optional<Failure> operator()(const scenario::Activate& s) const;
    std::optional<Failure> operator()(const scenario::Key& s) const;
    std::optional<Failure> operator()(const scenario::KeyDown& s) const;
    std::optional<Failure> operator()(const scenario::KeyUp& s) const;
    std::optional<Failure> operator()(const scenario::KeyHold& s) const;
    std::optional<Failure> operator()(const scenario::KeyFlags& s) const;
    std::optional<Failure> operator()(const scenario::Post& s) const;
    std::optional<Failure> operator()(const scenario::SystemDisablesTap& s) const;
    std::optional<Failure> operator()(const scenario::SystemTapTimeout& s) const;
    std::optional<Failure> operator()(const scenario::Busy& s) const;
    std::optional<Failure> operator()(const scenario::FinderOpen& s) const;
    std::optional<Failure> operator()(const scenario::FinderSelect& s) const;
    std::optional<Failure> operator()(const scenario::Wait& s) const;
    std::optional<Failure> operator()(const scenario::Together& s) const;
    std::optional<Failure> operator()(const scenario::Say& s) const;
    std::optional<Failure> operator()(const scenario::ExpectCutMode& s) const;
    std::optional<Failure> operator()(const scenario::ExpectPermissions& s) const;
    std::optional<Failure> operator()(const scenario::ExpectTap& s) const;
    std::optional<Failure> operator()(const scenario::ExpectTapsCreated& s) const;
    std::optional<Failure> operator()(const scenario::ExpectFrontmost& s) const;
    std::optional<Failure> operator()(const scenario::ExpectDelivered& s) const;
    std::optional<Failure> operator()(const scenario::ExpectFile& s) const;
    std::optional<Failure> operator()(const scenario::ExpectNoFile& s) const;
    std::optional<Failure> operator()(const scenario::ExpectStdout& s) const;
    std::optional<Failure> operator()(const scenario::ExpectNotified& s) const;
    std::optional<Failure> operator()(const scenario::ExpectPrompts& s) const;

    // login
    std::optional<Failure> operator()(const scenario::LoginItemStatus& s) const;
    std::optional<Failure> operator()(const scenario::LoginItemRegister& s) const;
    std::optional<Failure> operator()(const scenario::LoginItemUnregister& s) const;
    std::optional<Failure> operator()(const scenario::ExpectLaunchAtLogin& s) const;
    std::optional<Failure> operator()(const scenario::ExpectLoginItemStatus& s) const;
    std::optional<Failure> operator()(const scenario::ExpectLoginItemCalls& s) const;

    // menu
    std::optional<Failure> operator()(const scenario::Language& s) const;
    std::optional<Failure> operator()(const scenario::MenuChoose& s) const;
    std::optional<Failure> operator()(const scenario::MenuOpen& s) const;
    std::optional<Failure> operator()(const scenario::MenuClose& s) const;
    std::optional<Failure> operator()(const scenario::ExpectIcon& s) const;
    std::optional<Failure> operator()(const scenario::ExpectMenu& s) const;
    std::optional<Failure> operator()(const scenario::ExpectRunning& s) const;

    // windows and pixels
    std::optional<Failure> operator()(const scenario::BundleKey& s) const;
    std::optional<Failure> operator()(const scenario::BundleInfoAbsent&) const;
    system::WindowRecord* window(const std::string& identifier) const;
    std::optional<Failure> operator()(const scenario::Click& s) const;
    std::optional<Failure> operator()(const scenario::Close& s) const;
    std::optional<Failure> operator()(const scenario::ExpectWindowOpen& s) const;
    std::optional<Failure> operator()(const scenario::ExpectWindowCount& s) const;
    std::optional<Failure> operator()(const scenario::ExpectWindowTitle& s) const;
    std::optional<Failure> operator()(const scenario::ExpectWindowSize& s) const;
    std::optional<Failure> operator()(const scenario::ExpectWindowResizable& s) const;
    std::optional<Failure> operator()(const scenario::ExpectWindowText& s) const;
    std::optional<Failure> operator()(const scenario::ExpectOpened& s) const;
    std::optional<Failure> operator()(const scenario::Snapshot& s) const;

  private:
    Interpreter& in_;
    system::Session& session_;
    int line_;
    bool together_;
};

}  // namespace skelvane::simulator
