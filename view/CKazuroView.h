// The board view: owns the match, the drag state and the six settings, and draws the scene.
#pragma once

#include "CGame.h"
#include "CScenePainter.h"
#include "CSeedSource.h"
#include "CTray.h"
#include "Settings.h"
#include "Surface.h"
#include "Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CCmdUI;
class Clock;
class CommandTable;
class CPictureSet;
class SoundService;

// What the view is given to work with, so that a test can record and replace each part.
struct ViewServices {
    SoundService& sound;
    // Paces the animations and the computer's slide.
    Clock& clock;
    const CPictureSet& pictures;
    // The folder of the settings file, asked each time the file is read or written.
    std::function<std::string()> settingsFolder;
    // Shows the title picture as the splash and returns when it has closed.
    std::function<void()> runSplash;
    // Runs the New Game box on the view's level, rounds, undo and navigation settings, which
    // it changes in place; gives IDOK or IDCANCEL. Without it New Game does nothing.
    std::function<int(int& level, int& rounds, int& undo, int& navi)> runNewGame = {};
    // Shows the result box for the person's and the computer's match totals; without it the
    // match ends on its result pictures alone.
    std::function<void(int playerTotal, int computerTotal)> runResult = {};
    // The seed from which each new match draws its deals.
    std::function<unsigned()> matchSeed = ClockSeed;
};

class CKazuroView : public WindowClient {
public:
    // Reads the settings, starts the opening cue and shows the splash.
    explicit CKazuroView(ViewServices services);
    // Writes the settings and silences every sound.
    ~CKazuroView() override;
    CKazuroView(const CKazuroView&) = delete;
    CKazuroView& operator=(const CKazuroView&) = delete;

    // Attaches the view's window, created once the view itself exists.
    void Create(Window& window);
    // Enters the view's commands and their state handlers.
    void RegisterCommands(CommandTable& commands);

    // Composes the scene and copies it to the window, then moves the game on: the round end's
    // presentation after the drop that completed the board, or the computer's move.
    void OnDraw(Surface& window) override;
    void OnLButtonDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLButtonUp(int x, int y) override;

    // The game commands and the states of Reset and Undo.
    void OnGameNew();
    void OnGameReset();
    void OnGameUndo();
    void OnUpdateGameReset(CCmdUI& ui) const;
    void OnUpdateGameUndo(CCmdUI& ui) const;

    void PlayCue(int waveId);
    void StopSounds();
    void LoadSettings(int& anime, int& sound, int& level, int& rounds, int& undo, int& navi);
    void SaveSettings(int anime, int sound, int level, int rounds, int undo, int navi);
    void DrawBackground(Surface& surface) const;

    // Slides the computer's chosen number from its slot to its square through the mouse
    // handlers, after showing that the computer thinks.
    void PlayComputerMove();
    // Plays the finish or the result animation over the scene the window shows.
    enum class Animation { Finish = 1, Result = 2 };
    void RunAnimation(Animation kind);

    // The match, for the tests that set up situations through the rules.
    CGame& Game() { return m_game; }
    const CGame& Game() const { return m_game; }
    bool IsDragging() const { return m_bDragging; }
    const Settings& CurrentSettings() const { return m_settings; }

private:
    void ComposeScene(Surface& scene) const;
    void ContinueAfterScene(Surface& scene, Surface& window);
    void PresentRoundEnd(Surface& scene, Surface& window);
    bool EarnsResultBox() const;
    // The scene the window shows, kept while a drag or an animation draws over it.
    void SaveScene(Surface& window);
    void ReleaseSavedScene();
    void Redraw();
    void PaceSlide(std::int64_t start, int step);

    ViewServices m_services;
    Window* m_pWindow = nullptr;

    // The drag state: the scene saved while a number is dragged, in a surface that owns its
    // picture, and whether a drag is under way.
    std::unique_ptr<Surface> m_pSaveDC;
    bool m_bDragging = false;

    CTray m_tray;
    CGame m_game;
    bool m_bJustPlaced = false;

    // The six settings: read at construction, changed by commands, written at destruction.
    Settings m_settings;

    CScenePainter m_painter;
};
