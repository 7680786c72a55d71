// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Brings back a window whose minimising would leave the user with nothing to work with.
// Window managers differ here: KWin minimises a main window under a modal dialog, and
// openbox and KWin offer minimise on a dialog whose hints ask for no minimise box.
// - The main window minimised while a modal dialog is open would leave the dialog alone on
//   the screen, or nothing once it closes: both come straight back.
// - A modal dialog minimised, or any dialog minimised while it had the keyboard (by its own
//   frame), would leave nothing to use (some window managers minimise its owner with it):
//   it and its owner come straight back.
// - A dialog minimised alone otherwise, by a window manager's request, has no taskbar entry
//   to come back from: it comes back too, unless its owner went first (then it comes back
//   with its owner).
class MinimisedWindowRestorer : public QObject {
public:
    // Watches the main window and each of the secondary windows it owns.
    MinimisedWindowRestorer(QWidget& mainWindow, const QList<QWidget*>& secondaryWindows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mainWindowMinimised();
    void secondaryWindowMinimised(QWidget& window);

    QWidget& mainWindow_;
    // The program's window that last had the keyboard.
    QPointer<QWindow> lastFocused_;
};
