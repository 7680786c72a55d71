// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "accessibility/AccessibleListEvents.h"

#include "desktop/KeyboardState.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>

namespace {

int SelectedRow(const QAbstractItemView& view) {
    const QModelIndexList rows = view.selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

} // namespace

AccessibleListEvents::AccessibleListEvents(QAbstractItemView* view)
    : view_(view) {}

void AccessibleListEvents::changed() {
    if (!QAccessible::isActive()) {
        return;
    }
    if (holding_) {
        pending_ = true;
    } else {
        tell();
    }
}

// X's autorepeat reaches Qt as a release and a press with the same time, which Qt's X11
// plugin marks as repeats (QXcbKeyboard::handleKeyEvent) when it has both at hand; Qt's
// Wayland plugin marks its own repeats alike. A repeat of a key not pressed here since the
// focus came counts as its press: its first move here is told at once.
void AccessibleListEvents::keyPressed(const QKeyEvent& event, bool navigation) {
    const bool repeat =
        navigation && event.key() == lastKey_ && (event.isAutoRepeat() || releasedWhileDown_);
    releasedWhileDown_ = false;
    if (!repeat) {
        tellHeldBack();
    }
    holding_ = repeat;
    lastKey_ = navigation ? event.key() : 0;
}

void AccessibleListEvents::navigationKeyMovedNothing() { tellHeldBack(); }

// Only the held key's own release ends its repeats: a modifier let go meanwhile does not, nor
// a repeat's release that Qt took for the key's own (KeyboardState). A key let go and pressed
// again before the X server is asked counts as still held: its moves are told at its release.
void AccessibleListEvents::keyReleased(const QKeyEvent& event) {
    if (event.isAutoRepeat() || event.key() != lastKey_) {
        return;
    }
    if (KeyboardState::stillDown(event)) {
        releasedWhileDown_ = true;
        return;
    }
    holding_ = false;
    lastKey_ = 0;
    tellHeldBack();
}

void AccessibleListEvents::focusChanged() {
    holding_ = false;
    releasedWhileDown_ = false;
    lastKey_ = 0;
    tellHeldBack();
    toldFocused_ = -1;
}

void AccessibleListEvents::tellHeldBack() {
    if (pending_) {
        tell();
    }
}

// One column and no headers: an item's child number is its row. Qt tells the new
// selection before the old, as here.
void AccessibleListEvents::tell() {
    pending_ = false;
    const int selected = SelectedRow(*view_);
    if (selected != toldSelected_) {
        if (selected != -1) {
            send(QAccessible::SelectionAdd, selected);
        }
        if (toldSelected_ != -1 && toldSelected_ < view_->model()->rowCount()) {
            send(QAccessible::SelectionRemove, toldSelected_);
        }
        toldSelected_ = selected;
    }
    const int focused = view_->hasFocus() ? view_->currentIndex().row() : -1;
    if (focused != toldFocused_) {
        if (focused != -1) {
            send(QAccessible::Focus, focused);
        }
        toldFocused_ = focused;
    }
}

void AccessibleListEvents::send(QAccessible::Event event, int row) const {
    QAccessibleEvent told(view_, event);
    told.setChild(row);
    QAccessible::updateAccessibility(&told);
}
