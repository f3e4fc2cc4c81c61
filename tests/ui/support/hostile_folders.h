// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Places where writing a file fails: a full disk (a small file system of the test's own), a
// folder that takes no new file while its files may still be written, and a file-size limit.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/output/resultfile.h"

namespace calcora::testing {

// A file system of `bytes` mounted on `folder` (which it creates), unmounted at the end. Only the
// superuser may mount one; whyNot() says why there is none.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int bytes) : folder_(folder) {
        QDir().mkpath(folder);
        if (geteuid() != 0) {
            whyNot_ = "a small file system can only be mounted by root";
        } else if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           QString("size=%1,mode=0755").arg(bytes).toLatin1().constData()) != 0) {
            whyNot_ = QString("no small file system could be mounted: ") + std::strerror(errno);
        } else {
            mounted_ = true;
        }
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString whyNot() const { return whyNot_; }
    // Takes the room that is left, in a file of its own.
    void fill() const {
        QFile filler(folder_ + "/filler");
        if (!filler.open(QIODevice::WriteOnly)) return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    QString folder_, whyNot_;
    bool mounted_ = false;
};

// While it lives, `folder` takes no new file (and loses none), though its files may be written:
// by permission for an ordinary user; for the superuser, whom permissions do not stop, by the
// folder's immutable flag.
class NoNewFiles {
public:
    explicit NoNewFiles(const QString& folder) : folder_(QFile::encodeName(folder)) {
        if (geteuid() != 0) {
            set_ = ::chmod(folder_.constData(), 0555) == 0;
        } else if (const int fd = ::open(folder_.constData(), O_RDONLY | O_DIRECTORY); fd >= 0) {
            int flags = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                set_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            ::close(fd);
        }
        if (!set_) whyNot_ = QString("the folder could not be closed to new files: ") + std::strerror(errno);
    }
    ~NoNewFiles() {
        if (!set_) return;
        if (geteuid() != 0) {
            ::chmod(folder_.constData(), 0755);
        } else if (const int fd = ::open(folder_.constData(), O_RDONLY | O_DIRECTORY); fd >= 0) {
            int flags = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            ::close(fd);
        }
    }
    NoNewFiles(const NoNewFiles&) = delete;
    NoNewFiles& operator=(const NoNewFiles&) = delete;

    QString whyNot() const { return whyNot_; }

private:
    QByteArray folder_;
    QString whyNot_;
    bool set_ = false;
};

// writeResultFile in a child process whose files may grow to `limit` bytes; SIGXFSZ is ignored
// there, so that a write past the limit fails (EFBIG) as it would on a full disk.
inline std::optional<WriteFailure> writeWithSizeLimit(const QString& path, const QByteArray& bytes, rlim_t limit) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return WriteFailure{"no pipe", false, false};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &r);
        const auto failure = writeResultFile(path, bytes);
        QByteArray answer = "written";
        if (failure)
            answer = QByteArray(failure->fileKept ? "k" : "-") + (failure->fileThere ? "t" : "-") +
                     failure->reason.toUtf8();
        [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], answer.constData(), static_cast<size_t>(answer.size()));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (answer == "written") return std::nullopt;
    if (answer.size() < 2) return WriteFailure{"the child process failed", false, false};
    return WriteFailure{QString::fromUtf8(answer.mid(2)), answer[0] == 'k', answer[1] == 't'};
}

}  // namespace calcora::testing
