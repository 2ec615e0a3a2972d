#pragma once

#include <sys/types.h>

namespace skelvane::simulator {

// SIGINT, SIGTERM and SIGHUP, held off while folders of ours exist, so that they are removed
// before the process ends by the signal. While a Interruption lives, the first of them is only
// recorded and passed on to the running child, if any; the code that made folders then winds
// down, its destructors remove them, and `endIfInterrupted` ends the process by that signal, as
// if it had never been caught. A child starts with the signals' default actions again.
class Interruption {
  public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // The signal received, or 0.
    static int received();

    // The child that a signal is passed on to from now on; 0 for none. A signal that came before
    // is passed on at once.
    static void setChild(pid_t child);

    // In a freshly forked child: the default actions again.
    static void restoreDefaultsInChild();

    // Ends the process by the signal received, if any; returns when there was none.
    static void endIfInterrupted();
};

}  // namespace skelvane::simulator
