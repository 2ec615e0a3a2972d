#pragma once

#include <string_view>

#include "system/Clock.h"
#include "system/Trace.h"

namespace skelvane::system {

// Where a service of the session writes what it did: the session's trace, stamped with the
// session's clock. Cheap to copy; must not outlive the session.
class Journal {
  public:
    Journal(const Trace& trace, const VirtualClock& clock) : trace_(&trace), clock_(&clock) {}

    bool enabled() const { return trace_->enabled(); }
    void note(std::string_view stage, std::string_view text) const {
        trace_->line(clock_->now(), stage, text);
    }

  private:
    const Trace* trace_;
    const VirtualClock* clock_;
};

}  // namespace skelvane::system
