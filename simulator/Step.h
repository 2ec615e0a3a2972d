#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "simulator/Interpreter.h"
#include "simulator/scenario/AppRef.h"
#include "simulator/scenario/Scenario.h"
#include "system/KeyEvent.h"
#include "system/Session.h"

namespace skelvane::simulator {

// What an expectation about Skelvane's own state got while Skelvane is not running.
inline constexpr std::string_view notRunning = "no answer: Skelvane is not running";

// Carries out one statement; `inTogether` queues input without settling in between. Each
// statement type's `run` works through it; the statements of each capability are carried out in
// a file of their own under steps/.
class Step {
  public:
    Step(Interpreter& interpreter, int line, bool inTogether)
        : in_(interpreter), session_(interpreter.session_), line_(line), together_(inTogether) {}

    system::Session& session() const { return session_; }
    int line() const { return line_; }
    bool inTogether() const { return together_; }

    Outcome fail(std::string message) const { return err(Failure{line_, std::move(message)}); }
    Outcome expected(const std::string& what, const std::string& got) const {
        return fail("expected " + what + ", got " + got);
    }
    // Settles the session, unless the statement is inside `together`.
    Outcome settleHere() const { return together_ ? Outcome{} : in_.settle(line_); }
    // Settles the session, also at the end of a `together` block.
    Outcome settle() const { return in_.settle(line_); }
    // Runs `inner`, a statement of the `together` block this statement is.
    Outcome runInside(const scenario::Statement& inner) const {
        return inner.body.run(Step(in_, inner.line, true));
    }

    // The application `app` names, started when it is not running; null for `none`.
    Result<system::SimApplication*> resolve(const scenario::AppRef& app) const;
    std::string appName(const system::SimApplication* app) const;
    // What the user types on the keyboard.
    void hardware(const system::KeyEvent& event, const char* origin) const;
    Outcome runaway() const;
    system::WindowRecord* window(const std::string& identifier) const;

    // What statements keep from one run of them to the next within the run of one scenario: a T
    // made by default the first time a statement asks for it, the same object after that.
    template <typename T>
    T& kept() const {
        return in_.kept<T>();
    }

    // Adds `change` to the edits of Skelvane's information dictionary, applied at `launch`.
    void editBundle(InfoChange change) const { in_.editBundle(std::move(change)); }
    // Lays out the session's copy of Skelvane's bundle with every edit, when there are any.
    Result<void> layOutBundle() const { return in_.layOutBundle(); }

  private:
    Interpreter& in_;
    system::Session& session_;
    int line_;
    bool together_;
};

}  // namespace skelvane::simulator
