#include "simulator/Interruption.h"

#include <atomic>

#include <signal.h>
#include <unistd.h>

namespace skelvane::simulator {

namespace {

constexpr int heldSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t receivedSignal = 0;
volatile sig_atomic_t childProcess = 0;
struct sigaction previous[3];
int guards = 0;

// Async-signal-safe: it records and passes on, nothing else.
void onSignal(int signal) {
    if (receivedSignal == 0) {
        receivedSignal = signal;
    }
    if (childProcess > 0) {
        ::kill(static_cast<pid_t>(childProcess), signal);
    }
}

}  // namespace

Interruption::Interruption() {
    if (guards++ > 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : heldSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    // No SA_RESTART: a blocking read or wait returns with EINTR, and the callers retry.
    action.sa_flags = 0;
    for (std::size_t index = 0; index < std::size(heldSignals); ++index) {
        ::sigaction(heldSignals[index], nullptr, &previous[index]);
        // A signal ignored from the start (a run in the background, under nohup) stays ignored.
        if (previous[index].sa_handler != SIG_IGN) {
            ::sigaction(heldSignals[index], &action, nullptr);
        }
    }
}

Interruption::~Interruption() {
    if (--guards > 0) {
        return;
    }
    for (std::size_t index = 0; index < std::size(heldSignals); ++index) {
        ::sigaction(heldSignals[index], &previous[index], nullptr);
    }
}

int Interruption::received() {
    return receivedSignal;
}

void Interruption::setChild(pid_t child) {
    childProcess = child;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (child > 0 && receivedSignal != 0) {
        ::kill(child, receivedSignal);
    }
}

void Interruption::restoreDefaultsInChild() {
    childProcess = 0;
    receivedSignal = 0;
    guards = 0;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : heldSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

void Interruption::endIfInterrupted() {
    const int signal = receivedSignal;
    if (signal == 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

}  // namespace skelvane::simulator
