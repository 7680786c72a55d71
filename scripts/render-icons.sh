#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# Renders the program icon's PNG sizes from its vector drawing. Run after changing
# icons/wendrake.svg; the PNGs are committed so that building needs no SVG renderer.
# Needs Debian's librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")/../icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" wendrake.svg > "wendrake-$size.png"
done
