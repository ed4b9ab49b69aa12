// The board view: owns the match, the drag state and the six settings, and draws the scene.
#pragma once

#include "CGame.h"
#include "Surface.h"
#include "Window.h"

#include <functional>
#include <memory>
#include <string>

class CommandTable;
class CPictureSet;
class SoundService;

// What the view is given to work with, so that a test can record and replace each part.
struct ViewServices {
    SoundService& sound;
    const CPictureSet& pictures;
    // The folder of the settings file, asked each time the file is read or written.
    std::function<std::string()> settingsFolder;
    // Shows the title picture as the splash and returns when it has closed.
    std::function<void()> runSplash;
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

    void OnDraw(Surface& window) override;
    void OnLButtonDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLButtonUp(int x, int y) override;

    void PlayCue(int waveId);
    void StopSounds();
    void LoadSettings(int& anime, int& sound, int& level, int& rounds, int& undo, int& navi);
    void SaveSettings(int anime, int sound, int level, int rounds, int undo, int navi);
    void DrawBackground(Surface& surface) const;

    int Anime() const { return m_nAnime; }
    int Sound() const { return m_bSound; }
    int Level() const { return m_nLevel; }
    int Rounds() const { return m_nRounds; }
    int UndoSetting() const { return m_bUndo; }
    int Navi() const { return m_bNavi; }

private:
    ViewServices m_services;
    Window* m_pWindow = nullptr;

    // The drag state: the scene saved while a number is dragged, in a surface that owns its
    // picture, and whether a drag is under way.
    std::unique_ptr<Surface> m_pSaveDC;
    bool m_bDragging = false;

    CGame m_game;
    bool m_bJustPlaced = false;

    int m_nAnime = 10;
    int m_bSound = 1;
    int m_nLevel = 1;
    int m_nRounds = 4;
    int m_bUndo = 1;
    int m_bNavi = 1;
};
