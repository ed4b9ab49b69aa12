// The board view: owns the match, the drag and keyboard state and the six settings, draws the
// scene.
#pragma once

#include "CGame.h"
#include "CKeyboardCursor.h"
#include "CScenePainter.h"
#include "CSeedSource.h"
#include "CTray.h"
#include "MatchFile.h"
#include "Settings.h"
#include "Surface.h"
#include "Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Clock;
class CommandTable;
class CPictureSet;
class SoundService;

// What the view is given to work with, so that a test can record and replace each part.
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
    // The seed from which each new match draws its deals.
    std::function<unsigned()> matchSeed = ClockSeed;
    // The folder in which the match on the board is kept when the window closes before it is
    // over; without it (or when it gives an empty path) no match is kept.
    std::function<std::string()> stateFolder = {};
    // Ask for a file to open and a file to save to, with the box's title, the filter of the
    // files it lists and, for saving, the extension a bare name gets; an empty answer means
    // the box was cancelled. Without them Open and Save As do nothing.
    std::function<std::string(const std::string& title, const std::string& filter)> askOpenPath =
        {};
    std::function<std::string(const std::string& title, const std::string& filter,
                              const std::string& suffix)>
        askSavePath = {};
    // Tells the person what went wrong; without it, in a message box.
    std::function<void(const std::string& text)> warn = {};
};

class CKazuroView : public WindowClient {
public:
    // Reads the settings, starts the opening cue and shows the splash.
    explicit CKazuroView(CViewServices services);
    // Writes the settings and silences every sound.
    ~CKazuroView() override;
    CKazuroView(const CKazuroView&) = delete;
    CKazuroView& operator=(const CKazuroView&) = delete;

    // Attaches the view's window, created once the view itself exists.
    void Create(Window& window);
    // Enters the view's commands and their state handlers: while a number is held no command
    // that changes the match is offered.
    void RegisterCommands(CommandTable& commands);

    // Composes the scene and copies it to the window, then moves the game on: the round end's
    // presentation after the drop that completed the board, or the computer's move.
    void OnDraw(Surface& window) override;
    void OnLButtonDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    // Keyboard play: the arrows move the cursor, digits or Page Up and Page Down choose a
    // number, Enter or Space places it as a drop does, Escape drops the choice.
    void OnKeyDown(Key key) override;
    void OnChar(char c) override;

    // The game commands and their states.
    void OnGameNew();
    void OnGameContinue();
    void OnGameReset();
    void OnGameUndo();
    void OnGameRedo();
    void OnGameHint();
    // The match in files: Open asks for a file and shows its match, Save writes the match to
    // the file it came from or went to last, Save As asks for a new one.
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // Shows the match of the file; false, after saying why, with the match on the board as
    // it was, when the file cannot be read or holds no match the rules accept.
    bool OpenMatchFile(const std::string& path);
    // Writes the match to a new file that replaces path; false, after saying why, with any
    // file at path as it was.
    bool SaveMatchFile(const std::string& path);

    void PlayCue(int waveId);
    void StopSounds();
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
    const CKeyboardCursor& Cursor() const { return m_cursor; }
    const std::optional<Move>& Hint() const { return m_hint; }
    // Whether a match is kept for Continue, and the file it is kept in.
    bool KeepsAMatch() const { return m_bKeptMatch; }
    std::string KeptMatchPath() const;

private:
    // The settings file in the settings folder: read once at construction, written once at
    // destruction, with a message when it cannot be written.
    Settings LoadSettings() const;
    void SaveSettings(const Settings& settings) const;
    void ComposeScene(Surface& scene) const;
    // The hint and the keyboard's cursor with its chosen number, over the scene.
    void DrawMarks(Surface& scene) const;
    // A number held by the pointer or chosen by the keyboard stands out of its slot, which
    // shows the bare panel, with the navigation's frames on the squares that accept it.
    void LiftOutOfTray(Surface& surface, int number) const;
    // The scene as it stands, on the window, without moving the game on.
    void ShowScene();
    void ContinueAfterScene(Surface& scene, Surface& window);
    void PresentRoundEnd(Surface& scene, Surface& window);
    bool EarnsResultBox() const;
    // A press by a person or by the computer's move.
    void Press(int x, int y);
    // The end of every drop: of the mouse, of the computer's move, or of the keyboard's Enter.
    void EndDrop(bool placed);
    void PlaceChoice();
    // Reset, Undo and Redo: a cue, then a change of the round in play.
    template <typename Change> void ChangeRound(int waveId, Change change);
    // The next round, when the board is full and the match is not over.
    void StartNextRound();
    // A move, a deal, an undo or a match opened: the hint and the keyboard's choice go.
    void PositionChanged();
    bool IsIdle() const { return !m_bDragging; }
    bool IsMidMatch() const;
    // Reads the match file at path into script; false after saying why it cannot.
    bool ReadMatchFile(const std::string& path, MatchScript& script) const;
    // Puts the script's match on the board in place of the one there.
    void TakeMatch(const MatchScript& script);
    bool WriteMatchTo(const std::string& path, int failureText) const;
    void KeepMatch();
    void ForgetKeptMatch();
    void Warn(const std::string& text) const;
    // The scene the window shows, kept while a drag or an animation draws over it.
    void SaveScene(Surface& window);
    void ReleaseSavedScene();
    void Redraw();
    void PaceSlide(std::int64_t start, int step);

    CViewServices m_services;
    Window* m_pWindow = nullptr;

    // The drag state: the scene saved while a number is dragged, and whether a drag is under
    // way. The saving surface is the memory drawing surface (the DC) and owns its picture, so
    // it stands for the saved bitmap too.
    std::unique_ptr<Surface> m_pSaveDC;
    bool m_bDragging = false;

    CTray m_tray;
    CGame m_game;
    bool m_bJustPlaced = false;

    CKeyboardCursor m_cursor;
    // The move shown by Hint, until the position changes.
    std::optional<Move> m_hint;
    // A hint was shown in this match, or it came from a file in which side 1 did not play the
    // computer's own moves: it earns no result box.
    bool m_bHelped = false;
    // The file the match on the board was opened from or saved to last; empty for a match
    // that has no file yet.
    std::string m_strMatchPath;
    // A match is kept for Continue; it is the one on the board since Continue brought it back.
    bool m_bKeptMatch = false;
    bool m_bKeptOnBoard = false;

    // The six settings: read at construction, changed by commands, written at destruction.
    Settings m_settings;

    CScenePainter m_painter;
};
