// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

// The years the program answers for, first and last included.
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2099;
