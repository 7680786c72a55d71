#include "WindowSet.h"

#include "WendrakeForm.h"

TWendrakeForm* WendrakeForm = nullptr;

WindowSet::WindowSet()
    : mainWindow_(std::make_unique<TWendrakeForm>()) {
    WendrakeForm = mainWindow_.get();
}

WindowSet::~WindowSet() {
    WendrakeForm = nullptr;
}
