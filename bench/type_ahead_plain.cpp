// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// The baseline for typing ahead: a plain Qt window with a year box, an OK button that
// refuses a year out of range with a plain modal dialog, and a Help button, all with
// Qt's own behaviour. A year in range paints the window blue, as Wendrake paints it for a
// Monday; a refused one paints it silver.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Plain type-ahead");
    window.setGeometry(224, 116, 526, 365);
    auto* client = new QWidget(&window);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    auto* year = new QLineEdit(client);
    year->setMaxLength(4);
    year->setGeometry(288, 160, 121, 24);
    auto* ok = new QPushButton("OK", client);
    ok->setGeometry(64, 208, 89, 33);
    auto* help = new QPushButton("&Help", client);
    help->setGeometry(352, 208, 89, 33);
    auto* refusal = new QDialog(&window);
    refusal->setWindowTitle("Year Out of Range");
    auto* close = new QPushButton("OK", refusal);
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, refusal, &QDialog::accept);
    auto* helpWindow = new QDialog(&window);
    helpWindow->setWindowTitle("What do I do?");
    auto* closeHelp = new QPushButton("OK", helpWindow);
    closeHelp->setDefault(true);
    QObject::connect(closeHelp, &QPushButton::clicked, helpWindow, &QDialog::accept);
    const auto answer = [&] {
        const int value = year->text().toInt();
        QPalette colours = client->palette();
        if (value < 1901 || value > 2099) {
            colours.setColor(QPalette::Window, QColor(192, 192, 192));
            client->setPalette(colours);
            refusal->exec();
            year->selectAll(); // as Wendrake leaves it, so that a year typed replaces it
            return;
        }
        colours.setColor(QPalette::Window, QColor(0, 0, 255));
        client->setPalette(colours);
    };
    QObject::connect(ok, &QPushButton::clicked, answer);
    QObject::connect(year, &QLineEdit::returnPressed, answer);
    QObject::connect(help, &QPushButton::clicked, helpWindow, &QDialog::exec);
    window.show();
    year->setFocus();
    return QApplication::exec();
}
