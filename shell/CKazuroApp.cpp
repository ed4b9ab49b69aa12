// Start-up, shutdown and the application's own commands: About and Introduction.
#include "CKazuroApp.h"

#include "CNewGameDlg.h"
#include "CResultDlg.h"
#include "CTitleDlg.h"
#include "CommandIds.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "System.h"

#include <filesystem>

namespace {

constexpr const char* kFailedToCreate = "Failed to create empty document.";
constexpr const char* kBrowserQuestion =
    "Starting up a internet browser is\nnecessary to read this introduction.";
constexpr const char* kHelpNotFound =
    "File \"help.html\" isn't found on this program's folder.\nIf you deleted this file, you "
    "have to install again.";
constexpr const char* kNoBrowser =
    "Can't find your default browser.\nPlease open \"help.html\" yourself.";

} // namespace

AppServices DefaultAppServices() {
    AppServices services;
    services.sound = std::make_unique<SoundPlayer>();
    services.settingsFolder = [] { return System::CurrentDirectory(); };
    services.programFolder = [] { return System::ProgramFolder(); };
    services.runSplash = [] { CTitleDlg(CTitleDlg::kSplashMode).DoModal(); };
    return services;
}

CKazuroApp::CKazuroApp(AppServices services, StartupOptions startup)
    : m_services(std::move(services)), m_startup(startup) {}

// The main window, and with it the view, goes before the pictures it draws with.
CKazuroApp::~CKazuroApp() {
    m_pMainFrame.reset();
}

bool CKazuroApp::InitInstance() {
    m_pictures.Load();
    m_commands.OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    m_commands.OnCommand(ID_HELP_INTRODUCTION, [this] { OnHelpIntroduction(); });
    m_commands.OnCommand(ID_FILE_NEW, [this] { m_document.OnNewDocument(); });
    m_commands.OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    m_commands.OnCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    m_pMainFrame = std::make_unique<CMainFrame>(m_commands);
    const auto makeView = [this] {
        return std::make_unique<CKazuroView>(ViewServices{
            *m_services.sound, m_pictures, m_services.settingsFolder, m_services.runSplash,
            [](int& level, int& rounds, int& undo, int& navi) {
                return CNewGameDlg(&level, &rounds, &undo, &navi).DoModal();
            },
            [](int playerTotal, int computerTotal) {
                CResultDlg(playerTotal, computerTotal).DoModal();
            }});
    };
    if (!m_pMainFrame->Create(makeView, m_services.toolbarId) || !m_document.OnNewDocument()) {
        MessageBox(kFailedToCreate, MessageButtons::Ok, MessageIcon::Warning);
        m_pMainFrame.reset();
        return false;
    }
    m_pMainFrame->Show();
    return true;
}

void CKazuroApp::OnFileOpen() {
    const std::string path = FileDialog::AskOpenPath();
    if (!path.empty())
        m_document.OnOpenDocument(path);
}

// An opened file is never saved over: saving asks for a file until the document has been
// saved once, and then writes to that file again.
void CKazuroApp::OnFileSave() {
    const std::string path =
        m_document.SavedPath().empty() ? FileDialog::AskSavePath() : m_document.SavedPath();
    if (!path.empty())
        m_document.OnSaveDocument(path);
}

void CKazuroApp::OnAppAbout() {
    CTitleDlg(CTitleDlg::kAboutMode).DoModal();
}

void CKazuroApp::OnHelpIntroduction() {
    if (MessageBox(kBrowserQuestion, MessageButtons::OkCancel, MessageIcon::Question) != IDOK)
        return;
    const std::string help =
        (std::filesystem::path(m_services.programFolder()) / "help.html").string();
    switch (Shell::Open(help)) {
    case Shell::OpenResult::FileNotFound:
        MessageBox(kHelpNotFound, MessageButtons::Ok, MessageIcon::Warning);
        break;
    case Shell::OpenResult::NoProgram:
        MessageBox(kNoBrowser, MessageButtons::Ok, MessageIcon::Warning);
        break;
    case Shell::OpenResult::Opened:
        break;
    }
}
