#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace skelvane::system {

// Skelvane's process. Its entry runs on a thread of its own, so that the application main can
// block in the main run loop as it would on a Mac; the session's main-thread work runs on the
// session's thread while the process thread waits there. Exactly one of the two runs at any
// time, so nothing they share needs a lock beyond the hand-over below.
class SkelvaneProcess {
  public:
    using Entry = std::function<int()>;

    SkelvaneProcess() = default;
    ~SkelvaneProcess();
    SkelvaneProcess(const SkelvaneProcess&) = delete;
    SkelvaneProcess& operator=(const SkelvaneProcess&) = delete;

    // Starts the process and returns once it waits in its main run loop or has exited.
    void launch(Entry entry);

    bool launched() const { return launched_; }
    bool running() const { return launched_ && !ended_; }
    std::optional<int> exitStatus() const { return exitStatus_; }
    int pid() const { return pid_; }
    void setPid(int pid) { pid_ = pid; }

    // Called on the process thread by the main run loop: hands control back to the session and
    // waits until the process is told to end.
    void waitInRunLoop();

    // Ends the process: its run loop returns, its entry finishes, and this returns after that.
    void end();

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    bool launched_ = false;
    bool idle_ = false;    // the process thread waits in its run loop or has exited
    bool ending_ = false;  // the run loop was told to return
    bool ended_ = false;
    std::optional<int> exitStatus_;
    int pid_ = 0;
};

}  // namespace skelvane::system
