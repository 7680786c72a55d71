#include "AccessibleListEvents.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <chrono>

namespace {

// Longer than a held key's repeat (30-40 ms, 60 ms when slow), shorter than the pause
// between presses of a key.
constexpr std::chrono::milliseconds kHeldKeyPace{100};

int SelectedRow(const QAbstractItemView& view) {
    const QModelIndexList rows = view.selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

} // namespace

AccessibleListEvents::AccessibleListEvents(QAbstractItemView* view)
    : view_(view) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kHeldKeyPace);
    QObject::connect(&quiet_, &QTimer::timeout, view, [this] {
        if (pending_) {
            tell();
        }
    });
}

void AccessibleListEvents::changed() {
    if (!QAccessible::isActive()) {
        return;
    }
    if (quiet_.isActive()) {
        pending_ = true;
    } else {
        tell();
    }
}

// The first key after a pause is told at once; the keys that follow it closely wait for the
// last of them. Typing ahead is told key by key, as each letter is typed on purpose.
void AccessibleListEvents::navigationKeyMoved() { quiet_.start(); }

void AccessibleListEvents::focusChanged() {
    if (pending_) {
        tell();
    }
    toldFocused_ = -1;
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
