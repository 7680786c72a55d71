// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// Time from the key press of a refused input to the alert's sound request having been
// handed to the sound server, on the first refusal (which opens the sound library and
// connects to the server) and on the later ones. Needs a sound server: bench/run.sh starts
// a private PulseAudio and counts the streams it receives.
#include "ProgramFixture.h"
#include "app/AlertSound.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ProgramFixture program; // its stand-in user closes each refusal's dialog as it opens
    const MainWindowDriver& ui = program.ui;
    AlertSound sound;
    Clock::time_point requested;
    ui.form->setAlertSound([&] {
        sound.play();
        requested = Clock::now();
    });

    constexpr int kRefusals = 21;
    std::vector<double> latencies;
    ui.year()->setFocus(); // nothing selected, no year: "You forgot something"
    for (int i = 0; i < kRefusals; ++i) {
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(ui.year(), Qt::Key_Return);
        latencies.push_back(Milliseconds(requested - pressed));
    }

    std::vector<double> later(latencies.begin() + 1, latencies.end());
    std::sort(later.begin(), later.end());
    std::printf("key press to sound request: first refusal %.2f ms; later %d: median %.2f ms, "
                "at most %.2f ms\n",
                latencies.front(), kRefusals - 1, later[later.size() / 2], later.back());
    return program.user.events.size() == kRefusals ? 0 : 1; // each refusal showed its dialog
}
