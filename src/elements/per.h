// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic table window "Per": one button per element, each showing the element card.
#pragma once

namespace calcora {

class Session;

void registerPeriodicTable(Session& session);
}
