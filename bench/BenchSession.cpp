#include "bench/BenchSession.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ProcessEntry.h"
#include "platform/runloop/RunLoop.h"

namespace skelvane::bench {

namespace {
constexpr const char* fileName = "cut-me.txt";

// The events Skelvane's tap asks for: key-down, key-up and modifier changes.
constexpr platform::quartz::EventMask keyboardEventMask =
    platform::quartz::eventMaskBit(platform::quartz::EventType::keyDown) |
    platform::quartz::eventMaskBit(platform::quartz::EventType::keyUp) |
    platform::quartz::eventMaskBit(platform::quartz::EventType::flagsChanged);

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench: %s\n", what);
    std::abort();
}
}  // namespace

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
    if (session_->events.taps().size() != 1 || !session_->events.taps().front().enabled) {
        fail("Skelvane did not install its tap");
    }
    skelvaneTapId_ = session_->events.taps().front().id;
    if (!session_->sandbox.writeFile(fileName, "moved by cut and paste\n")) {
        fail("could not write the file to cut");
    }
    bringToFront(session_->finder());
    setCutMode(false);
}

void BenchSession::settle() {
    if (!session_->mainThread.settle()) {
        fail("the session did not settle");
    }
}

Event* BenchSession::callback(Event& event) {
    return call(&eventTapCallback, event);
}

Event* BenchSession::call(platform::quartz::EventTapCallBack function, Event& event) {
    return function(nullptr, event.type(), &event, handler_);
}

void BenchSession::bringToFront(system::SimApplication& application) {
    (void)session_->applications.activate(&application);
    settle();
}

void BenchSession::setCutMode(bool active) {
    bringToFront(session_->finder());
    const std::int64_t changeCount = session_->pasteboard.changeCount();
    if (active) {
        selectFile(true);
    }
    Event event = active ? keyEvent(EventType::keyDown, keyX, platform::quartz::flagMaskCommand)
                         : keyEvent(EventType::keyDown, keyEscape);
    (void)callback(event);
    settle();
    if (active) {
        selectFile(false);
        if (session_->pasteboard.changeCount() == changeCount) {
            fail("the cut's copy did not reach the pasteboard");
        }
    }
    // Escape cancels only a pending cut; make sure of the state either way.
    if (handler().isCutModeActive.get() != active) {
        fail("could not set cut mode");
    }
}

void BenchSession::selectFile(bool selected) {
    const auto names = selected ? std::vector<std::string>{fileName} : std::vector<std::string>{};
    if (!session_->finder().select(names)) {
        fail("Finder could not select the file");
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
        skelvaneTapId_ = *id;
    } else {
        fail("could not put the tap back");
    }
}

void BenchSession::replaceTap(platform::quartz::EventTapCallBack function) {
    namespace quartz = platform::quartz;
    removeTap();
    replacement_ = quartz::tapCreate(
        quartz::EventTapLocation::session, quartz::EventTapPlacement::headInsert,
        quartz::EventTapOptions::defaultTap, keyboardEventMask, function, handler_);
    if (!replacement_ || session_->events.taps().size() != 1) {
        fail("could not make the replacement tap");
    }
    replacementTapId_ = session_->events.taps().front().id;
    replacementSource_ = quartz::machPortCreateRunLoopSource(replacement_, 0);
    platform::runloop::RunLoop::current().addSource(replacementSource_,
                                                    platform::runloop::RunLoopMode::commonModes);
    quartz::tapEnable(replacement_, true);
}

void BenchSession::restoreReplacedTap() {
    session_->events.removeAllTaps();
    replacement_.reset();
    replacementSource_.reset();
    replacementTapId_ = 0;
    restoreTap();
}

void BenchSession::enableTap(bool enable) {
    session_->events.enableTap(session_->events.taps().front().id, enable);
}

}  // namespace skelvane::bench
