// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

// Runs work once, when the widget is first shown, before it is first painted. Text laid
// out or measured there loads its font only for a window that opens: start-up has none of
// that work for windows the user may never open.
void OnFirstShow(QWidget* widget, std::function<void()> work);
