#pragma once

#include <cstdint>

#include "keyboard/GlobalKeyboardHandler.h"
#include "platform/quartz/EventServices.h"
#include "platform/quartz/sim/Event.h"
#include "system/Session.h"

namespace skelvane::bench {

// Key codes the benchmarks press.
inline constexpr platform::quartz::KeyCode keyA = 0;
inline constexpr platform::quartz::KeyCode keyX = 7;
inline constexpr platform::quartz::KeyCode keyV = 9;
inline constexpr platform::quartz::KeyCode keyEscape = 53;

// The same key as the tap callback sees it and as the session's event stream carries it.
platform::quartz::Event keyEvent(platform::quartz::EventType type, platform::quartz::KeyCode key,
                                 platform::quartz::EventFlags flags = 0, std::int64_t userData = 0);
system::KeyEvent hardwareKey(system::KeyEventType type, system::KeyCode key,
                             system::KeyFlags flags = 0);

// The one session of the bench process, with Skelvane launched through its process entry,
// trusted and its tap installed, Finder frontmost with nothing selected in a folder that holds
// one file, and no cut pending. Created on first use and
// kept for the life of the process (a process holds one session, and Skelvane's shared
// instances outlive it).
class BenchSession {
  public:
    static BenchSession& shared();

    system::Session& session() { return *session_; }
    GlobalKeyboardHandler& handler() { return *handler_; }
    system::SimApplication& finder() { return session_->finder(); }
    system::SimApplication& otherApplication() { return *other_; }

    // Runs the main thread until idle; aborts on a runaway, which no benchmark may hide.
    void settle();
    // Hands `event` to Skelvane's tap callback, as the tap chain would: through a pointer, with the
    // user data the tap was created with. `call` does the same for any callback: the floor is
    // called exactly as Skelvane's is, so that only what the callbacks do differs.
    platform::quartz::Event* callback(platform::quartz::Event& event);
    platform::quartz::Event* call(platform::quartz::EventTapCallBack function,
                                  platform::quartz::Event& event);
    // Activates `application` and settles, so that Skelvane knows it is frontmost.
    void bringToFront(system::SimApplication& application);
    // Puts the handler into or out of cut mode with a Command+X or an Escape in Finder, and
    // settles; Finder is frontmost afterwards. A cut is made with the file selected, so that its
    // copy lands on the pasteboard, and the selection is emptied again once it has.
    void setCutMode(bool active);
    // Selects the folder's file in Finder, or nothing.
    void selectFile(bool selected);

    // Removes Skelvane's tap from the chain, or puts it back where it was, enabled.
    void removeTap();
    void restoreTap();
    void enableTap(bool enable);
    // The id of Skelvane's tap in the chain while it is there.
    int skelvaneTapId() const { return skelvaneTapId_; }

    // In place of Skelvane's tap, a tap made as Skelvane makes its own (the same platform calls,
    // location, placement, mask and run-loop mode) whose callback is `function`, handed the
    // handler as user data; or Skelvane's tap back in its place.
    void replaceTap(platform::quartz::EventTapCallBack function);
    void restoreReplacedTap();
    int replacementTapId() const { return replacementTapId_; }

  private:
    BenchSession();

    system::Session* session_;
    system::SimApplication* other_;
    GlobalKeyboardHandler* handler_;
    system::TapRecord removed_{};
    bool tapRemoved_ = false;
    int skelvaneTapId_ = 0;
    platform::quartz::MachPortRef replacement_;
    platform::runloop::RunLoopSourceRef replacementSource_;
    int replacementTapId_ = 0;
};

}  // namespace skelvane::bench
