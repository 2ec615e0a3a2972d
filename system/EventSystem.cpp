#include "system/EventSystem.h"

#include <algorithm>
#include <cstdio>

namespace skelvane::system {

using platform::quartz::Event;
using platform::quartz::EventField;
using platform::quartz::EventType;

std::string describeEvent(const Event& event) {
    switch (event.type()) {
        case EventType::tapDisabledByTimeout:
            return "tap-disabled-by-timeout";
        case EventType::tapDisabledByUserInput:
            return "tap-disabled-by-user-input";
        default:
            break;
    }
    if (eventFormatter()) {
        return eventFormatter()(event);
    }
    char text[96];
    std::snprintf(text, sizeof text, "event type %u key %lld flags 0x%llx",
                  static_cast<unsigned>(event.type()),
                  static_cast<long long>(event.integerField(EventField::keyboardEventKeycode)),
                  static_cast<unsigned long long>(event.flags()));
    return text;
}

std::function<std::string(const Event&)>& eventFormatter() {
    static std::function<std::string(const Event&)> formatter;
    return formatter;
}

std::optional<int> EventSystem::createTap(const TapRecord& request) {
    if (faults_.tapCreateFails) {
        trace_.line(clock_.now(), "taps", "refused to create an event tap (injected fault)");
        return std::nullopt;
    }
    TapRecord tap = request;
    tap.id = nextId_++;
    tap.enabled = false;
    tap.onRunLoop = false;
    if (tap.placement == platform::quartz::EventTapPlacement::headInsert) {
        chain_.insert(chain_.begin(), tap);
    } else {
        chain_.push_back(tap);
    }
    ++tapsCreated_;
    trace_.line(clock_.now(), "taps", "created event tap " + std::to_string(tap.id));
    return tap.id;
}

void EventSystem::enableTap(int id, bool enable) {
    for (auto& tap : chain_) {
        if (tap.id == id) {
            tap.enabled = enable;
            trace_.line(
                clock_.now(), "taps",
                (enable ? "enabled event tap " : "disabled event tap ") + std::to_string(id));
        }
    }
}

void EventSystem::attachToRunLoop(int id) {
    for (auto& tap : chain_) {
        if (tap.id == id) {
            tap.onRunLoop = true;
        }
    }
}

const TapRecord* EventSystem::tap(int id) const {
    auto found = std::find_if(chain_.begin(), chain_.end(),
                              [id](const TapRecord& tap) { return tap.id == id; });
    return found == chain_.end() ? nullptr : &*found;
}

void EventSystem::postAtHardwareLevel(const Event& event, std::string origin) {
    std::string label;
    if (trace_.enabled()) {
        label = origin + " event queued: " + describeEvent(event);
        trace_.line(clock_.now(), "events", label);
    }
    mainThread_.enqueue(WorkItem{WorkKind::event, Owner::system, std::string(),
                                 [this, event, origin] { deliver(event, origin); }});
}

void EventSystem::deliver(Event event, const std::string& origin) {
    if (trace_.enabled()) {
        trace_.line(clock_.now(), "hardware", origin + " " + describeEvent(event));
    }
    // A tap may remove itself or another while it runs; walk a snapshot of the ids.
    std::vector<int> ids;
    for (const auto& tap : chain_) {
        ids.push_back(tap.id);
    }
    for (int id : ids) {
        const TapRecord* tap = this->tap(id);
        if (tap == nullptr || !tap->enabled || !tap->onRunLoop ||
            (tap->mask & platform::quartz::eventMaskBit(event.type())) == 0) {
            continue;
        }
        const Event before = event;
        Event* result = tap->callback(nullptr, event.type(), &event, tap->userInfo);
        const bool tagged = before.integerField(EventField::eventSourceUserData) != 0;
        if (tagged && (result == nullptr || *result != before)) {
            taggedRewrites_.push_back(TaggedEventRewrite{id, before, result == nullptr,
                                                         result == nullptr ? Event() : *result});
        }
        if (result == nullptr) {
            if (trace_.enabled()) {
                trace_.line(clock_.now(), "tap " + std::to_string(id),
                            "swallowed " + describeEvent(before));
            }
            return;
        }
        if (result != &event) {
            event = *result;
        }
        if (trace_.enabled()) {
            trace_.line(clock_.now(), "tap " + std::to_string(id),
                        event == before
                            ? "passed " + describeEvent(event)
                            : "changed " + describeEvent(before) + " to " + describeEvent(event));
        }
    }
    SimApplication* target = applications_.frontmost();
    if (target == nullptr) {
        trace_.line(clock_.now(), "delivery",
                    "no frontmost application: " + describeEvent(event) + " is dropped");
        return;
    }
    if (trace_.enabled()) {
        trace_.line(clock_.now(), "delivery", target->name() + " receives " + describeEvent(event));
    }
    target->receive(event);
}

void EventSystem::disableTap(int id, EventType notice) {
    auto found = std::find_if(chain_.begin(), chain_.end(),
                              [id](const TapRecord& tap) { return tap.id == id; });
    if (found == chain_.end()) {
        return;
    }
    found->enabled = false;
    trace_.line(clock_.now(), "taps",
                "the system disabled event tap " + std::to_string(id) + " (" +
                    describeEvent(Event(notice)) + ")");
    mainThread_.enqueue(WorkItem{WorkKind::disableNotice, Owner::skelvane,
                                 "tap " + std::to_string(id) + " is told it was disabled",
                                 [this, id, notice] {
                                     const TapRecord* tap = this->tap(id);
                                     if (tap == nullptr || !tap->onRunLoop) {
                                         return;
                                     }
                                     Event event(notice);
                                     // What the callback returns for a notice goes nowhere.
                                     (void)tap->callback(nullptr, notice, &event, tap->userInfo);
                                 }});
}

}  // namespace skelvane::system
