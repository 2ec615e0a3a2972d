#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/quartz/EventServices.h"
#include "system/Applications.h"
#include "system/Faults.h"
#include "system/MainThread.h"
#include "system/Trace.h"

namespace skelvane::system {

// An event tap as the system keeps it.
struct TapRecord {
    int id;
    platform::quartz::EventTapLocation location;
    platform::quartz::EventTapPlacement placement;
    platform::quartz::EventTapOptions options;
    platform::quartz::EventMask mask;
    platform::quartz::EventTapCallBack callback;
    void* userInfo;
    bool enabled = false;
    bool onRunLoop = false;
};

// What a tap did to an event that carried a value in its user-data field, when it did more than
// pass it on: a process puts a value there on purpose, and the invariants watch those events.
struct TaggedEventRewrite {
    int tapId;
    platform::quartz::Event before;
    bool swallowed;
    platform::quartz::Event after;  // as passed on, when not swallowed
};

// The hardware event stream: every event queues as one piece of main-thread work, passes the
// enabled taps in chain order, and reaches the frontmost application unless a tap swallowed it.
class EventSystem {
  public:
    EventSystem(MainThread& mainThread, Applications& applications, const Faults& faults,
                const Trace& trace, const VirtualClock& clock)
        : mainThread_(mainThread),
          applications_(applications),
          faults_(faults),
          trace_(trace),
          clock_(clock) {}

    // Creates a tap, disabled and not yet on a run loop; nothing when the system refuses.
    std::optional<int> createTap(const TapRecord& request);
    void enableTap(int id, bool enable);
    void attachToRunLoop(int id);

    // Queues `event` at the hardware level, behind what is already queued. `origin` is shown in
    // the trace ("hardware", "posted").
    void postAtHardwareLevel(const platform::quartz::Event& event, std::string origin);

    // The system disables the tap and queues the notice of `type` for its callback.
    void disableTap(int id, platform::quartz::EventType notice);

    const TapRecord* tap(int id) const;
    const std::vector<TapRecord>& taps() const { return chain_; }
    int tapsCreated() const { return tapsCreated_; }
    const std::vector<TaggedEventRewrite>& taggedEventRewrites() const { return taggedRewrites_; }
    bool eventCreationFails() const { return faults_.eventCreateFails; }

    // Removes every tap, as when their process ends.
    void removeAllTaps() { chain_.clear(); }

  private:
    void deliver(platform::quartz::Event event, const std::string& origin);

    MainThread& mainThread_;
    Applications& applications_;
    const Faults& faults_;
    const Trace& trace_;
    const VirtualClock& clock_;
    std::vector<TapRecord> chain_;
    std::vector<TaggedEventRewrite> taggedRewrites_;
    int tapsCreated_ = 0;
    int nextId_ = 1;
};

// How traces name an event. Key names belong to whoever presents the trace, so it may install a
// formatter; without one, events are shown by their numbers.
std::string describeEvent(const platform::quartz::Event& event);
std::function<std::string(const platform::quartz::Event&)>& eventFormatter();

}  // namespace skelvane::system
