// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QMenu>

#include <deque>

// A menu bar's drop-down that the Alt of the access key that opened it does not close.
//
// While a screen reader listens to the keyboard, Qt's accessibility bridge holds each key
// press and release until the reader has seen it and then delivers a copy, but a shortcut
// acts on the key at once. Typed quickly, Alt+E opens the menu before the held Alt press is
// delivered, and Qt's menu takes a late Alt press for the key that closes it.
//
// A menu opened from the keyboard puts the menu bar in its keyboard mode, which holds the
// focus; Qt's menu ends that mode only when it closes itself (a command, Escape, Alt). Closed
// by the window system instead, as a Wayland compositor dismisses a popup, it leaves the menu
// bar with the focus (QMenu::hideEvent), which a window activated later gives back to the
// menu bar instead of the control that had it.
//
// The compositor may close it after the user has typed into it: mutter withdraws a popup
// whose grab names a key already released, once the next key is down. Keys the bridge still
// holds then come after the close and went to the main window (an A meant for "About" chose
// April). The menu watches the keys that reach the program while it is open, ahead of the
// bridge, and acts on a held letter of its own when its copy comes after such a close. Qt 6.4's
// Wayland plugin delivers the compositor's close at once, ahead of keys it has read and not
// yet delivered (fixed in Qt 6.8): a letter that comes that late is not seen as the menu's.
class DropDownMenu : public QMenu {
    Q_OBJECT

public:
    DropDownMenu(const QString& title, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Alt was down when the menu opened and has not been released since: an Alt press that
    // comes now was pressed before the menu opened.
    bool altHeldSinceShown_ = false;
    // Closed by a close request, not by the menu's own keys or commands.
    bool closedFromOutside_ = false;

    struct TypedKey {
        QEvent::Type type;
        int key;
        quint32 nativeModifiers;
        quint32 scanCode;
        quint32 virtualKey;
        bool operator==(const TypedKey&) const = default;
    };
    static TypedKey Typed(const QKeyEvent& event);
    QAction* actionForLetter(int key) const;
    void stopWatchingKeys();

    // The keys that reached the program while the menu was open and whose copies from the
    // bridge have not come yet, in order.
    std::deque<TypedKey> typedWhileOpen_;
    // Closed from outside with some of those keys still to come.
    bool closedBeforeItsKeys_ = false;
};
