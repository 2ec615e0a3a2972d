#include "bench/BenchSession.h"

#include <cstdio>
#include <cstdlib>

#include "app/ProcessEntry.h"

namespace skelvane::bench {

using platform::quartz::Event;
using platform::quartz::EventField;
using platform::quartz::EventType;

Event keyEvent(EventType type, platform::quartz::KeyCode key, platform::quartz::EventFlags flags,
               std::int64_t userData) {
    Event event(type);
    event.setIntegerField(EventField::keyboardEventKeycode, key);
    event.setFlags(flags);
    event.setIntegerField(EventField::eventSourceUserData, userData);
    return event;
}

system::KeyEvent hardwareKey(system::KeyEventType type, system::KeyCode key,
                             system::KeyFlags flags) {
    return system::KeyEvent{type, false, key, flags, 0};
}

BenchSession& BenchSession::shared() {
    static auto* const bench = new BenchSession;
    return *bench;
}

BenchSession::BenchSession() : session_(new system::Session) {
    session_->trust.setTrusted(true);
    session_->preferences.bundlePath = SKELVANE_BUNDLE_DIR;
    session_->launchSkelvane(&processEntry);
    other_ = &session_->applications.ensureRunning("com.apple.TextEdit");
    handler_ = &GlobalKeyboardHandler::shared();
    settle();
    if (session_->events.taps().empty() || !session_->events.taps().front().enabled) {
        std::fprintf(stderr, "bench: Skelvane did not install its tap\n");
        std::abort();
    }
    session_->applications.setFrontmost(&session_->finder());
    setCutMode(false);
}

void BenchSession::settle() {
    if (!session_->mainThread.settle()) {
        std::fprintf(stderr, "bench: the session did not settle\n");
        std::abort();
    }
}

Event* BenchSession::callback(Event& event) {
    return call(&eventTapCallback, event);
}

Event* BenchSession::call(platform::quartz::EventTapCallBack function, Event& event) {
    return function(nullptr, event.type(), &event, handler_);
}

void BenchSession::setCutMode(bool active) {
    session_->applications.setFrontmost(&session_->finder());
    Event event = active ? keyEvent(EventType::keyDown, keyX, platform::quartz::flagMaskCommand)
                         : keyEvent(EventType::keyDown, keyEscape);
    (void)callback(event);
    settle();
    // Escape cancels only a pending cut; make sure of the state either way.
    if (handler().isCutModeActive.get() != active) {
        std::fprintf(stderr, "bench: could not set cut mode\n");
        std::abort();
    }
}

void BenchSession::removeTap() {
    removed_ = session_->events.taps().front();
    session_->events.removeAllTaps();
    tapRemoved_ = true;
}

void BenchSession::restoreTap() {
    if (!tapRemoved_) {
        return;
    }
    tapRemoved_ = false;
    // The chain hands out a new id; only the system's disable notices use it, and the benchmarks
    // send none.
    if (auto id = session_->events.createTap(removed_)) {
        session_->events.attachToRunLoop(*id, removed_.mode);
        session_->events.enableTap(*id, true);
    } else {
        std::fprintf(stderr, "bench: could not put the tap back\n");
        std::abort();
    }
}

void BenchSession::enableTap(bool enable) {
    session_->events.enableTap(session_->events.taps().front().id, enable);
}

}  // namespace skelvane::bench
