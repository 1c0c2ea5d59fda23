#pragma once

// SIGTERM, SIGINT and SIGHUP end a run only after the results computed so far
// are written: the handler records the signal and nothing else, the reading
// loop stops at the next line (a blocked read returns, EINTR), the output is
// flushed, and then the program ends by that same signal, so the caller sees
// the usual status (143, 130, 129 in a shell). A second such signal ends the
// program at once, even while the flush waits for a slow reader.

// Installs the handler for the three signals (without SA_RESTART).
void CatchStopSignals() noexcept;

// The stop signal caught so far, or 0.
int StopSignal() noexcept;

// Ends the process by `signal`, with its default action.
[[noreturn]] void EndByStopSignal(int signal) noexcept;
