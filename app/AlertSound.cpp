#include "AlertSound.h"

#include <QApplication>
#include <canberra.h>

AlertSound::~AlertSound() {
    if (context_) {
        ca_context_destroy(context_);
    }
}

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
    const int result = ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell",
                                       CA_PROP_EVENT_DESCRIPTION, "Input refused", nullptr);
    // Event sounds the user has turned off stay off.
    return result == CA_SUCCESS || result == CA_ERROR_DISABLED;
}

// Connected on the first refusal, not at start-up, and only to a sound server: a bare
// sound device would take the sound without anyone being told whether it played.
void AlertSound::connectOnce() {
    if (connectTried_) {
        return;
    }
    connectTried_ = true;
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Wendrake", CA_PROP_APPLICATION_ID,
                            "io.github.wendrake.Wendrake", nullptr);
    if (ca_context_set_driver(context_, "pulse") != CA_SUCCESS ||
        ca_context_open(context_) != CA_SUCCESS) {
        ca_context_destroy(context_);
        context_ = nullptr;
    }
}
