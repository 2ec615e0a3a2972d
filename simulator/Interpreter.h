#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/BundleCopy.h"
#include "simulator/Failure.h"
#include "simulator/scenario/Scenario.h"
#include "system/Session.h"

namespace skelvane::simulator {

struct InterpreterOptions {
    bool trace = false;
    // Lines of the scenario's source, to show each statement in the trace as it was written.
    std::vector<std::string> sourceLines;
};

// Runs scenario statements against a session, top to bottom, settling after each statement
// outside `together`. Stops at the first failure.
class Interpreter {
  public:
    Interpreter(system::Session& session, InterpreterOptions options);

    Outcome run(const scenario::Scenario& scenario);
    Outcome execute(const scenario::Statement& statement);

  private:
    friend class Step;

    // Adds `change` to the edits of Skelvane's information dictionary. Edits come before `launch`
    // and are applied together when it comes, in one copy of the bundle.
    void editBundle(InfoChange change);
    // Lays out the session's copy of Skelvane's bundle with every edit, when there are any.
    Result<void> layOutBundle();

    Outcome settle(int line);

    template <typename T>
    T& kept() {
        std::shared_ptr<void>& slot = kept_[&keptKey<T>];
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }
    template <typename T>
    static constexpr char keptKey = 0;

    system::Session& session_;
    InterpreterOptions options_;
    std::vector<InfoChange> bundleChanges_;
    // What statements keep between their runs, one value of each type.
    std::map<const void*, std::shared_ptr<void>> kept_;
};

}  // namespace skelvane::simulator
