/*
 * On Windows a console control handler, found through a static pointer, sets the flag and wakes;
 * elsewhere a thread started here waits in sigwait, and the destructor stops it by signalling it
 * alone.
 */
#include "platform/quit_signals.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <pthread.h>

#include <csignal>
#endif

namespace platform {

#ifdef _WIN32
// The one QuitSignals there is, for the handler Windows calls.
struct ConsoleEvents {
    static inline std::atomic<QuitSignals*> current{nullptr};
    static BOOL WINAPI handle(DWORD) {
        QuitSignals* q = current.load();
        // FALSE passes the event on to the next handler, as during teardown.
        if (!q || q->stopping_) return FALSE;
        q->received_ = true;
        q->wake_();
        return TRUE;
    }
};

QuitSignals::QuitSignals(std::function<void()> wake) : wake_(std::move(wake)) {
    ConsoleEvents::current = this;
    SetConsoleCtrlHandler(ConsoleEvents::handle, TRUE);
}

QuitSignals::~QuitSignals() {
    stopping_ = true;
    SetConsoleCtrlHandler(ConsoleEvents::handle, FALSE);
    ConsoleEvents::current = nullptr;
}
#else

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
    // Blocked before the waiter starts, so it inherits the mask and sigwait, not the default
    // action, takes the signals.
    pthread_sigmask(SIG_BLOCK, &set, &before_);
    waiter_ = std::thread([this, set] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0) continue;
            // The destructor's own SIGTERM arrives after stopping_ is set, so it ends the loop
            // without raising received_.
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
#endif

}  // namespace platform
