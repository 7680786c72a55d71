// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "widgets/FirstShow.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace {

// Watches its parent for the first show, runs the work and leaves.
class FirstShowWatcher : public QObject {
public:
    FirstShowWatcher(QWidget* widget, std::function<void()> work)
        : QObject(widget)
        , work_(std::move(work)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            std::exchange(work_, nullptr)();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void OnFirstShow(QWidget* widget, std::function<void()> work) {
    new FirstShowWatcher(widget, std::move(work));
}
