// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of this run only.
#include "shell/nosettings.h"

#include <QSettings>
#include <QTemporaryDir>

namespace calcora {

void keepSettingsForThisRunOnly() {
    static QTemporaryDir folder;  // removed at the end of the program
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, folder.isValid() ? folder.path() : QString());
}

}  // namespace calcora
