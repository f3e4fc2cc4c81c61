// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of this run only.
#include "shell/nosettings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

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
}

void removeSettingsOfThisRun() { folderOfThisRun().remove(); }

}  // namespace calcora
