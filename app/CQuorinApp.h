#pragma once

// The application: starts the toolkit (on Qt, after checking that a window
// can be shown; on Windows, the common controls and restart registration),
// runs the main window until the user closes it, and returns the exit status.
// Each backend's app/ folder defines it.
class CQuorinApp {
public:
    int Run(int argc, char* argv[]);
};
