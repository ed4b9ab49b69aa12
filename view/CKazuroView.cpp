// The view's life from start-up to shutdown, its commands, the scene and the drive of the game.
#include "CKazuroView.h"

#include "CPictureSet.h"
#include "CSettingsFile.h"
#include "Clock.h"
#include "CommandIds.h"
#include "CommandStates.h"
#include "CommandTable.h"
#include "DrawPrimitives.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "SceneGeometry.h"
#include "SoundService.h"
#include "StringIds.h"
#include "StringTable.h"
#include "Tray.h"

#include <tuple>

namespace {

// An animation shows 4 x quality frames and pauses 200 / quality ms after each, so that it
// lasts about as long at every quality.
constexpr int kFramesPerQuality = 4;
constexpr int kPausePerQuality = 200;
constexpr int kFinishStepPerQuality = 40;
constexpr int kResultStepPerQuality = 50;

// The computer's number slides one pixel a step, at this pace.
constexpr int kSlideStepMs = 2;

} // namespace

CKazuroView::CKazuroView(ViewServices services)
    : m_services(std::move(services)), m_painter(m_services.pictures) {
    Settings& s = m_settings;
    LoadSettings(s.anime, s.sound, s.level, s.rounds, s.undo, s.navi);
    PlayCue(kOpeningWave);
    m_services.runSplash();
}

CKazuroView::~CKazuroView() {
    const Settings& s = m_settings;
    SaveSettings(s.anime, s.sound, s.level, s.rounds, s.undo, s.navi);
    StopSounds();
    if (m_pWindow)
        m_pWindow->SetClient(nullptr);
}

void CKazuroView::Create(Window& window) {
    m_pWindow = &window;
    window.SetClient(this);
}

void CKazuroView::RegisterCommands(CommandTable& commands) {
    commands.OnCommand(ID_GAME_NEW, [this] { OnGameNew(); });
    commands.OnCommand(ID_GAME_RESET, [this] { OnGameReset(); });
    commands.OnUpdateCommandUI(ID_GAME_RESET, [this](CCmdUI& ui) { OnUpdateGameReset(ui); });
    commands.OnCommand(ID_GAME_UNDO, [this] { OnGameUndo(); });
    commands.OnUpdateCommandUI(ID_GAME_UNDO, [this](CCmdUI& ui) { OnUpdateGameUndo(ui); });

    const auto anime = [this, &commands](int id, int quality) {
        commands.OnCommand(id, [this, quality] { m_settings.anime = quality; });
        commands.OnUpdateCommandUI(
            id, [this, quality](CCmdUI& ui) { ui.SetCheck(m_settings.anime == quality); });
    };
    anime(ID_ANIME_DRAFT, kAnimeDraft);
    anime(ID_ANIME_NOMAL, kAnimeNormal);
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
    if (!m_services.runNewGame || m_services.runNewGame(m_settings.level, m_settings.rounds,
                                                        m_settings.undo, m_settings.navi) != IDOK)
        return;
    m_game.NewMatch(m_settings.level, m_settings.rounds, m_services.matchSeed());
    m_game.NextRound();
    m_game.StartRound();
    Redraw();
}

void CKazuroView::OnGameReset() {
    PlayCue(kResetWave);
    m_game.StartRound();
    Redraw();
}

void CKazuroView::OnGameUndo() {
    PlayCue(kUndoWave);
    m_game.Undo();
    Redraw();
}

void CKazuroView::OnUpdateGameReset(CCmdUI& ui) const {
    ui.Enable(IsResetEnabled(m_game));
}

void CKazuroView::OnUpdateGameUndo(CCmdUI& ui) const {
    ui.Enable(IsUndoEnabled(m_game, m_settings.undo));
}

void CKazuroView::OnDraw(Surface& window) {
    Surface scene(kSceneWidth, kSceneHeight, window.Scale());
    ComposeScene(scene);
    window.Copy(scene, 0, 0);
    ContinueAfterScene(scene, window);
}

void CKazuroView::ComposeScene(Surface& scene) const {
    DrawBackground(scene);
    m_painter.DrawCells(scene, m_game);
    m_tray.DrawTray(scene, m_services.pictures);
    m_painter.DrawScorePanel(scene, m_game);
}

void CKazuroView::ContinueAfterScene(Surface& scene, Surface& window) {
    if (!m_game.IsMatchRunning())
        return;
    if (m_game.IsBoardFull()) {
        if (m_bJustPlaced) {
            PresentRoundEnd(scene, window);
            return;
        }
        m_painter.DrawRoundEnd(scene, m_game);
        window.Copy(scene, 0, 0);
    } else if (m_game.IsComputerTurn()) {
        PlayComputerMove();
        OnDraw(window);
    }
}

// Runs once per completed round: only the first repaint after the completing drop gets here.
void CKazuroView::PresentRoundEnd(Surface& scene, Surface& window) {
    m_bJustPlaced = false;
    PlayCue(kFinishWave);
    RunAnimation(Animation::Finish);
    if (m_game.IsMatchOver()) {
        // The result slides in over the scene without the finish text.
        window.Copy(scene, 0, 0);
        PlayCue(kResultWave);
        RunAnimation(Animation::Result);
    }
    m_painter.DrawRoundEnd(scene, m_game);
    window.Copy(scene, 0, 0);
    if (EarnsResultBox() && m_services.runResult) {
        int playerTotal = 0;
        int computerTotal = 0;
        m_game.PlayerLeads(playerTotal, computerTotal);
        m_services.runResult(playerTotal, computerTotal);
    }
}

// The match's own level and rounds count, while undo and navigation are the switches as they
// stand now: a New Game box cancelled during the match changes those for the match.
bool CKazuroView::EarnsResultBox() const {
    int playerTotal = 0;
    int computerTotal = 0;
    return m_game.IsMatchOver() && m_game.Level() == kMaxLevel && m_game.Rounds() == kMaxRounds &&
           m_settings.undo == 0 && m_settings.navi == 0 &&
           m_game.PlayerLeads(playerTotal, computerTotal);
}

void CKazuroView::OnLButtonDown(int x, int y) {
    if (!m_game.IsMatchRunning())
        return;
    if (m_game.IsBoardFull()) {
        if (m_game.IsMatchOver())
            return;
        m_game.NextRound();
        m_game.StartRound();
        Redraw();
        return;
    }
    if (!m_tray.PickNumber(x, y))
        return;
    m_bDragging = true;
    m_pWindow->SetCapture();
    const std::unique_ptr<Surface> window = m_pWindow->ClientSurface();
    m_tray.EraseHeldSlot(*window, m_services.pictures);
    if (m_settings.navi)
        m_painter.DrawNavigation(*window, m_game);
    SaveScene(*window);
    m_tray.DrawHeldTile(*window, m_services.pictures, x, y);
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
    if (m_game.Place(x, y))
        PlayCue(kPlaceWave);
    ReleaseSavedScene();
    m_pWindow->ReleaseCapture();
    m_bJustPlaced = true;
    Redraw();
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
    m_game.ComputerMove(number, target.x, target.y);
    window->Copy(*m_pSaveDC, 0, 0);
    ReleaseSavedScene();

    ScenePoint at = m_tray.SlotCentre(number);
    OnLButtonDown(at.x, at.y);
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
    const std::unique_ptr<Surface> window = m_pWindow->ClientSurface();
    SaveScene(*window);
    for (int i = 0; i < kFramesPerQuality * quality; ++i) {
        Surface frame(kSceneWidth, kSceneHeight, window->Scale());
        frame.Copy(*m_pSaveDC, 0, 0);
        if (kind == Animation::Finish)
            m_painter.DrawFinishFrame(frame, m_game, kFinishStepPerQuality * i / quality);
        else
            m_painter.DrawResultFrame(frame, m_game, kResultStepPerQuality * i / quality);
        window->Copy(frame, 0, 0);
        m_services.clock.Sleep(kPausePerQuality / quality);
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

void CKazuroView::PlayCue(int waveId) {
    if (m_settings.sound)
        m_services.sound.Play(waveId);
}

void CKazuroView::StopSounds() {
    m_services.sound.StopAll();
}

void CKazuroView::LoadSettings(int& anime, int& sound, int& level, int& rounds, int& undo,
                               int& navi) {
    const Settings read = CSettingsFile(m_services.settingsFolder()).Read();
    std::tie(anime, sound, level, rounds, undo, navi) =
        std::tie(read.anime, read.sound, read.level, read.rounds, read.undo, read.navi);
}

void CKazuroView::SaveSettings(int anime, int sound, int level, int rounds, int undo, int navi) {
    const CSettingsFile file(m_services.settingsFolder());
    if (!file.Write({anime, sound, level, rounds, undo, navi}))
        MessageBox(LoadString(IDS_SETTINGS_NOT_SAVED), MessageButtons::Ok, MessageIcon::Warning);
}

void CKazuroView::DrawBackground(Surface& surface) const {
    ::DrawBackground(surface, m_services.pictures);
}
