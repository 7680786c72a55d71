#include "ListBox.h"

#include <QAccessible>
#include <QKeyEvent>

namespace {
constexpr int kItemHeight = 16;
}

ListBox::ListBox(const QStringList& items, QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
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
}

// With nothing selected the caret still rests on an item. The first Up or Down selects that
// item rather than moving past it, so that January and 1 can be reached with Down; Home,
// End and the page keys select the item they move to even when it is the caret's.
void ListBox::keyPressEvent(QKeyEvent* event) {
    const bool nothingSelected = selectedIndex() == -1 && currentIndex().isValid();
    const int key = event->key();
    const bool plain = event->modifiers() == Qt::NoModifier;
    if (nothingSelected && plain && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        setSelectedIndex(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
    const bool jump = key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp ||
                      key == Qt::Key_PageDown;
    if (plain && jump && selectedIndex() == -1 && currentIndex().isValid()) {
        setSelectedIndex(currentRow());
    }
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    caretRow_ = current.row();
    QListWidget::currentChanged(current, previous);
}

// The selection changes before the caret moves with it, so the caret's row here is still
// the row it rested on.
void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListWidget::selectionChanged(selected, deselected);
    if (hasFocus() && selectedIndex() != -1 && selectedIndex() == caretRow_) {
        tellSelectedItemIsFocused();
    }
}

void ListBox::tellSelectedItemIsFocused() {
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(selectedIndex()); // one column, no headers: the child is the row
    QAccessible::updateAccessibility(&focus);
}
