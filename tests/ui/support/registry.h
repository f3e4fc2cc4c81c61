// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that walk the windows follow the session's registry: each keeps what it expects of a
// window in a map keyed by form name, and a window registered without an entry, or an entry
// naming no registered window, fails the test, so that no window goes untested unnoticed.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/windows/session.h"

namespace calcora::testing {

template <class Expected>
using ByForm = std::map<std::string, Expected, std::less<>>;

// Every registered form of the session with its entry, in the order of registration. Fails
// naming each registered form the map has no entry for (it is left out) and each entry that
// names no registered form.
template <class Expected>
std::vector<std::pair<std::string, const Expected*>> registered(const Session& session,
                                                                const ByForm<Expected>& expected, const char* what) {
    std::vector<std::pair<std::string, const Expected*>> out;
    const std::vector<std::string> forms = session.registeredForms();
    for (const std::string& form : forms) {
        const auto entry = expected.find(form);
        if (entry == expected.end())
            ADD_FAILURE() << "the window " << form << " is registered but " << what << " has no entry for it";
        else out.emplace_back(form, &entry->second);
    }
    for (const auto& [form, entry] : expected)
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            ADD_FAILURE() << what << " names " << form << ", which is not a registered window";
    return out;
}

// The forms whose entries `pick` selects, for a test instantiated per window (the registry is
// compared with the map by a test of its own, through `registered`).
template <class Expected, class Pick>
std::vector<std::string> formsWhere(const ByForm<Expected>& expected, Pick pick) {
    std::vector<std::string> out;
    for (const auto& [form, entry] : expected)
        if (pick(entry)) out.push_back(form);
    return out;
}

}  // namespace calcora::testing
