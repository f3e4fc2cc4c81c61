// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Save As files.
#include "shell/output/resultfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calcora {
namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Writes all of `bytes` at `offset`; 0 or the system's error. `done` counts the bytes written.
int writeAllAt(int fd, const char* bytes, qsizetype size, off_t offset, qsizetype& done) {
    done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, bytes + done, static_cast<size_t>(size - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

int writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

std::optional<QByteArray> readAll(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(st.st_size), '\0');
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

// A device or a pipe cannot be replaced by a file of the same name: it is written into. A pipe
// that nobody reads is refused at once instead of waiting for a reader.
std::optional<QString> writeInto(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return systemReason(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (const int error = writeAll(fd, bytes)) {
        ::close(fd);
        return systemReason(error);
    }
    if (::close(fd) != 0) return systemReason(errno);
    return std::nullopt;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

enum class Outcome { Written, Failed, FolderRefused };

// The new contents go to a file of their own beside the old one, which they replace in one step
// only when they are on disk whole. `FolderRefused`: the folder takes no new file.
Outcome replaceWhole(const QByteArray& path, const QByteArray& bytes, const struct stat* old, int& error) {
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folderOf(path) + "/.calcora-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // Created as any new file is, with the user's umask; the old file's bits are set below.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = errno;
        return old && (error == EACCES || error == EPERM) ? Outcome::FolderRefused : Outcome::Failed;
    }
    error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0) error = errno;
    if (!error && old) {
        // The new file takes the old one's place: it gets its owner (where the user may give it)
        // and its permission bits.
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
        if (::fchmod(fd, old->st_mode & 07777) != 0) error = errno;
    }
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temporary.constData(), path.constData()) != 0) error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return Outcome::Failed;
    }
    return Outcome::Written;
}

// In a folder that takes no new file the file itself is rewritten. Its old contents are read
// first and written back should the new ones fail part-way (a full disk, a file-size limit):
// only the part overwritten, so that putting it back needs no more room than it had.
std::optional<WriteFailure> rewriteInPlace(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES)
            return WriteFailure{QStringLiteral("Its folder takes no new file, and the file cannot be read to keep "
                                               "its contents while it is rewritten"),
                                true, true};
        return WriteFailure{systemReason(error), true, true};
    }
    const std::optional<QByteArray> old = readAll(fd);
    if (!old) {
        const int error = errno;
        ::close(fd);
        return WriteFailure{systemReason(error), true, true};
    }
    qsizetype done = 0;
    bool truncated = false;
    int error = writeAllAt(fd, bytes.constData(), bytes.size(), 0, done);
    if (!error) {
        if (::ftruncate(fd, bytes.size()) != 0) error = errno;
        else truncated = bytes.size() < old->size();
    }
    if (!error && ::fsync(fd) != 0) error = errno;
    if (!error) {
        if (::close(fd) != 0) return WriteFailure{systemReason(errno), false, true};
        return std::nullopt;
    }

    const qsizetype damaged = truncated ? old->size() : std::min(done, old->size());
    qsizetype restored = 0;
    bool kept = writeAllAt(fd, old->constData(), damaged, 0, restored) == 0 && ::ftruncate(fd, old->size()) == 0 &&
                ::fsync(fd) == 0;
    if (kept) {
        const std::optional<QByteArray> now = readAll(fd);
        kept = now && *now == *old;
    }
    ::close(fd);
    return WriteFailure{systemReason(error), kept, true};
}

}  // namespace

std::optional<WriteFailure> writeResultFile(const QString& path, const QByteArray& bytes) {
    const std::optional<QByteArray> found = nativeFileName(path);
    if (!found)
        return WriteFailure{QStringLiteral("More than one file in its folder has a name that reads so"), true, true};
    const QByteArray& native = *found;
    struct stat old {};
    const bool existed = ::stat(native.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) {
        if (auto why = writeInto(native, bytes)) return WriteFailure{*why, false, false};
        return std::nullopt;
    }
    if (existed) {
        // The superuser may write any file, but a file without write permission is read-only to it too.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return WriteFailure{QStringLiteral("The file is read-only"), true, true};
        if (::access(native.constData(), W_OK) != 0) return WriteFailure{systemReason(errno), true, true};
    }

    int error = 0;
    switch (replaceWhole(native, bytes, existed ? &old : nullptr, error)) {
    case Outcome::Written: return std::nullopt;
    case Outcome::Failed: return WriteFailure{systemReason(error), existed, existed};
    case Outcome::FolderRefused: return rewriteInPlace(native, bytes);
    }
    return std::nullopt;
}

std::optional<QByteArray> nativeFileName(const QString& path) {
    const QByteArray direct = QFile::encodeName(path);
    struct stat st {};
    if (!path.contains(QChar::ReplacementCharacter) || ::lstat(direct.constData(), &st) == 0) return direct;
    // Component by component: each read from its folder where its own bytes name nothing.
    QByteArray out = path.startsWith('/') ? "/" : "";
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
        const QByteArray prefix = out.isEmpty() || out.endsWith('/') ? out : out + '/';
        const QByteArray candidate = prefix + QFile::encodeName(part);
        if (!part.contains(QChar::ReplacementCharacter) || ::lstat(candidate.constData(), &st) == 0) {
            out = candidate;
            continue;
        }
        QList<QByteArray> matches;
        if (DIR* folder = ::opendir(out.isEmpty() ? "." : out.constData())) {
            while (const dirent* entry = ::readdir(folder))
                if (QFile::decodeName(entry->d_name) == part) matches << QByteArray(entry->d_name);
            ::closedir(folder);
        }
        if (matches.size() > 1) return std::nullopt;
        out = matches.size() == 1 ? prefix + matches.front() : candidate;
    }
    return out;
}

}  // namespace calcora
