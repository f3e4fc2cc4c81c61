// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names kept in a set: its nodes never move, so the views handed out stay valid.
#include "shell/core/names.h"

#include <mutex>
#include <set>

namespace calcora {

const std::string& keptName(std::string_view name) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(guard);
    if (auto it = names.find(name); it != names.end()) return *it;
    return *names.emplace(name).first;
}

std::string_view numberedName(std::string_view prefix, int number) {
    return keptName(std::string(prefix) + std::to_string(number));
}

std::vector<std::string_view> numbered(std::string_view prefix, int from, int to) {
    std::vector<std::string_view> out;
    for (int i = from; i <= to; ++i) out.push_back(numberedName(prefix, i));
    return out;
}

}  // namespace calcora
