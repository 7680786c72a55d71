#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# Builds the YearToInt fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer and runs it from the committed seed corpus.
#   scripts/fuzz.sh [SECONDS] [BUILD_DIR]    (default 60 seconds, build/fuzz)
# Needs Debian's clang and libclang-rt-dev. Fails on a crash or a disagreement, and on any
# warning.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=${2:-build/fuzz}
mkdir -p "$out/corpus"

clang++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -O1 -g \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. -Itests/support \
    weekday/YearToInt.cpp tests/fuzz/fuzz_year_to_int.cpp -o "$out/fuzz_year_to_int"

# New inputs go to a scratch corpus; the committed seeds stay as they are.
"$out/fuzz_year_to_int" -max_total_time="$seconds" -max_len=64 -print_final_stats=1 \
    -artifact_prefix="$out/" "$out/corpus" tests/fuzz/corpus
