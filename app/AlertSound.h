// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

class CanberraLibrary;
struct ca_context;

// The system's alert sound: the sound theme's "bell" event through the desktop's sound
// server, or the toolkit's beep where no server answers (Qt's beep does nothing on
// Wayland). Exactly one of the two plays per call.
class AlertSound {
public:
    AlertSound();
    ~AlertSound();
    AlertSound(const AlertSound&) = delete;
    AlertSound& operator=(const AlertSound&) = delete;

    void play();

private:
    bool playBell();
    void connectOnce();
    void disconnect();

    std::unique_ptr<CanberraLibrary> canberra_;
    ca_context* context_ = nullptr;
    bool connectTried_ = false;
};
