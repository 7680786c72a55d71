// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// The baseline: a plain Qt main window of the same size with the same kinds of controls
// (menu bar, two lists, a line edit, three buttons, a label, seven hidden dialogs) and
// none of the program's own work.
#include "FirstFrame.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setGeometry(224, 116, 526, 365);
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("Exit");
    QMenu* help = window.menuBar()->addMenu("H&elp");
    help->addAction("&What do I do?");
    help->addAction("&About");
    auto* months = new QListWidget(client);
    months->setGeometry(128, 40, 121, 97);
    for (int month = 1; month <= 12; ++month) {
        months->addItem(QString::number(month));
    }
    auto* days = new QListWidget(client);
    days->setGeometry(368, 40, 57, 97);
    for (int day = 1; day <= 31; ++day) {
        days->addItem(QString::number(day));
    }
    (new QLineEdit(client))->setGeometry(288, 160, 121, 24);
    for (int i = 0; i < 3; ++i) {
        (new QPushButton("Button", client))->setGeometry(64 + 144 * i, 208, 89, 33);
    }
    for (int i = 0; i < 4; ++i) {
        (new QLabel("Label", client))->setGeometry(16, 40 + 60 * i, 100, 16);
    }
    for (int i = 0; i < 7; ++i) {
        auto* dialog = new QDialog(&window);
        (new QPlainTextEdit("Text", dialog))->setGeometry(8, 8, 200, 100);
        (new QPushButton("OK", dialog))->setGeometry(8, 120, 77, 27);
    }
    new FirstFrameProbe(&window);
    window.show();
    return QApplication::exec();
}
