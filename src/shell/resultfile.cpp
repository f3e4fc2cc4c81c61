// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Save As files.
#include "shell/resultfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calcora {
namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A device or a pipe cannot be replaced by a file of the same name: it is written into. A pipe
// that nobody reads is refused at once instead of waiting for a reader.
std::optional<QString> writeInto(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return systemReason(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            return systemReason(error);
        }
        done += n;
    }
    if (::close(fd) != 0) return systemReason(errno);
    return std::nullopt;
}

}  // namespace

std::optional<QString> writeResultFile(const QString& path, const QByteArray& bytes) {
    const QByteArray native = QFile::encodeName(path);
    struct stat old {};
    const bool existed = ::stat(native.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return writeInto(native, bytes);
    if (existed) {
        // The superuser may write any file, but a file without write permission is read-only to it too.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return QStringLiteral("The file is read-only");
        if (::access(native.constData(), W_OK) != 0) return systemReason(errno);
    }

    // Written whole or not at all: a failure leaves an existing file as it was.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a short write (a full disk) is seen here and not lost in a late flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    // Qt tells "Unknown error" for a failed write: the system's reason is in errno.
    const auto why = [&file](int error) { return error ? systemReason(error) : file.errorString(); };
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = why(errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit()) return why(errno);

    // The new file took the place of the old one: it gets the old one's permission bits and owner.
    if (existed) {
        struct stat now {};
        if (::stat(native.constData(), &now) == 0) {
            // Best effort: an ordinary user may not give a file to another group, and the new file is theirs.
            if (now.st_uid != old.st_uid || now.st_gid != old.st_gid)
                [[maybe_unused]] const int owned = ::chown(native.constData(), old.st_uid, old.st_gid);
            if ((now.st_mode & 07777) != (old.st_mode & 07777)) ::chmod(native.constData(), old.st_mode & 07777);
        }
    }
    return std::nullopt;
}

QString whyNotWritable(const QString& path) {
    const QFileInfo info(path);
    const QByteArray file = QFile::encodeName(info.absoluteFilePath()), folder = QFile::encodeName(info.absolutePath());
    struct stat st {};
    if (::stat(file.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return systemReason(EISDIR);
        if (::access(file.constData(), W_OK) != 0) return systemReason(errno);
    } else if (::stat(folder.constData(), &st) != 0) {
        return systemReason(errno);
    } else if (::access(folder.constData(), W_OK | X_OK) != 0) {
        return systemReason(errno);
    }
    return QStringLiteral("The file could not be written");
}

}  // namespace calcora
