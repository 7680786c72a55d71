// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "app/AlertSound.h"

#include "app/CanberraLibrary.h"

#include <QApplication>

AlertSound::AlertSound() = default;

AlertSound::~AlertSound() { disconnect(); }

void AlertSound::play() {
    if (!playBell()) {
        QApplication::beep();
    }
}

bool AlertSound::playBell() {
    connectOnce();
    if (!context_) {
        return false;
    }
    const int result = canberra_->contextPlay(context_, 0, CA_PROP_EVENT_ID, "bell",
                                              CA_PROP_EVENT_DESCRIPTION, "Input refused", nullptr);
    // Event sounds the user has turned off stay off.
    return result == CA_SUCCESS || result == CA_ERROR_DISABLED;
}

// Loaded and connected on the first refusal, not at start-up, and only to a sound server:
// a bare sound device would take the sound without anyone being told whether it played.
void AlertSound::connectOnce() {
    if (connectTried_) {
        return;
    }
    connectTried_ = true;
    canberra_ = std::make_unique<CanberraLibrary>();
    if (!canberra_->loaded() || canberra_->contextCreate(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    canberra_->contextChangeProps(context_, CA_PROP_APPLICATION_NAME, "Wendrake",
                                  CA_PROP_APPLICATION_ID, "io.github.wendrake.Wendrake", nullptr);
    if (canberra_->contextSetDriver(context_, "pulse") != CA_SUCCESS ||
        canberra_->contextOpen(context_) != CA_SUCCESS) {
        disconnect();
    }
}

void AlertSound::disconnect() {
    if (context_) {
        canberra_->contextDestroy(context_);
        context_ = nullptr;
    }
}
