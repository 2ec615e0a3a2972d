#pragma once

#include <memory>

namespace platform::runloop {

// A source of work for a run loop; made from a mach port (see MachPort.h).
class RunLoopSource {
  public:
    explicit RunLoopSource(int portId) : portId_(portId) {}
    int portId() const { return portId_; }

  private:
    int portId_;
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

    // Runs until the application terminates.
    void run();

  private:
    RunLoop() = default;
};

}  // namespace platform::runloop
