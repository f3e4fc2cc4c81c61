// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a Save As file: an existing regular file is replaced whole or not at all and keeps
// its permission bits (and owner); a read-only file is refused, also for the superuser;
// something that is not a regular file (a device, a pipe) is written into directly.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace calcora {

// Nothing when `bytes` were written to `path`, else why not (the system's reason where it gives one).
std::optional<QString> writeResultFile(const QString& path, const QByteArray& bytes);

// Why a file could not be written at `path`, asked of the system without writing anything
// (for a printer that prints to a file and tells no reason of its own).
QString whyNotWritable(const QString& path);

}  // namespace calcora
