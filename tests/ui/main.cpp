// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the widget tests inside one application object, in a home folder of their own and with settings kept for this
// run only, as the program keeps them.
#include <QApplication>
#include <gtest/gtest.h>

#include "../support/private_home.h"
#include "shell/system/nosettings.h"

int main(int argc, char** argv) {
    const calcora::testing::PrivateHome home;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    calcora::keepSettingsForThisRunOnly();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
