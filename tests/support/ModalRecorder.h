#pragma once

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

    ModalRecorder() { qApp->installEventFilter(this); }
    ~ModalRecorder() override { qApp->removeEventFilter(this); }

    std::function<void()> beeper() {
        return [this] {
            events << QStringLiteral("beep");
        };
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
