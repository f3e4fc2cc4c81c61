// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of this run only.
#include "shell/system/nosettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <sys/stat.h>

namespace calcora {
namespace {

// Made on first use, removed at the end of the program.
QTemporaryDir& folderOfThisRun() {
    static QTemporaryDir folder(QDir::tempPath() + "/calcora-settings-XXXXXX");
    return folder;
}

}  // namespace

void keepSettingsForThisRunOnly() {
    const QTemporaryDir& folder = folderOfThisRun();
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, folder.isValid() ? folder.path() : QString());
    // Without a runtime folder of the session Qt makes one of its own in the temporary folder
    // (runtime-USER) and leaves it there: a folder of this run serves instead.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if ((!runtime || !*runtime) && folder.isValid()) {
        const QByteArray path = QFile::encodeName(folder.path() + "/runtime");
        if (::mkdir(path.constData(), 0700) == 0) ::setenv("XDG_RUNTIME_DIR", path.constData(), 1);
    }
}

void removeSettingsOfThisRun() { folderOfThisRun().remove(); }

}  // namespace calcora
