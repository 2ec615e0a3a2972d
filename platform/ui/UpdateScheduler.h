#pragma once

#include "platform/ui/Presenter.h"

namespace platform::ui {

// Coalesces requests for an update: however many come before the update runs, one is scheduled
// with the presenter. A request made while the update runs schedules the next one.
class UpdateScheduler {
  public:
    explicit UpdateScheduler(Presenter& presenter) : presenter_(presenter) {}

    void request() {
        if (!pending_) {
            pending_ = true;
            presenter_.scheduleUpdate();
        }
    }
    // The scheduled update starts.
    void began() { pending_ = false; }
    bool pending() const { return pending_; }

  private:
    Presenter& presenter_;
    bool pending_ = false;
};

}  // namespace platform::ui
