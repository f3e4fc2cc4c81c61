// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A print service (cupsd) of the test's own: its folder, socket and port, run as the user who
// runs the tests and ended by the test. Its queues: "PDF" (cups-pdf, writing into the test's
// folder; only where cupsd runs as root, in a mount namespace of its own that shows cups-pdf a
// configuration of the test's), "Rejecting" (takes no job), "Stopped" (takes jobs, prints none)
// and "Unplugged" (its device is not there; only where cupsd runs as root). The program reaches it through CUPS_SERVER.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <cups/cups.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace calcora::testing {

class PrivateCups {
public:
    PrivateCups() { start(); }
    ~PrivateCups() {
        if (cupsd_.state() != QProcess::NotRunning) {
            resume();
            cupsd_.kill();
            cupsd_.waitForFinished(10000);
        }
        if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
    }
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when the service runs; else why there is none (a test then skips with it).
    QString whyNot() const { return whyNot_; }
    // Where cups-pdf writes; empty where there is no PDF queue (and why in pdfWhyNot).
    QString pdfFolder() const { return pdfFolder_; }
    QString pdfWhyNot() const { return pdfWhyNot_; }
    QString spoolFolder() const { return folder_ + "/spool"; }
    bool hasUnpluggedQueue() const { return unplugged_; }

    // Stops (SIGSTOP) and continues the service; false when it is not running.
    bool pause() { return signal(SIGSTOP); }
    bool resume() { return signal(SIGCONT); }
    void end() {
        resume();
        cupsd_.kill();
        cupsd_.waitForFinished(10000);
    }

    struct Job {
        int id;
        QString printer, title;
        ipp_jstate_t state;
    };
    // Every job the service knows of, finished or not.
    std::vector<Job> jobs() const {
        cups_job_t* list = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
        std::vector<Job> out;
        for (int i = 0; i < n; ++i)
            out.push_back({list[i].id, list[i].dest, QString::fromUtf8(list[i].title), list[i].state});
        cupsFreeJobs(n, list);
        std::sort(out.begin(), out.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
        return out;
    }
    // Waits for the service to finish every job (it prints in the background).
    bool allJobsDone() const {
        return QTest::qWaitFor(
            [this] {
                for (const Job& j : jobs())
                    if (j.state < IPP_JSTATE_STOPPED) return false;
                return true;
            },
            60000);
    }

    // The end of the service's log and its own output, to tell what it did.
    QString log() const {
        QString text = adminOutput_;
        for (const char* name : {"/log/error_log", "/log/cupsd"}) {
            QFile f(folder_ + name);
            if (f.open(QIODevice::ReadOnly)) text += "\n" + QString::fromLocal8Bit(f.readAll().right(1500));
        }
        return text.trimmed();
    }

private:
    bool signal(int which) {
        const qint64 pid = cupsd_.state() == QProcess::Running ? cupsd_.processId() : 0;
        return pid > 0 && ::kill(static_cast<pid_t>(pid), which) == 0;
    }

    void start() {
        if (!QFile::exists(kCupsd)) return fail("there is no cupsd (Debian package cups)");
        // Below the system's temporary folder: run as root, cupsd hands the jobs to filters that
        // run as the user lp, who must reach the spool.
        QByteArray pattern = "/tmp/calcora-cups-XXXXXX";
        if (!::mkdtemp(pattern.data())) return fail("no folder for it");
        folder_ = QString::fromLocal8Bit(pattern);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : {"conf", "spool/tmp", "cache", "state", "log", "pdf", "etc-cups", "cups-pdf-spool"})
            QDir(folder_).mkpath(sub);
        socket_ = folder_ + "/cups.sock";
        const bool root = geteuid() == 0;
        const QString user = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
        const QString group = QString::fromLocal8Bit(getgrgid(getegid())->gr_name);

        write("conf/cupsd.conf", QString("Listen %1\nListen 127.0.0.1:%2\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                         "DefaultAuthType None\nPreserveJobFiles Yes\nMaxJobs 0\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                         "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                                         "  </Limit>\n</Policy>\n")
                                     .arg(socket_)
                                     .arg(freePort()));
        QString files = QString(
                            "ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                            "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                            "PageLog %1/log/page_log\nPrintcap %1/state/printcap\nFileDevice Yes\n")
                            .arg(folder_);
        files += root ? "SystemGroup root\n" : QString("User %1\nGroup %2\nSystemGroup %2\n").arg(user, group);
        write("conf/cups-files.conf", files);
        write("etc-cups/cups-pdf-calcora.conf",
              QString("Out %1/pdf\nAnonDirName %1/pdf\nSpool %1/cups-pdf-spool\nGrp root\n").arg(folder_));

        const QString cupsd = QString("%1 -f -c %2/conf/cupsd.conf -s %2/conf/cups-files.conf").arg(kCupsd, folder_);
        const bool privateEtc = root && QFile::exists("/usr/bin/unshare") && QFile::exists(kCupsPdf) &&
                                QProcess::execute("/usr/bin/unshare", {"--mount", "true"}) == 0;
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.setStandardOutputFile(folder_ + "/log/cupsd");
        cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        if (privateEtc) {
            // cups-pdf reads its configuration from the system's folder only: the namespace shows
            // it the test's folder there, and nothing outside the namespace changes.
            cupsd_.start("/usr/bin/unshare",
                         {"--mount", "--propagation", "private", "--", "/bin/sh", "-c",
                          QString("mount --bind %1/etc-cups /etc/cups && exec %2").arg(folder_, cupsd)});
        } else {
            cupsd_.start(kCupsd, {"-f", "-c", folder_ + "/conf/cupsd.conf", "-s", folder_ + "/conf/cups-files.conf"});
        }
        if (!cupsd_.waitForStarted(10000)) return fail("cupsd could not be started");

        qputenv("CUPS_SERVER", socket_.toLocal8Bit());
        cupsSetServer(socket_.toLocal8Bit().constData());
        const bool up = QTest::qWaitFor(
            [this] {
                if (cupsd_.state() == QProcess::NotRunning) return true;
                http_t* http = httpConnect2(socket_.toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC,
                                            HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
                if (http) httpClose(http);
                return http != nullptr;
            },
            30000);
        if (!up || cupsd_.state() == QProcess::NotRunning) return fail("cupsd did not start: " + log());

        if (privateEtc) {
            if (!admin("lpadmin", {"-p", "PDF", "-E", "-v", "cups-pdf:/calcora", "-P", kCupsPdfPpd}))
                return fail("no PDF queue: " + log());
            pdfFolder_ = folder_ + "/pdf";
        } else {
            pdfWhyNot_ = root ? "cups-pdf or a mount namespace is not available"
                              : "cups-pdf writes only for a print service run by root";
        }
        if (!admin("lpadmin", {"-p", "Rejecting", "-E", "-v", "file:///dev/null"}) ||
            !admin("cupsreject", {"-r", "Closed for the holidays", "Rejecting"}) ||
            !admin("lpadmin", {"-p", "Stopped", "-E", "-v", "file:///dev/null"}) ||
            !admin("cupsdisable", {"-r", "Out of paper", "Stopped"}))
            return fail("its queues could not be made: " + log());
        // A print service that is not run by root takes no queue on a device of the system's.
        unplugged_ = admin("lpadmin", {"-p", "Unplugged", "-E", "-v", "serial:/nonexistent/tty"});
    }

    bool admin(const QString& tool, const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", socket_);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        for (const char* folder : {"/usr/sbin/", "/usr/bin/", "/sbin/"})
            if (QFile::exists(QString(folder) + tool)) {
                p.start(QString(folder) + tool, arguments);
                break;
            }
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            adminOutput_ = tool + ": " + QString::fromLocal8Bit(p.readAll());
            return false;
        }
        return true;
    }

    void write(const QString& name, const QString& text) {
        QFile f(folder_ + "/" + name);
        if (f.open(QIODevice::WriteOnly)) f.write(text.toLocal8Bit());
    }

    static int freePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        int port = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0)
            port = ntohs(a.sin_port);
        ::close(s);
        return port;
    }

    void fail(const QString& why) { whyNot_ = "no private print service: " + why; }

    static constexpr const char* kCupsd = "/usr/sbin/cupsd";
    static constexpr const char* kCupsPdf = "/usr/lib/cups/backend/cups-pdf";
    static constexpr const char* kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    QProcess cupsd_;
    QString folder_, socket_, pdfFolder_, pdfWhyNot_, whyNot_, adminOutput_;
    bool unplugged_ = false;
};

}  // namespace calcora::testing
