// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/ListBox.h"

#include <QKeyEvent>

namespace {

constexpr int kItemHeight = 16;

// With NumLock off the keypad sends the navigation keys themselves, marked as keypad
// keys; with NumLock on it sends digits, which go to the type-ahead search. Shift and Ctrl
// change nothing in a single-selection list.
bool MovesTheSelection(Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers ignored =
        Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier;
    return (modifiers & ~ignored) == Qt::NoModifier;
}

} // namespace

ListBox::ListBox(const QStringList& items, QWidget* parent)
    : QListWidget(parent)
    , accessibleEvents_(this) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Whole items, as in a list box: at the end a strip is left below the last item.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, this);
        item->setSizeHint(QSize(0, kItemHeight)); // the list view stretches items to its width
    }
}

int ListBox::selectedIndex() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setSelectedIndex(int index) {
    if (index < 0) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
}

// The navigation keys are worked out here rather than by the list view, which starts
// from its caret: after the selection has been cleared there is none, and it would pick
// the first item whatever the key.
void ListBox::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> row = rowNamedBy(*event);
    accessibleEvents_.keyPressed(*event, row.has_value());
    if (row) {
        const int from = selectedIndex();
        setSelectedIndex(*row);
        if (selectedIndex() == from) {
            accessibleEvents_.navigationKeyMovedNothing();
        }
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::keyReleaseEvent(QKeyEvent* event) {
    accessibleEvents_.keyReleased(*event);
    QListWidget::keyReleaseEvent(event);
}

// The row a navigation key moves the selection to. With nothing selected, the first Up
// or Down selects the item under the caret (the first item when there is no caret), so
// that January and 1 can be reached with Down.
std::optional<int> ListBox::rowNamedBy(const QKeyEvent& event) const {
    if (count() == 0 || !MovesTheSelection(event.modifiers())) {
        return std::nullopt;
    }
    const int last = count() - 1;
    const int selected = selectedIndex();
    const int from = selected >= 0 ? selected : std::max(currentRow(), 0);
    const int step = selected >= 0 ? 1 : 0;
    switch (event.key()) {
    case Qt::Key_Up:
        return std::max(from - step, 0);
    case Qt::Key_Down:
        return std::min(from + step, last);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    case Qt::Key_PageUp:
        return std::max(from - rowsPerPage(), 0);
    case Qt::Key_PageDown:
        return std::min(from + rowsPerPage(), last);
    default:
        return std::nullopt;
    }
}

// A page keeps one item of the last page in view.
int ListBox::rowsPerPage() const { return std::max(viewport()->height() / kItemHeight - 1, 1); }

// A click beside the items, Ctrl+click and Ctrl+Space would deselect; the list keeps its
// choice instead.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

// The list view's own accessibility events, a focus for every move of the caret and a
// selection for every move of the selection, are left out: the list tells them itself.
void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    accessibleEvents_.changed();
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    accessibleEvents_.changed();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    accessibleEvents_.focusChanged();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    accessibleEvents_.focusChanged();
}
