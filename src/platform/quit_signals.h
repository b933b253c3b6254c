#pragma once
// SIGTERM and SIGINT end the game the way its X button does, so that it
// leaves cleanly with status 0 whether it waits for the player, plays a
// replay or shows a message box. The signals are blocked in every thread
// and awaited by one thread of ours, which only raises a flag and wakes the
// window's loop: no game code ever runs inside a signal handler. On Windows
// Ctrl+C, Ctrl+Break and closing the console the game was started from do
// the same, told on the thread Windows starts for them.
#ifndef _WIN32
#include <signal.h>
#endif

#include <atomic>
#include <functional>
#include <thread>

namespace platform {

class QuitSignals {
public:
    // Blocks the signals in this thread and in every thread started after
    // it: make it before any other. `wake` is called on the waiting thread.
    explicit QuitSignals(std::function<void()> wake);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // A signal asked the game to end.
    bool received() const { return received_; }

private:
    std::function<void()> wake_;
    std::atomic<bool> received_{false};
    std::atomic<bool> stopping_{false};
#ifdef _WIN32
    friend struct ConsoleEvents;
#else
    sigset_t before_{};  // this thread's mask before
    std::thread waiter_;
#endif
};

}  // namespace platform
