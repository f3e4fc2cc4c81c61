#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the tree is as clang-format lays it out by the tree's .clang-format: a
# change that is not formatted fails here with the formatter's own report of where.
#   tests/program/format.sh [CLANG_FORMAT]   (clang-format-14, the formatter the style was set with)
set -euo pipefail
cd "$(dirname "$0")/../.."
formatter=${1:-clang-format-14}
mapfile -d '' files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
"$formatter" --style=file --dry-run --Werror "${files[@]}"
echo "${#files[@]} files as the formatter lays them out"
