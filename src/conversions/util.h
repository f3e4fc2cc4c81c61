// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the Numeric Converter.
#pragma once

namespace calcora {

class Session;

void registerNumericConverter(Session& session);  // "Util"
}  // namespace calcora
