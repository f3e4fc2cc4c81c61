// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM (kill, a logout), SIGHUP (the terminal closed) and SIGINT (Ctrl+C) end Calcora as Exit
// does: the event loop ends, the windows go and the run's settings folder is removed; then the
// signal ends the process with its default action, so that whoever sent it sees how it ended.
#pragma once

namespace calcora {

// Call once, before anything that must be cleaned up exists: from then on these signals are only
// noted (a byte written to a socket pair, all a signal handler may safely do). A signal that was
// ignored when Calcora started (nohup) stays ignored.
void catchEndSignals();

// Call once the application object exists: a noted signal, also one noted before, ends the event
// loop (every running loop, a dialog's too) as soon as events are processed.
void quitOnEndSignals();

// The signal that ended the event loop, 0 while none did.
int endSignal();

// Ends the process by `signal` with its default action.
[[noreturn]] void endBySignal(int signal);

}  // namespace calcora
