// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

class QAbstractItemView;
class QKeyEvent;

// What a single-selection list view tells screen readers of its selected and focused item:
// each only when it has changed since it was last told. A screen reader works through every
// event in turn, asking the program about each, so a held navigation key that moves the
// selection every 30-40 ms would leave it seconds behind; the moves of a held key are told as
// one. A held key is known by what the window system marks as its repeats, not by how closely
// its presses reach the program, which a busy machine changes.
class AccessibleListEvents {
public:
    explicit AccessibleListEvents(QAbstractItemView* view);

    // The selection or the caret has moved: told at once, unless a held navigation key's
    // moves are under way.
    void changed();
    // A key press has reached the list, before it acts; `navigation` when it is a key that
    // moves the selection. A navigation key's repeats hold their moves back; any other press,
    // made on purpose, first tells what they held back, and its own move is told at once.
    void keyPressed(const QKeyEvent& event, bool navigation);
    // A navigation key has moved nothing: held on at an end, the selection has stopped there,
    // and what the key held back is told while it still repeats.
    void navigationKeyMovedNothing();
    // A key has been let go: the real release of a held navigation key tells where the
    // selection stopped; one after which the window system still holds the key down is a
    // repeat's, whatever Qt marks it.
    void keyReleased(const QKeyEvent& event);
    // The view has gained or lost the keyboard focus, which screen readers are told of the
    // view itself: what is still to tell is told, and the next focused item is told anew. A
    // key held across the change goes on elsewhere, and its release may never come here: its
    // next repeat here counts as a press.
    void focusChanged();

private:
    void tellHeldBack();
    void tell();
    void send(QAccessible::Event event, int row) const;

    QAbstractItemView* view_;
    int lastKey_ = 0;      // the navigation key last pressed in the view, 0 after any other
    bool holding_ = false; // its repeats are under way, their moves held back
    bool releasedWhileDown_ = false; // let go as Qt says, but still down: its next press repeats
    bool pending_ = false;           // a move is held back
    int toldSelected_ = -1;
    int toldFocused_ = -1;
};
