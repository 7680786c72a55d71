// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

// Does to the window system's key events what Qt's accessibility bridge does while a screen
// reader listens to the keyboard (QSpiApplicationAdaptor::eventFilter): holds each key press
// and release that reaches the program until the screen reader has answered, then posts a
// copy to the object it was meant for. A shortcut is matched before the bridge sees the key,
// so it acts at once, ahead of the keys held before it.
class HeldKeys : public QObject {
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held_;

public:
    HeldKeys() { qApp->installEventFilter(this); }
    ~HeldKeys() override { qApp->removeEventFilter(this); }

    // The screen reader's answers come back, in order, for every key held so far.
    void answer() {
        for (auto& [target, event] : std::exchange(held_, {})) {
            if (target) {
                QCoreApplication::postEvent(target, event.release());
            }
        }
        QCoreApplication::sendPostedEvents();
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        held_.emplace_back(
            target, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                key->nativeScanCode(), key->nativeVirtualKey(),
                                                key->nativeModifiers(), key->text(),
                                                key->isAutoRepeat(), key->count()));
        return true;
    }
};
