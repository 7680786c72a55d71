// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// The baseline for the screen reader benchmark: a plain Qt window with two QListWidgets of
// the program's items, named as the program names its lists, and a line edit, built as any
// Qt program would build them.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QListWidget* NamedList(const QStringList& items, const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->addItems(items);
    list->setAccessibleName(name);
    return list;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Plain lists");
    window.setGeometry(224, 116, 526, 365);
    auto* layout = new QVBoxLayout(&window);
    const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    QStringList days;
    for (int day = 1; day <= 31; ++day) {
        days << QString::number(day);
    }
    layout->addWidget(NamedList(months, "Select a Month", &window));
    layout->addWidget(NamedList(days, "Select a Date", &window));
    auto* year = new QLineEdit(&window);
    year->setAccessibleName("Enter a Year between 1901 and 2099");
    layout->addWidget(year);
    window.show();
    return QApplication::exec();
}
