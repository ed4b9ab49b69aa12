// The view's life from start-up to shutdown, its commands, the scene and the drive of the game.
#include "CKazuroView.h"

#include "CPictureSet.h"
#include "CSettingsFile.h"
#include "Clock.h"
#include "CommandIds.h"
#include "CommandStates.h"
#include "CommandTable.h"
#include "DrawPrimitives.h"
#include "FileStore.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "SceneGeometry.h"
#include "SoundService.h"
#include "StringIds.h"
#include "StringTable.h"
#include "Tray.h"

#include <utility>

namespace {

// An animation shows 4 x quality frames and pauses 200 / quality ms after each, so that it
// lasts about as long at every quality.
constexpr int kFramesPerQuality = 4;
constexpr int kPausePerQuality = 200;
constexpr int kFinishStepPerQuality = 40;
constexpr int kResultStepPerQuality = 50;

// The computer's number slides one pixel a step, at this pace.
constexpr int kSlideStepMs = 2;

// A square that refused a drop is ringed in red twice over in 360 ms, then shows as it stands.
constexpr int kRefusalFrames = 4;
constexpr int kRefusalFrameMs = 90;

} // namespace

CKazuroView::CKazuroView(CViewServices services, CKazuroDoc& document)
    : m_services(std::move(services)), m_pDocument(&document), m_settings(LoadSettings()),
      m_painter(m_services.pictures) {
    m_pDocument->SetView([this] { OnUpdate(); });
    PlayCue(kOpeningWave);
    m_services.runSplash();
}

CKazuroView::~CKazuroView() {
    SaveSettings(m_settings);
    StopSounds();
    m_pDocument->SetView(nullptr);
    if (m_pWindow)
        m_pWindow->SetClient(nullptr);
}

void CKazuroView::Create(Window& window) {
    m_pWindow = &window;
    window.SetClient(this);
    DescribeScene();
}

void CKazuroView::RegisterCommands(CommandTable& commands) {
    struct GameCommand {
        int id;
        std::function<void()> run;
        std::function<bool()> offered;
    };
    const auto always = [] { return true; };
    const auto matchRunning = [this] { return Game().IsMatchRunning(); };
    CKazuroDoc& document = *m_pDocument;
    // The document's own commands are offered under the same rule as the view's.
    const GameCommand gameCommands[] = {
        {ID_GAME_NEW, [this] { OnGameNew(); }, always},
        {ID_GAME_CONTINUE, [&document] { document.OnGameContinue(); },
         [&document] { return document.CanContinue(); }},
        {ID_FILE_OPEN, [&document] { document.OnFileOpen(); }, always},
        {ID_FILE_SAVE, [&document] { document.OnFileSave(); }, matchRunning},
        {ID_FILE_SAVE_AS, [&document] { document.OnFileSaveAs(); }, matchRunning},
        {ID_GAME_RESET, [this] { OnGameReset(); }, [this] { return IsResetEnabled(Game()); }},
        {ID_GAME_UNDO, [this] { OnGameUndo(); },
         [this] { return IsUndoEnabled(Game(), m_settings.undo); }},
        {ID_GAME_REDO, [this] { OnGameRedo(); },
         [this] { return IsRedoEnabled(Game(), m_settings.undo); }},
        {ID_GAME_HINT, [this] { OnGameHint(); }, [this] { return IsPersonToMove(Game()); }},
    };
    for (const GameCommand& command : gameCommands) {
        commands.OnCommand(command.id, command.run);
        commands.OnUpdateCommandUI(command.id, [this, offered = command.offered](CCmdUI& ui) {
            ui.Enable(IsIdle() && offered());
        });
    }

    const auto anime = [this, &commands](int id, int quality) {
        commands.OnCommand(id, [this, quality] { m_settings.anime = quality; });
        commands.OnUpdateCommandUI(
            id, [this, quality](CCmdUI& ui) { ui.SetCheck(m_settings.anime == quality); });
    };
    anime(ID_ANIME_DRAFT, kAnimeDraft);
    anime(ID_ANIME_NOMAL, kAnimeNomal);
    anime(ID_ANIME_PROOF, kAnimeProof);
    commands.OnCommand(ID_SOUND_ON, [this] { m_settings.sound = 1; });
    commands.OnUpdateCommandUI(ID_SOUND_ON,
                               [this](CCmdUI& ui) { ui.SetCheck(m_settings.sound == 1); });
    commands.OnCommand(ID_SOUND_OFF, [this] {
        m_settings.sound = 0;
        StopSounds();
    });
    commands.OnUpdateCommandUI(ID_SOUND_OFF,
                               [this](CCmdUI& ui) { ui.SetCheck(m_settings.sound == 0); });
}

void CKazuroView::OnGameNew() {
    if (!m_services.runNewGame || m_services.runNewGame(m_settings) != IDOK)
        return;
    m_pDocument->NewMatch(m_settings.level, m_settings.rounds);
    MatchChanged();
}

void CKazuroView::OnUpdate() {
    m_bJustPlaced = false;
    MatchChanged();
}

// Another match is another game: the keyboard's cursor starts hidden in the middle again.
void CKazuroView::MatchChanged() {
    PositionChanged();
    m_cursor = CKeyboardCursor();
    m_narrator.TellRound(Game());
    Redraw();
}

void CKazuroView::OnGameReset() {
    ChangeRound(kResetWave, &CGame::StartRound);
    m_narrator.TellRound(Game());
}

void CKazuroView::OnGameUndo() {
    ChangeRound(kUndoWave, &CGame::Undo);
    m_narrator.TellUndo(Game(), false);
}

// Redo puts moves back as they were; it is no new drop, so a round it completes ends without
// its presentation again.
void CKazuroView::OnGameRedo() {
    ChangeRound(kPlaceWave, &CGame::Redo);
    m_narrator.TellUndo(Game(), true);
}

// The cue starts before the round changes, and the changed round is shown.
template <typename Change> void CKazuroView::ChangeRound(int waveId, Change change) {
    PlayCue(waveId);
    (Game().*change)();
    PositionChanged();
    Redraw();
}

// The first hint costs a match that could still earn the result box that chance: the person
// hears of it once, over the scene that shows the hint.
void CKazuroView::OnGameHint() {
    const bool costsTheResultBox = !m_pDocument->WasHelped() && CouldEarnResultBox();
    m_hint = Game().ChooseMove(kMaxLevel);
    m_pDocument->SetHelped();
    m_narrator.TellHint(*m_hint);
    Redraw();
    if (costsTheResultBox)
        Tell(LoadString(IDS_HINT_EARNS_NO_RESULT));
}

void CKazuroView::OnDraw(Surface& window) {
    Surface scene(kSceneWidth, kSceneHeight, window.Scale());
    ComposeScene(scene);
    window.Copy(scene, 0, 0);
    DescribeScene();
    ContinueAfterScene(scene, window);
}

void CKazuroView::ComposeScene(Surface& scene) const {
    DrawBackground(scene);
    m_painter.DrawCells(scene, Game());
    m_tray.DrawTray(scene, m_services.pictures);
    m_painter.DrawScorePanel(scene, Game());
    DrawMarks(scene);
}

// The chosen number stands on the cursor's square as a held number stands under the pointer:
// out of its slot, with the navigation's frames where it would fit.
void CKazuroView::DrawMarks(Surface& scene) const {
    if (!IsPersonToMove(Game()))
        return;
    if (m_hint)
        m_painter.DrawHint(scene, *m_hint, m_tray.SlotOrigin(m_hint->number));
    if (!m_cursor.Shown())
        return;
    const int chosen = m_cursor.Chosen();
    const ScenePoint square = SquareToPixel(m_cursor.Col(), m_cursor.Row());
    if (TrayHolds(chosen)) {
        LiftOutOfTray(scene, chosen);
        DrawTile(scene, m_services.pictures, square.x, square.y, chosen);
    }
    m_painter.DrawCursor(scene, m_cursor.Col(), m_cursor.Row());
}

void CKazuroView::LiftOutOfTray(Surface& surface, int number) const {
    m_tray.EraseSlot(surface, m_services.pictures, number);
    if (m_settings.navi)
        m_painter.DrawNavigation(surface, Game(), number);
}

void CKazuroView::ShowScene() {
    const std::unique_ptr<Surface> window = m_pWindow->ClientSurface();
    Surface scene(kSceneWidth, kSceneHeight, window->Scale());
    ComposeScene(scene);
    window->Copy(scene, 0, 0);
    DescribeScene();
}

void CKazuroView::ContinueAfterScene(Surface& scene, Surface& window) {
    if (Game().IsBoardFull() || !Game().IsComputerTurn())
        AnnounceNews();
    if (!Game().IsMatchRunning())
        return;
    if (m_refusedDrop)
        FlashRefusal(*std::exchange(m_refusedDrop, std::nullopt));
    if (Game().IsBoardFull()) {
        if (m_bJustPlaced) {
            PresentRoundEnd(scene, window);
            return;
        }
        m_painter.DrawRoundEnd(scene, Game());
        window.Copy(scene, 0, 0);
    } else if (Game().IsComputerTurn()) {
        PlayComputerMove();
        OnDraw(window);
    }
}

// Runs once per completed round: only the first repaint after the completing drop gets here.
void CKazuroView::PresentRoundEnd(Surface& scene, Surface& window) {
    m_bJustPlaced = false;
    PlayCue(kFinishWave);
    RunAnimation(Animation::Finish);
    if (Game().IsMatchOver()) {
        // The result slides in over the scene without the finish text.
        window.Copy(scene, 0, 0);
        PlayCue(kResultWave);
        RunAnimation(Animation::Result);
    }
    m_painter.DrawRoundEnd(scene, Game());
    window.Copy(scene, 0, 0);
    if (Game().IsMatchOver())
        m_pDocument->OnMatchOver();
    if (EarnsResultBox() && m_services.runResult) {
        int playerTotal = 0;
        int computerTotal = 0;
        Game().PlayerLeads(playerTotal, computerTotal);
        m_services.runResult(playerTotal, computerTotal);
    }
}

// A match in which a hint was shown was helped, and earns nothing.
bool CKazuroView::EarnsResultBox() const {
    int playerTotal = 0;
    int computerTotal = 0;
    return Game().IsMatchOver() && CouldEarnResultBox() && !m_pDocument->WasHelped() &&
           Game().PlayerLeads(playerTotal, computerTotal);
}

// The match's own level and rounds count, while undo and navigation are the switches as they
// stand now: a New Game box cancelled during the match changes those for the match.
bool CKazuroView::CouldEarnResultBox() const {
    return Game().Level() == kMaxLevel && Game().Rounds() == kMaxRounds && m_settings.undo == 0 &&
           m_settings.navi == 0;
}

void CKazuroView::Tell(const std::string& text) const {
    if (m_services.tell)
        m_services.tell(text);
    else
        MessageBox(text, MessageButtons::Ok, MessageIcon::Information);
}

// A press of the mouse means the mouse plays: the keyboard's cursor goes before anything else,
// so that a number picked up is dragged over the scene without it.
void CKazuroView::OnLButtonDown(int x, int y) {
    if (m_cursor.Shown()) {
        m_cursor.Hide();
        ShowScene();
    }
    Press(x, y);
}

void CKazuroView::Press(int x, int y) {
    if (!Game().IsMatchRunning())
        return;
    if (Game().IsBoardFull()) {
        StartNextRound();
        return;
    }
    if (!m_tray.PickNumber(x, y))
        return;
    m_bDragging = true;
    m_pWindow->SetCapture();
    const std::unique_ptr<Surface> window = m_pWindow->ClientSurface();
    LiftOutOfTray(*window, g_heldNumber);
    SaveScene(*window);
    m_tray.DrawHeldTile(*window, m_services.pictures, x, y);
}

void CKazuroView::StartNextRound() {
    if (Game().IsMatchOver()) {
        m_narrator.TellMatchEnded();
        TellNow();
        return;
    }
    Game().NextRound();
    Game().StartRound();
    PositionChanged();
    m_narrator.TellRound(Game());
    Redraw();
}

void CKazuroView::OnMouseMove(int x, int y) {
    if (!m_bDragging || !m_pSaveDC)
        return;
    const std::unique_ptr<Surface> window = m_pWindow->ClientSurface();
    Surface frame(kSceneWidth, kSceneHeight, window->Scale());
    frame.Copy(*m_pSaveDC, 0, 0);
    m_tray.DrawHeldTile(frame, m_services.pictures, x, y);
    window->Copy(frame, 0, 0);
}

void CKazuroView::OnLButtonUp(int x, int y) {
    if (!m_bDragging)
        return;
    m_bDragging = false;
    Move drop{0, 0, g_heldNumber};
    const bool onSquare = CGame::PixelToSquare(x, y, drop.col, drop.row);
    m_narrator.NoteBoard(Game());
    const bool placed = Game().Place(x, y);
    if (placed)
        PlayCue(kPlaceWave);
    ReleaseSavedScene();
    m_pWindow->ReleaseCapture();
    // A number let go on no square is put back, not refused.
    EndDrop(drop, placed     ? DropOutcome::Placed
                  : onSquare ? DropOutcome::Refused
                             : DropOutcome::PutBack);
}

// Only a drop that placed its number can have completed the board: a refused one leaves the
// round-end flag as it was, so that a round Redo completes later ends without its presentation.
void CKazuroView::EndDrop(const Move& drop, DropOutcome outcome) {
    if (outcome == DropOutcome::Placed) {
        PositionChanged();
        m_narrator.TellMove(Game());
        m_bJustPlaced = true;
    } else if (outcome == DropOutcome::Refused) {
        m_refusedDrop = drop;
    }
    Redraw();
}

void CKazuroView::OnKeyDown(Key key) {
    if (!IsIdle() || !Game().IsMatchRunning())
        return;
    // On a full board Enter and Space do what a press does.
    if (Game().IsBoardFull()) {
        if (key == Key::Enter || key == Key::Space)
            StartNextRound();
        return;
    }
    switch (key) {
    case Key::Left:
        m_cursor.Move(-1, 0);
        break;
    case Key::Right:
        m_cursor.Move(1, 0);
        break;
    case Key::Up:
        m_cursor.Move(0, -1);
        break;
    case Key::Down:
        m_cursor.Move(0, 1);
        break;
    case Key::PageUp:
    case Key::PageDown:
        m_cursor.Step(Game(), key == Key::PageDown);
        m_narrator.TellCursorSquare(Game(), Marks());
        break;
    case Key::Enter:
    case Key::Space:
        if (m_cursor.Shown())
            return PlaceChoice();
        m_cursor.Show();
        break;
    case Key::Escape:
        m_cursor.DropChoice();
        m_narrator.TellCursorSquare(Game(), Marks());
        break;
    }
    Redraw();
}

void CKazuroView::OnChar(char c) {
    if (!IsIdle() || !IsPersonToMove(Game()) || c < '0' || c > '9')
        return;
    m_cursor.Type(c - '0', m_services.clock.NowMs());
    m_narrator.TellCursorSquare(Game(), Marks());
    Redraw();
}

// The chosen number goes onto the cursor's square as a drop at its centre would place it; a
// refusal keeps the choice: the square flashes, and a screen reader is told why.
void CKazuroView::PlaceChoice() {
    const Move choice = m_cursor.Choice();
    if (choice.number == 0) {
        m_narrator.TellNothingChosen();
        TellNow();
        return;
    }
    m_narrator.NoteBoard(Game());
    const bool placed = Game().PlaceOn(choice);
    if (placed)
        PlayCue(kPlaceWave);
    else
        m_narrator.TellRefusal(Game(), choice);
    EndDrop(choice, placed ? DropOutcome::Placed : DropOutcome::Refused);
}

void CKazuroView::PositionChanged() {
    m_hint.reset();
    m_cursor.DropChoice();
}

void CKazuroView::PlayComputerMove() {
    const std::unique_ptr<Surface> window = m_pWindow->ClientSurface();
    SaveScene(*window);
    {
        Surface frame(kSceneWidth, kSceneHeight, window->Scale());
        frame.Copy(*m_pSaveDC, 0, 0);
        m_painter.DrawThinking(frame);
        window->Copy(frame, 0, 0);
    }
    int number = 0;
    ScenePoint target;
    Game().ComputerMove(number, target.x, target.y);
    window->Copy(*m_pSaveDC, 0, 0);
    ReleaseSavedScene();

    ScenePoint at = m_tray.SlotCentre(number);
    Press(at.x, at.y);
    const std::int64_t start = m_services.clock.NowMs();
    for (int step = 1; at != target; ++step) {
        OnMouseMove(at.x, at.y);
        at = StepTowards(at, target);
        PaceSlide(start, step);
    }
    OnLButtonUp(target.x, target.y);
}

// Each step of the slide is shown for its share of the slide's time, so that a person sees
// where the computer's number goes however quickly the frames are drawn.
void CKazuroView::PaceSlide(std::int64_t start, int step) {
    const std::int64_t due = start + kSlideStepMs * step;
    const std::int64_t now = m_services.clock.NowMs();
    if (now < due)
        m_services.clock.Sleep(static_cast<int>(due - now));
}

void CKazuroView::RunAnimation(Animation kind) {
    const int quality = m_settings.anime;
    PlayFrames(kFramesPerQuality * quality, kPausePerQuality / quality, [&](Surface& frame, int i) {
        if (kind == Animation::Finish)
            m_painter.DrawFinishFrame(frame, Game(), kFinishStepPerQuality * i / quality);
        else
            m_painter.DrawResultFrame(frame, Game(), kResultStepPerQuality * i / quality);
    });
}

// The ring shows on every other frame, and the last frame is the scene itself.
void CKazuroView::FlashRefusal(const Move& drop) {
    PlayFrames(kRefusalFrames, kRefusalFrameMs, [&](Surface& frame, int i) {
        if (i % 2 == 0)
            m_painter.DrawRefusal(frame, drop.col, drop.row);
    });
}

// Each frame starts from the scene the window showed at the start, so nothing of an earlier
// frame remains.
template <typename DrawFrame>
void CKazuroView::PlayFrames(int frames, int pauseMs, DrawFrame drawFrame) {
    const std::unique_ptr<Surface> window = m_pWindow->ClientSurface();
    SaveScene(*window);
    for (int i = 0; i < frames; ++i) {
        Surface frame(kSceneWidth, kSceneHeight, window->Scale());
        frame.Copy(*m_pSaveDC, 0, 0);
        drawFrame(frame, i);
        window->Copy(frame, 0, 0);
        m_services.clock.Sleep(pauseMs);
    }
    ReleaseSavedScene();
}

void CKazuroView::SaveScene(Surface& window) {
    m_pSaveDC = std::make_unique<Surface>(kSceneWidth, kSceneHeight, window.Scale());
    m_pSaveDC->Copy(window, 0, 0, kSceneWidth, kSceneHeight, 0, 0);
}

void CKazuroView::ReleaseSavedScene() {
    m_pSaveDC.reset();
}

void CKazuroView::Redraw() {
    if (m_pWindow)
        m_pWindow->Invalidate();
}

void CKazuroView::DescribeScene() {
    if (m_pWindow)
        m_pWindow->Describe(m_narrator.Describe(Game(), Marks()));
}

void CKazuroView::AnnounceNews() {
    if (!m_pWindow || !m_narrator.HasNews())
        return;
    m_pWindow->AnnounceNews();
    m_narrator.NewsAnnounced();
}

void CKazuroView::TellNow() {
    DescribeScene();
    AnnounceNews();
}

void CKazuroView::PlayCue(int waveId) {
    if (m_settings.sound)
        m_services.sound.Play(waveId);
}

void CKazuroView::StopSounds() {
    m_services.sound.StopAll();
}

Settings CKazuroView::LoadSettings() const {
    return CSettingsFile(m_services.settingsFolder()).Read();
}

void CKazuroView::SaveSettings(const Settings& settings) const {
    const CSettingsFile file(m_services.settingsFolder());
    std::error_code error;
    if (!file.Write(settings, error))
        MessageBox(FormatString(IDS_SETTINGS_NOT_SAVED, {file.Path(), FileStore::Describe(error)}),
                   MessageButtons::Ok, MessageIcon::Warning);
}

void CKazuroView::DrawBackground(Surface& surface) const {
    ::DrawBackground(surface, m_services.pictures);
}
