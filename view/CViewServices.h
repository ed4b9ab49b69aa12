// What the view is given to work with, so that a test can record and replace each part.
#pragma once

#include "Settings.h"

#include <functional>
#include <string>

class Clock;
class CPictureSet;
class SoundService;

struct CViewServices {
    SoundService& sound;
    // Paces the animations and the computer's slide.
    Clock& clock;
    const CPictureSet& pictures;
    // The folder of the settings file, asked each time the file is read or written.
    std::function<std::string()> settingsFolder;
    // Shows the title picture as the splash and returns when it has closed.
    std::function<void()> runSplash;
    // Runs the New Game box on the view's settings, whose level, rounds, undo and navigation
    // it changes in place; gives IDOK or IDCANCEL. Without it New Game does nothing.
    std::function<int(Settings& settings)> runNewGame = {};
    // Shows the result box for the person's and the computer's match totals; without it the
    // match ends on its result pictures alone.
    std::function<void(int playerTotal, int computerTotal)> runResult = {};
    // Tells the person something worth knowing; without it, in a message box.
    std::function<void(const std::string& text)> tell = {};
};
