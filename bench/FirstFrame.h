// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

// Start-up benchmark probe: when the window's first frame has been painted and flushed,
// prints the monotonic clock and the process's memory then (private and PSS, with RSS for
// reference, and the private pages of its own executable; see ProcessMemory.h), copies
// /proc/self/maps to the file FIRST_FRAME_MAPS names, if set, and ends the process. On
// Wayland it ends only once the compositor has answered the frame, so that the frame surely
// reached it; the time the compositor received it is read on the compositor's side.
class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QWidget* window)
        : QObject(window) {
        window->winId(); // the platform window exists from here on
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::UpdateRequest && painted_) {
            std::_Exit(0);
        }
        if (event->type() != QEvent::Expose || !window->isExposed() || painted_) {
            return false;
        }
        painted_ = true;
        QCoreApplication::sendEvent(window, event); // paints and flushes the frame now
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const ProcessMemory memory = ProcessMemory::now();
        std::printf("first-frame-ns %lld private-kib %ld pss-kib %ld rss-kib %ld "
                    "executable-kib %ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    memory.privateKib, memory.pssKib, memory.rssKib,
                    ProcessMemory::ownExecutableKib());
        std::fflush(stdout);
        CopyMapsTo(std::getenv("FIRST_FRAME_MAPS"));
        if (QGuiApplication::platformName() != QLatin1String("wayland")) {
            std::_Exit(0);
        }
        window->requestUpdate(); // delivered when the compositor's frame callback comes
        return true;
    }

private:
    // What is mapped at the first frame (the shared objects loaded by then), for bench/run.sh.
    static void CopyMapsTo(const char* path) {
        if (path) {
            std::ifstream maps("/proc/self/maps");
            std::ofstream(path) << maps.rdbuf();
        }
    }

    bool painted_ = false;
};
