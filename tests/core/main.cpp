// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the core tests in a home folder of their own.
#include <gtest/gtest.h>

#include "../support/private_home.h"

int main(int argc, char** argv) {
    const calcora::testing::PrivateHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
