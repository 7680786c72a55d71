#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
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
        stuckCheck_.callOnTimeout(this, &ModalRecorder::closeStuckDialog);
        stuckCheck_.start(1000);
    }
    ~ModalRecorder() override { qApp->removeEventFilter(this); }

    std::function<void()> beeper() {
        return [this] {
            events << QStringLiteral("beep");
        };
    }

private:
    static constexpr int kStuckAfterMs = 5000;
    QTimer stuckCheck_;
    QPointer<QDialog> openDialog_;
    QElapsedTimer openFor_;

    // No test keeps a modal dialog open for seconds, but a dialog run while it was already
    // shown was never seen opening, and its test would wait for ever: closed, and recorded,
    // so that the test fails instead.
    void closeStuckDialog() {
        QDialog* open = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (dialog && dialog->isVisible() && dialog->isModal()) {
                open = dialog;
            }
        }
        if (open != openDialog_) {
            openDialog_ = open;
            openFor_.start();
        } else if (open && openFor_.elapsed() >= kStuckAfterMs) {
            events << QStringLiteral("stuck: ") + open->objectName();
            open->close();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (active && dialog && event->type() == QEvent::Show && dialog->isModal()) {
            events << dialog->objectName();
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
