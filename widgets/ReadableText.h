// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

// The colour of a text on a background the program fixes, whatever the desktop's palette:
// the colour the window would use, while it keeps a contrast of at least 4.5 to 1 (WCAG's
// level for normal text), otherwise black or white, whichever contrasts more.
namespace ReadableText {

inline constexpr double kMinimumContrast = 4.5;

// WCAG 2's contrast ratio, from 1 (none) to 21 (black on white).
double contrast(const QColor& first, const QColor& second);

QColor on(const QColor& background, const QColor& preferred);

} // namespace ReadableText
