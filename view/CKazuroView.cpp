// The view's life from start-up to shutdown, its settings commands, and the scene's composition.
#include "CKazuroView.h"

#include "CPictureSet.h"
#include "CSettingsFile.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "MessageBox.h"
#include "SceneGeometry.h"
#include "SoundService.h"

namespace {

constexpr int kOpeningCue = 140;

// Saving the initial-settings file failed.
constexpr const char* kSaveFailedText = "初期設定ファイルの保存に失敗しました。";

} // namespace

CKazuroView::CKazuroView(ViewServices services) : m_services(std::move(services)) {
    LoadSettings(m_nAnime, m_bSound, m_nLevel, m_nRounds, m_bUndo, m_bNavi);
    PlayCue(kOpeningCue);
    m_services.runSplash();
}

CKazuroView::~CKazuroView() {
    SaveSettings(m_nAnime, m_bSound, m_nLevel, m_nRounds, m_bUndo, m_bNavi);
    StopSounds();
    if (m_pWindow)
        m_pWindow->SetClient(nullptr);
}

void CKazuroView::Create(Window& window) {
    m_pWindow = &window;
    window.SetClient(this);
}

void CKazuroView::RegisterCommands(CommandTable& commands) {
    const auto anime = [this, &commands](int id, int quality) {
        commands.OnCommand(id, [this, quality] { m_nAnime = quality; });
        commands.OnUpdateCommandUI(
            id, [this, quality](CCmdUI& ui) { ui.SetCheck(m_nAnime == quality); });
    };
    anime(ID_ANIME_DRAFT, 5);
    anime(ID_ANIME_NOMAL, 10);
    anime(ID_ANIME_PROOF, 15);
    commands.OnCommand(ID_SOUND_ON, [this] { m_bSound = 1; });
    commands.OnUpdateCommandUI(ID_SOUND_ON, [this](CCmdUI& ui) { ui.SetCheck(m_bSound == 1); });
    commands.OnCommand(ID_SOUND_OFF, [this] {
        m_bSound = 0;
        StopSounds();
    });
    commands.OnUpdateCommandUI(ID_SOUND_OFF, [this](CCmdUI& ui) { ui.SetCheck(m_bSound == 0); });
}

void CKazuroView::OnDraw(Surface& window) {
    Surface scene(kSceneWidth, kSceneHeight);
    DrawBackground(scene);
    window.Copy(scene, 0, 0);
}

void CKazuroView::OnLButtonDown(int, int) {}
void CKazuroView::OnMouseMove(int, int) {}
void CKazuroView::OnLButtonUp(int, int) {}

void CKazuroView::PlayCue(int waveId) {
    if (m_bSound)
        m_services.sound.Play(waveId);
}

void CKazuroView::StopSounds() {
    m_services.sound.StopAll();
}

void CKazuroView::LoadSettings(int& anime, int& sound, int& level, int& rounds, int& undo,
                               int& navi) {
    const Settings read = CSettingsFile(m_services.settingsFolder()).Read();
    anime = read.anime;
    sound = read.sound;
    level = read.level;
    rounds = read.rounds;
    undo = read.undo;
    navi = read.navi;
}

void CKazuroView::SaveSettings(int anime, int sound, int level, int rounds, int undo, int navi) {
    const CSettingsFile file(m_services.settingsFolder());
    if (!file.Write({anime, sound, level, rounds, undo, navi}))
        MessageBox(kSaveFailedText, MessageButtons::Ok, MessageIcon::Warning);
}

void CKazuroView::DrawBackground(Surface& surface) const {
    surface.Copy(m_services.pictures.Background(), 0, 0, kSceneWidth, kSceneHeight, 0, 0);
}
