#include "platform/quit_signals.h"

#include <pthread.h>

#include <csignal>

namespace platform {

namespace {
sigset_t quitSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}
}  // namespace

QuitSignals::QuitSignals(std::function<void()> wake) : wake_(std::move(wake)) {
    sigset_t set = quitSignals();
    pthread_sigmask(SIG_BLOCK, &set, &before_);
    waiter_ = std::thread([this, set] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0) continue;
            if (stopping_) return;
            received_ = true;
            wake_();
        }
    });
}

QuitSignals::~QuitSignals() {
    // The waiter is woken by a signal sent to it alone.
    stopping_ = true;
    pthread_kill(waiter_.native_handle(), SIGTERM);
    waiter_.join();
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace platform
