#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

// Start-up benchmark probe: when the window's first frame has been painted and flushed to
// the screen, prints the monotonic clock and the resident memory, then ends the process.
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
        if (event->type() != QEvent::Expose || !window->isExposed()) {
            return false;
        }
        window->removeEventFilter(this);
        QCoreApplication::sendEvent(window, event); // paints and flushes the frame now
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame-ns %lld rss-kib %ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, ResidentKib());
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    static long ResidentKib() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmRSS:", 0) == 0) {
                return std::stol(line.substr(6));
            }
        }
        return -1;
    }
};
