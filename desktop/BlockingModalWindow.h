// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

class QWindow;

// The modal window that blocks the top-level window of this native window, or null when none
// does (or the native window is none of the program's).
QWindow* BlockingModalWindow(quintptr nativeWindow);
