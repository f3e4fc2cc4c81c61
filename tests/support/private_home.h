// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program runs with a home and XDG folders of its own, removed when it ends, so
// that no test reads or writes the files of the user who runs the tests. Each CTest test is a
// program run of its own, so each test has its own folders.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace calcora::testing {

class PrivateHome {
public:
    PrivateHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "calcora-test-home-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no private home folder");
        root_ = pattern;
        set("HOME", "");
        set("XDG_CONFIG_HOME", ".config");
        set("XDG_DATA_HOME", ".local/share");
        set("XDG_STATE_HOME", ".local/state");
        set("XDG_CACHE_HOME", ".cache");
        set("XDG_RUNTIME_DIR", "runtime");
        std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
        set("TMPDIR", "tmp");
    }
    ~PrivateHome() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    const std::filesystem::path& path() const { return root_; }

private:
    void set(const char* variable, const char* sub) {
        const std::filesystem::path folder = *sub ? root_ / sub : root_;
        std::filesystem::create_directories(folder);
        setenv(variable, folder.c_str(), 1);
    }

    std::filesystem::path root_;
};

}  // namespace calcora::testing
