#pragma once

#include <memory>

class TWendrakeForm;

// The program's windows, reachable for the whole run.
extern TWendrakeForm* WendrakeForm;

// Creates every window the program shows, once, in a fixed order, hidden; destroys them
// together at the end.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

private:
    std::unique_ptr<TWendrakeForm> mainWindow_;
};
