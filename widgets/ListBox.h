#pragma once

#include <QListWidget>

// A single-selection list of fixed-height items whose position is read as an index,
// -1 when nothing is selected.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    ListBox(const QStringList& items, QWidget* parent);

    int selectedIndex() const;
    // -1 clears the selection.
    void setSelectedIndex(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
