// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Stands in for the user in front of the modal dialogs: records, in order, every beep and
// every modal dialog that opens, and closes each dialog as soon as it is up.
class ModalRecorder : public QObject {
public:
    QStringList events;
    // Runs while the dialog is open, before it is closed.
    std::function<void(QDialog*)> whileOpen;
    // Off while a test closes its dialogs itself.
    bool active = true;

    ModalRecorder() {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &ModalRecorder::closeStuckDialogs);
    }
    ~ModalRecorder() override { qApp->removeEventFilter(this); }

    std::function<void()> beeper() {
        return [this] {
            events << QStringLiteral("beep");
        };
    }

private:
    QList<QPointer<QDialog>> closing_; // seen opening, closed as soon as they are up

    // A dialog run while it was already shown was never seen opening, and its test would
    // wait for ever. When the application is about to wait for events, such a dialog is
    // open with nothing to close it: closed, and recorded, so that the test fails instead.
    void closeStuckDialogs() {
        if (!active) {
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (dialog && dialog->isVisible() && dialog->isModal() && !closing_.contains(dialog)) {
                events << QStringLiteral("stuck: ") + dialog->objectName();
                dialog->close();
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Hide) {
            closing_.removeAll(dialog);
        }
        if (active && dialog && event->type() == QEvent::Show && dialog->isModal()) {
            events << dialog->objectName();
            closing_ << dialog;
            QTimer::singleShot(0, dialog, [this, dialog] {
                if (whileOpen) {
                    whileOpen(dialog);
                }
                dialog->close();
            });
        }
        return false;
    }
};
