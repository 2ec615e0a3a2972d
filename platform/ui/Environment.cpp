#include "platform/ui/Environment.h"

#include "platform/ui/EnvironmentScope.h"
#include "platform/ui/Toolkit.h"

namespace platform::ui {

namespace {
// Views are evaluated on the main thread only.
const EnvironmentValues* current = nullptr;
}  // namespace

EnvironmentScope::EnvironmentScope(const EnvironmentValues& environment) : outer_(current) {
    current = &environment;
}

EnvironmentScope::~EnvironmentScope() {
    current = outer_;
}

const EnvironmentValues& environment() {
    static const EnvironmentValues outside;
    return current != nullptr ? *current : outside;
}

void OpenWindowAction::operator()(std::string_view id) const {
    if (Toolkit* toolkit = Toolkit::current()) {
        toolkit->openWindow(id);
    }
}

void DismissAction::operator()() const {
    if (windowInstance_ == 0) {
        return;
    }
    if (Toolkit* toolkit = Toolkit::current()) {
        toolkit->dismiss(windowInstance_);
    }
}

}  // namespace platform::ui
