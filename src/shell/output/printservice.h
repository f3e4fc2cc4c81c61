// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Talking to the print service (CUPS) with time limits: whether it answers, and sending a
// document as print jobs whose fate is then asked of it. Every call may run in a thread of its
// own: each opens a connection of its own, which gives up when the service falls silent.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace calcora {

// Where the print service is, as this thread's settings say (the environment, client.conf).
struct PrintServer {
    QByteArray host;  // a name, an address or the path of a local socket
    int port = 0;
    int encryption = 0;
};
PrintServer currentPrintServer();

// Whether the service answers a question within `silenceMs`.
bool printServiceAnswers(const PrintServer& server, int silenceMs);

struct PrintJob {
    QByteArray printer;  // a queue's name; an instance's "/name" is left out
    QByteArray title;    // the job's name in the queue
    std::vector<std::pair<QByteArray, QByteArray>> options;
    QByteArray pdf;  // the document
    int jobs = 1;    // the document is sent as this many jobs
};

// Sends the jobs and looks at them and at their printer a little while (until each is done, or
// the printer stops, for at most `watchMs`): nothing when they were taken and nothing went
// wrong, else why not. The service falling silent for `silenceMs` ends the attempt.
std::optional<QString> sendPrintJobs(const PrintServer& server, const PrintJob& job, int silenceMs, int watchMs);

// While it lives, this thread's print-service calls go to a service that is not there, so that
// they fail at once (the print dialog lists printers on this thread, with no time limit).
class NoPrintService {
public:
    NoPrintService();
    ~NoPrintService();
    NoPrintService(const NoPrintService&) = delete;
    NoPrintService& operator=(const NoPrintService&) = delete;

private:
    PrintServer saved_;
};

}  // namespace calcora
