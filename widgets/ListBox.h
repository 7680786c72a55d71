// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "accessibility/AccessibleListEvents.h"

#include <QListWidget>

#include <optional>

// A single-selection list of fixed-height items whose position is read as an index,
// -1 when nothing is selected. Once an item is chosen, no key or click takes the choice
// away: it only ever moves to another item.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    ListBox(const QStringList& items, QWidget* parent);

    int selectedIndex() const;
    // -1 clears the selection.
    void setSelectedIndex(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    std::optional<int> rowNamedBy(const QKeyEvent& event) const;
    int rowsPerPage() const;
    // Screen readers follow the focused item. A selection that lands on the item the caret
    // already rests on moves no caret, and is told as a focus on that item all the same.
    AccessibleListEvents accessibleEvents_;
};
