#pragma once

// The application: checks that a window can be shown, starts Qt, runs the
// main window until the user closes it, and returns the exit status.
class CQuorinApp {
public:
    int Run(int argc, char* argv[]);
};
