#pragma once

#include <QAccessible>
#include <QTimer>

class QAbstractItemView;

// What a single-selection list view tells screen readers of its selected and focused item:
// each only when it has changed since it was last told. A screen reader works through every
// event in turn, asking the program about each, so a held navigation key that moves the
// selection every 30-40 ms would leave it seconds behind; the moves of such a key are told as
// one, once they stop.
class AccessibleListEvents {
public:
    explicit AccessibleListEvents(QAbstractItemView* view);

    // The selection or the caret has moved: told at once, unless a navigation key's moves are
    // under way.
    void changed();
    // A navigation key has moved the selection; another move within a held key's pace is
    // part of the same key's moves. A key that moves nothing, at an end, holds nothing back.
    void navigationKeyMoved();
    // The view has gained or lost the keyboard focus, which screen readers are told of the
    // view itself: what is still to tell is told, and the next focused item is told anew.
    void focusChanged();

private:
    void tell();
    void send(QAccessible::Event event, int row) const;

    QAbstractItemView* view_;
    QTimer quiet_; // runs while navigation keys come at a held key's pace
    bool pending_ = false;
    int toldSelected_ = -1;
    int toldFocused_ = -1;
};
