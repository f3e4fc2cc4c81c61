// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a Save As file: an existing regular file is replaced whole or left exactly as it was
// and keeps its permission bits (and owner); a read-only file is refused, also for the
// superuser; something that is not a regular file (a device, a pipe) is written into directly.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace calcora {

struct WriteFailure {
    QString reason;          // the system's reason where it gives one
    bool fileKept = false;   // a file that was there is exactly as it was before
    bool fileThere = false;  // there was a file of that name before
};

// Nothing when `bytes` were written to `path`, else why not and what became of the file there.
std::optional<WriteFailure> writeResultFile(const QString& path, const QByteArray& bytes);

// The name of `path` on the file system. A name read from the file system whose bytes are not
// valid in the system's encoding reaches the program with replacement characters in it: the one
// entry of its folder that reads so is meant. Nothing when several entries read alike.
std::optional<QByteArray> nativeFileName(const QString& path);

}  // namespace calcora
