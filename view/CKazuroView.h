// The board view: draws the document's match and turns input into game calls; owns the drag and
// keyboard state and the six settings.
#pragma once

#include "CKazuroDoc.h"
#include "CKeyboardCursor.h"
#include "CSceneNarrator.h"
#include "CScenePainter.h"
#include "CTray.h"
#include "CViewServices.h"
#include "Settings.h"
#include "Surface.h"
#include "Window.h"

#include <cstdint>
#include <memory>
#include <optional>

class CommandTable;

class CKazuroView : public WindowClient {
public:
    // Reads the settings, starts the opening cue and shows the splash; draws and plays the
    // document's match from then on.
    CKazuroView(CViewServices services, CKazuroDoc& document);
    // Writes the settings and silences every sound.
    ~CKazuroView() override;
    CKazuroView(const CKazuroView&) = delete;
    CKazuroView& operator=(const CKazuroView&) = delete;

    // Attaches the view's window, created once the view itself exists.
    void Create(Window& window);
    // Enters the view's commands, the document's and their state handlers: while a number is
    // held no command that changes the match is offered.
    void RegisterCommands(CommandTable& commands);
    // The document put another match on the board: it shows as it stood, its end not
    // presented again.
    void OnUpdate();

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

    // The game commands.
    void OnGameNew();
    void OnGameReset();
    void OnGameUndo();
    void OnGameRedo();
    void OnGameHint();

    void PlayCue(int waveId);
    void StopSounds();
    void DrawBackground(Surface& surface) const;

    // Slides the computer's chosen number from its slot to its square through the mouse
    // handlers, after showing that the computer thinks.
    void PlayComputerMove();
    // Plays the finish or the result animation over the scene the window shows.
    enum class Animation { Finish = 1, Result = 2 };
    void RunAnimation(Animation kind);
    // Flashes the square that refused the drop, over the scene the window shows.
    void FlashRefusal(const Move& drop);

    CKazuroDoc& GetDocument() const { return *m_pDocument; }
    // The document's match, for the tests that set up situations through the rules.
    CGame& Game() { return m_pDocument->Game(); }
    const CGame& Game() const { return m_pDocument->Game(); }
    bool IsDragging() const { return m_bDragging; }
    const Settings& CurrentSettings() const { return m_settings; }
    const CKeyboardCursor& Cursor() const { return m_cursor; }
    const std::optional<Move>& Hint() const { return m_hint; }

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
    // The match's kind and the switches allow the result box, whatever its end.
    bool CouldEarnResultBox() const;
    void Tell(const std::string& text) const;
    // A press by a person or by the computer's move.
    void Press(int x, int y);
    // The end of every drop: of the mouse, of the computer's move, or of the keyboard's Enter.
    // A refused drop is shown at the next repaint.
    enum class DropOutcome { Placed, Refused, PutBack };
    void EndDrop(const Move& drop, DropOutcome outcome);
    void PlaceChoice();
    // Reset, Undo and Redo: a cue, then a change of the round in play.
    template <typename Change> void ChangeRound(int waveId, Change change);
    // The next round, when the board is full and the match is not over.
    void StartNextRound();
    // A move, a deal, an undo or a match opened: the hint and the keyboard's choice go.
    void PositionChanged();
    // A new match or one opened takes the board, which shows it.
    void MatchChanged();
    bool IsIdle() const { return !m_bDragging; }
    // The scene the window shows, kept while a drag or an animation draws over it.
    void SaveScene(Surface& window);
    // Shows frames over the scene the window shows, each drawn by drawFrame (frame, index) on a
    // copy of it and held for pauseMs.
    template <typename DrawFrame> void PlayFrames(int frames, int pauseMs, DrawFrame drawFrame);
    void ReleaseSavedScene();
    void Redraw();
    // What the scene shows and what happened, for screen readers: the scene is described each
    // time it is drawn, and the news is announced once the game waits for a person again.
    SceneMarks Marks() const { return {m_cursor, m_hint, m_settings.navi != 0}; }
    void DescribeScene();
    void AnnounceNews();
    // News that changes nothing on the scene is told without drawing it again.
    void TellNow();
    void PaceSlide(std::int64_t start, int step);

    CViewServices m_services;
    // The document whose match the view shows; it outlives the view.
    CKazuroDoc* m_pDocument;
    Window* m_pWindow = nullptr;

    // The drag state: the scene saved while a number is dragged, and whether a drag is under
    // way. The saving surface is the memory drawing surface (the DC) and owns its picture, so
    // it stands for the saved bitmap too.
    std::unique_ptr<Surface> m_pSaveDC;
    bool m_bDragging = false;

    CTray m_tray;
    // Set by every drop that placed its number; the round end's presentation clears it.
    bool m_bJustPlaced = false;

    CKeyboardCursor m_cursor;
    // The drop a square refused, until the repaint after it has shown the refusal.
    std::optional<Move> m_refusedDrop;
    // The move shown by Hint, until the position changes.
    std::optional<Move> m_hint;

    // The six settings: read at construction, changed by commands, written at destruction.
    Settings m_settings;

    CScenePainter m_painter;
    CSceneNarrator m_narrator;
};
