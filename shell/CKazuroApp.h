// The application: loads the pictures, builds the main window and handles About and Introduction.
#pragma once

#include "CKazuroDoc.h"
#include "CMainFrame.h"
#include "CPictureSet.h"
#include "CSeedSource.h"
#include "CommandTable.h"
#include "SoundService.h"
#include "StartupOptions.h"
#include "SystemClock.h"

#include <functional>
#include <memory>
#include <string>

// The services the program runs on; a test replaces them to watch the start-up.
struct CAppServices {
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    std::function<std::string()> settingsFolder;
    // Where a match the window closes on is kept for Continue; none is kept without it.
    std::function<std::string()> stateFolder;
    // The folder of the desktop preferences (the zoom); without one they are not kept.
    std::function<std::string()> preferencesFolder;
    // The folder that holds the program and its introduction.
    std::function<std::string()> programFolder;
    std::function<void()> runSplash;
    // The seed of each new match's deals: the clock, unless a replay was asked for.
    std::function<unsigned()> matchSeed = ClockSeed;
    int toolbarId = kMainResource;
};

// The folder of kazuro.ini, asked anew each time: the current directory when it holds one,
// else kazuro/ in the user's configuration folder. Other files of the user's preferences
// belong beside it.
std::string SettingsFolder();

// The program's own services: the sound device, the settings folder (also the preferences'),
// the user's state folder,
// the title splash.
CAppServices DefaultAppServices();

class CKazuroApp {
public:
    explicit CKazuroApp(CAppServices services, StartupOptions startup = {});
    ~CKazuroApp();
    CKazuroApp(const CKazuroApp&) = delete;
    CKazuroApp& operator=(const CKazuroApp&) = delete;

    // Starts up to the shown main window; false (after saying so) when it cannot be created.
    bool InitInstance();

    void OnAppAbout();
    void OnHelpIntroduction();

    CMainFrame* MainFrame() { return m_pMainFrame.get(); }
    CKazuroDoc& Document() { return m_document; }
    CommandTable& Commands() { return m_commands; }
    // What the command line chose for this run.
    const StartupOptions& Startup() const { return m_startup; }

private:
    CAppServices m_services;
    StartupOptions m_startup;
    CPictureSet m_pictures;
    CommandTable m_commands;
    CKazuroDoc m_document;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
