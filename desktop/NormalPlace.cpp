// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "desktop/NormalPlace.h"

void NormalPlace::settle(const QRect& place) { normal_ = prior_ = place; }

void NormalPlace::movedTo(const QRect& place, bool sameChange) {
    if (place == normal_) {
        return;
    }
    if (!sameChange) {
        prior_ = normal_;
    }
    normal_ = place;
}

void NormalPlace::enlarged() { movedSinceEnlarged_ = false; }

void NormalPlace::movedWhileEnlarged() { movedSinceEnlarged_ = true; }

void NormalPlace::hiddenEnlarged() {
    if (!movedSinceEnlarged_) {
        normal_ = prior_;
    }
}
