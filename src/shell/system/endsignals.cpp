// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end signals, through a socket pair read by the event loop (the self-pipe pattern).
#include "shell/system/endsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace calcora {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
int sockets[2] = {-1, -1};  // the handler writes into [0], the event loop reads [1]
volatile std::sig_atomic_t ended = 0;

void noteSignal(int signal) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
    errno = saved;
}

}  // namespace

void catchEndSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets) != 0) return;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A signal ignored by whoever started Calcora (nohup ignores SIGHUP) stays ignored.
    for (const int signal : kEndSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

void quitOnEndSignals() {
    if (sockets[1] < 0) return;
    auto* notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char byte = 0;
        while (::read(sockets[1], &byte, 1) == 1)
            if (!ended) ended = byte;
        // Ends every running loop; before the main loop runs, main sees endSignal() instead.
        if (ended) QCoreApplication::exit(0);
    });
}

int endSignal() { return ended; }

void endBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);  // not reached: the signal's default action ends the process
}

}  // namespace calcora
