#pragma once

#include <memory>

namespace platform::runloop {

// A source of work for a run loop; made from a mach port (quartz::machPortCreateRunLoopSource).
// It owns the system's handle of the source (on a Mac a CFRunLoopSourceRef, which it releases
// when it goes; a run loop keeps its own reference while the source is added to it).
class RunLoopSource {
  public:
    struct Handle;

    explicit RunLoopSource(Handle* handle) : handle_(handle) {}
    RunLoopSource(const RunLoopSource&) = delete;
    RunLoopSource& operator=(const RunLoopSource&) = delete;
    ~RunLoopSource();

    Handle* handle() const { return handle_; }

  private:
    Handle* handle_;
};
using RunLoopSourceRef = std::shared_ptr<RunLoopSource>;

enum class RunLoopMode { defaultMode, commonModes };

// A thread's run loop. Only the main thread has one that runs in this process.
class RunLoop {
  public:
    // The run loop of the calling thread.
    static RunLoop& current();
    static RunLoop& main();

    void addSource(const RunLoopSourceRef& source, RunLoopMode mode);
    // Takes the source off this run loop in `mode` (the mode it was added in).
    void removeSource(const RunLoopSourceRef& source, RunLoopMode mode);

    // Runs the application's main loop until it terminates. Main thread only.
    void run();

  private:
    RunLoop() = default;
};

}  // namespace platform::runloop
