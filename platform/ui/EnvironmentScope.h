#pragma once

#include "platform/ui/Environment.h"

namespace platform::ui {

// Makes `environment` what `environment()` returns for as long as the scope lives; scopes nest.
class EnvironmentScope {
  public:
    explicit EnvironmentScope(const EnvironmentValues& environment);
    ~EnvironmentScope();
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

  private:
    const EnvironmentValues* outer_;
};

}  // namespace platform::ui
