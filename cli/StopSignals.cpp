#include "cli/StopSignals.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace {

volatile sig_atomic_t caughtSignal = 0;

// Async-signal-safe: one store.
void RecordSignal(int signal) { caughtSignal = signal; }

}  // namespace

void CatchStopSignals() noexcept {
    struct sigaction action {};
    action.sa_handler = RecordSignal;
    sigemptyset(&action.sa_mask);
    // Not SA_RESTART: a read waiting for input returns, so the loop sees the
    // signal. SA_RESETHAND: the next one takes the default action.
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal ignored by whoever started the program stays ignored.
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

int StopSignal() noexcept { return caughtSignal; }

void EndByStopSignal(int signal) noexcept {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    // Only a blocked signal gets here.
    ::_exit(128 + signal);
}
