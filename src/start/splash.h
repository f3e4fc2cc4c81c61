// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash "Calcora 1.0": shown with the hourglass for a short pause, during which
// its own events go on (so that it is painted), then it opens the maximised frame and
// closes itself.
#pragma once

#include <functional>

namespace calcora {

class MainFrame;
class Session;

// The splash's pause at start-up.
constexpr int kSplashPauseMs = 200;

// Runs the start-up sequence and returns the session's frame. The pause lasts pauseMs and until
// the splash has been painted. duringPause, if given, runs while the splash is showing, with
// its icon and hourglass, at the start of the pause and within its time (the program registers
// its windows then, tests look at the screen).
MainFrame* startUp(Session& session, int pauseMs = kSplashPauseMs, const std::function<void()>& duringPause = {});

}  // namespace calcora
