// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print service through libcups, each call on a connection of its own with time limits.
// libcups is loaded when the first print asks for it: linked to the program, it and the libraries
// it needs (GnuTLS, Kerberos, Avahi ...) would be loaded at every start.
#include "shell/output/printservice.h"

#include <QStringList>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cups/cups.h>
#include <dlfcn.h>
#include <memory>
#include <thread>

namespace calcora {
namespace {

constexpr const char* kCupsLibrary = "libcups.so.2";

using Clock = std::chrono::steady_clock;

// The functions of libcups used here, each under its own name and with its type from the header.
// clang-format off
#define CALCORA_CUPS_FUNCTIONS(F)                                                                                \
    F(cupsAddOption) F(cupsCancelJob2) F(cupsDoRequest) F(cupsEncodeOptions2) F(cupsEncryption)                  \
    F(cupsFinishDocument) F(cupsFreeOptions) F(cupsLastError) F(cupsLastErrorString) F(cupsServer)               \
    F(cupsSetEncryption) F(cupsSetServer) F(cupsStartDocument) F(cupsUser) F(cupsWriteRequestData)               \
    F(httpAssembleURIf) F(httpClearFields) F(httpClose) F(httpConnect2) F(httpFlush) F(httpHead)                 \
    F(httpSetTimeout) F(httpUpdate) F(ippAddString) F(ippAddStrings) F(ippDelete) F(ippFindAttribute)            \
    F(ippGetCount) F(ippGetInteger) F(ippGetStatusCode) F(ippGetString) F(ippNewRequest) F(ippPort) F(ippSetPort)
// clang-format on

struct CupsLibrary {
#define CALCORA_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    CALCORA_CUPS_FUNCTIONS(CALCORA_CUPS_POINTER)
#undef CALCORA_CUPS_POINTER
    QString missing;  // why it could not be loaded; empty when it was
};

// libcups, loaded on the first call (from any thread) and kept for the rest of the run.
const CupsLibrary& cups() {
    static const CupsLibrary library = [] {
        CupsLibrary l;
        void* handle = dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            l.missing = QString::fromLocal8Bit(dlerror());
            return l;
        }
#define CALCORA_CUPS_BIND(name)                                        \
    l.name = reinterpret_cast<decltype(l.name)>(dlsym(handle, #name)); \
    if (!l.name && l.missing.isEmpty()) l.missing = QString("%1 has no %2").arg(kCupsLibrary, #name);
        CALCORA_CUPS_FUNCTIONS(CALCORA_CUPS_BIND)
#undef CALCORA_CUPS_BIND
        return l;
    }();
    return library;
}

bool cupsLoaded() { return cups().missing.isEmpty(); }

// A connection that gives up when the service has said nothing for its time limit.
struct Connection {
    http_t* http = nullptr;
    bool silent = false;  // it gave up
    ~Connection() {
        if (http) cups().httpClose(http);
    }
};

int giveUp(http_t*, void* data) {
    static_cast<Connection*>(data)->silent = true;
    return 0;
}

std::unique_ptr<Connection> connectTo(const PrintServer& server, int silenceMs, int& error) {
    auto c = std::make_unique<Connection>();
    errno = 0;
    c->http = cups().httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC,
                                  static_cast<http_encryption_t>(server.encryption), 1, silenceMs, nullptr);
    if (!c->http) {
        error = errno ? errno : ECONNREFUSED;
        return nullptr;
    }
    cups().httpSetTimeout(c->http, silenceMs / 1000.0, giveUp, c.get());
    return c;
}

// Whether the service says anything at all before the connection gives up. An IPP request (a
// POST) first waits a fixed second for the service's go-ahead before its time limit counts, so a
// silent service is found out sooner by a question without a body.
bool heard(Connection& c) {
    cups().httpClearFields(c.http);
    if (cups().httpHead(c.http, "/") != 0) return false;
    http_status_t status;
    while ((status = cups().httpUpdate(c.http)) == HTTP_STATUS_CONTINUE) {
    }
    cups().httpFlush(c.http);
    return !c.silent && status != HTTP_STATUS_ERROR;
}

QString withoutFullStop(const char* text) {
    QString s = QString::fromUtf8(text ? text : "").trimmed();
    while (s.endsWith('.')) s.chop(1);
    return s;
}

QString unreachable(int error) {
    return QString("The print service could not be reached: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString silentFor(int silenceMs) {
    return QString("The print service did not answer within %1 seconds").arg(QString::number(silenceMs / 1000.0));
}

// The attributes asked of one object (a job or a printer); nothing when the service failed.
struct Attributes {
    int state = 0;
    QString message;
    QStringList reasons;
};

std::optional<Attributes> ask(Connection& c, ipp_op_t op, const char* uriAttribute, const QByteArray& uri,
                              const char* stateName, const char* messageName, const char* reasonsName) {
    ipp_t* request = cups().ippNewRequest(op);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriAttribute, nullptr, uri.constData());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().cupsUser());
    const char* wanted[] = {stateName, messageName, reasonsName};
    cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    ipp_t* response = cups().cupsDoRequest(c.http, request, "/");
    if (!response) return std::nullopt;
    Attributes a;
    if (ipp_attribute_t* s = cups().ippFindAttribute(response, stateName, IPP_TAG_ENUM))
        a.state = cups().ippGetInteger(s, 0);
    if (ipp_attribute_t* m = cups().ippFindAttribute(response, messageName, IPP_TAG_TEXT))
        a.message = withoutFullStop(cups().ippGetString(m, 0, nullptr));
    if (ipp_attribute_t* r = cups().ippFindAttribute(response, reasonsName, IPP_TAG_KEYWORD))
        for (int i = 0; i < cups().ippGetCount(r); ++i)
            a.reasons << QString::fromUtf8(cups().ippGetString(r, i, nullptr));
    const bool ok = cups().ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    cups().ippDelete(response);
    if (!ok) return std::nullopt;
    return a;
}

QByteArray uriOf(const char* resource, const QByteArray& name) {
    char uri[HTTP_MAX_URI];
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/%s/%s", resource,
                            name.constData());
    return uri;
}

// What the reasons of a stopped printer say, where it has no message of its own.
QString reasonText(const Attributes& a) {
    if (!a.message.isEmpty()) return a.message;
    QStringList shown;
    for (const QString& r : a.reasons)
        if (r != "none") shown << r;
    return shown.join(", ");
}

// Create-Job on this connection alone (cupsCreateJob asks about the printer on the thread's
// default connection, which has no time limit). The job's id, 0 on failure.
int createJob(Connection& c, const QByteArray& printer, const QByteArray& title, int count, cups_option_t* options) {
    ipp_t* request = cups().ippNewRequest(IPP_OP_CREATE_JOB);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                        uriOf("printers", printer).constData());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().cupsUser());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cups().cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
    cups().cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
    ipp_t* response = cups().cupsDoRequest(c.http, request, ("/printers/" + printer).constData());
    int id = 0;
    if (ipp_attribute_t* a = cups().ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
        id = cups().ippGetInteger(a, 0);
    cups().ippDelete(response);
    return cups().cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ? id : 0;
}

}  // namespace

PrintServer currentPrintServer() {
    if (!cupsLoaded()) return {};
    return {cups().cupsServer(), cups().ippPort(), static_cast<int>(cups().cupsEncryption())};
}

bool printServiceAnswers(const PrintServer& server, int silenceMs) {
    if (!cupsLoaded()) return false;
    int error = 0;
    auto c = connectTo(server, silenceMs, error);
    // Refused at once, it answers all the same: that there is no service.
    if (!c) return error != ETIMEDOUT;
    if (!heard(*c)) return !c->silent;
    ipp_t* request = cups().ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ipp_t* response = cups().cupsDoRequest(c->http, request, "/");
    cups().ippDelete(response);
    return !c->silent;
}

std::optional<QString> sendPrintJobs(const PrintServer& server, const PrintJob& job, int silenceMs, int watchMs) {
    if (!cupsLoaded()) return QString("The print service's library could not be loaded: %1").arg(cups().missing);
    int error = 0;
    auto c = connectTo(server, silenceMs, error);
    if (!c) return unreachable(error);
    if (!heard(*c) && c->silent) return silentFor(silenceMs);
    const QString printer = QString::fromUtf8(job.printer);

    cups_option_t* options = nullptr;
    int count = 0;
    for (const auto& [name, value] : job.options)
        count = cups().cupsAddOption(name.constData(), value.constData(), count, &options);
    std::vector<int> ids;
    std::optional<QString> failure;
    for (int n = 0; n < job.jobs && !failure; ++n) {
        const int id = createJob(*c, job.printer, job.title, count, options);
        bool sent = id > 0 && cups().cupsStartDocument(c->http, job.printer.constData(), id, job.title.constData(),
                                                       CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
        sent = sent && cups().cupsWriteRequestData(c->http, job.pdf.constData(), static_cast<size_t>(job.pdf.size())) ==
                           HTTP_STATUS_CONTINUE;
        sent = sent && cups().cupsFinishDocument(c->http, job.printer.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
        if (id > 0) ids.push_back(id);
        if (c->silent) failure = silentFor(silenceMs);
        else if (!sent)
            failure = QString("The printer \"%1\" did not take the job: %2")
                          .arg(printer, withoutFullStop(cups().cupsLastErrorString()));
    }
    cups().cupsFreeOptions(count, options);
    if (failure) {
        // A job that was made but not sent whole is taken back.
        if (!ids.empty() && !c->silent) cups().cupsCancelJob2(c->http, job.printer.constData(), ids.back(), 0);
        return failure;
    }

    // Taken: what became of the jobs, and of their printer, while they begin.
    const QByteArray printerUri = uriOf("printers", job.printer);
    const auto until = Clock::now() + std::chrono::milliseconds(watchMs);
    for (;;) {
        const auto p = ask(*c, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", printerUri, "printer-state",
                           "printer-state-message", "printer-state-reasons");
        if (c->silent) return silentFor(silenceMs);
        bool pending = false;
        for (int id : ids) {
            const auto j = ask(*c, IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", uriOf("jobs", QByteArray::number(id)),
                               "job-state", "job-printer-state-message", "job-state-reasons");
            if (c->silent) return silentFor(silenceMs);
            if (!j) continue;
            if (j->state == IPP_JSTATE_CANCELED || j->state == IPP_JSTATE_ABORTED) {
                QString why = j->message.isEmpty() && p ? reasonText(*p) : j->message;
                if (why.isEmpty()) why = reasonText(*j);
                return QString("The printer \"%1\" could not print the job%2")
                    .arg(printer, why.isEmpty() ? QString() : ": " + why);
            }
            // Held by the service itself, not by the user's wish: it could not be sent to the printer.
            if (j->state == IPP_JSTATE_HELD && !j->reasons.contains("job-hold-until-specified") &&
                !j->reasons.contains("job-incoming") && !j->message.isEmpty())
                return QString(
                           "The printer \"%1\" could not print the job (%2); it is held in its queue to be "
                           "tried again")
                    .arg(printer, j->message);
            pending = pending || j->state < IPP_JSTATE_COMPLETED;
        }
        if (p && p->state == IPP_PSTATE_STOPPED) {
            const QString why = reasonText(*p);
            return QString("The printer \"%1\" is stopped%2; the job waits in its queue until it is started again")
                .arg(printer, why.isEmpty() ? QString() : " (" + why + ")");
        }
        if (!pending || Clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

NoPrintService::NoPrintService() : saved_(currentPrintServer()) {
    // A local socket below a file: no one can serve it, and connecting fails at once.
    if (cupsLoaded()) cups().cupsSetServer("/dev/null/no-print-service");
}

NoPrintService::~NoPrintService() {
    if (!cupsLoaded()) return;
    cups().cupsSetServer(saved_.host.constData());
    cups().ippSetPort(saved_.port);
    cups().cupsSetEncryption(static_cast<http_encryption_t>(saved_.encryption));
}

}  // namespace calcora
