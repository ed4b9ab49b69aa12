// Start-up, shutdown and the application's own commands: About and Introduction.
#include "CKazuroApp.h"

#include "CDesktopPreferences.h"
#include "CNewGameDlg.h"
#include "CResultDlg.h"
#include "CSettingsFile.h"
#include "CTitleDlg.h"
#include "CommandIds.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "StringIds.h"
#include "StringTable.h"
#include "System.h"

#include <filesystem>

std::string SettingsFolder() {
    return CSettingsFile::Folder(System::CurrentDirectory(), System::ConfigurationHome());
}

CAppServices DefaultAppServices() {
    CAppServices services;
    services.sound = std::make_unique<SoundPlayer>();
    services.settingsFolder = SettingsFolder;
    services.stateFolder = [] { return System::StateFolder(); };
    services.preferencesFolder = SettingsFolder;
    services.programFolder = [] { return System::ProgramFolder(); };
    services.runSplash = [] { CTitleDlg(CTitleDlg::kSplashMode).DoModal(); };
    return services;
}

namespace {

// The document's files go through the file boxes; a given seed replays the run's deals: the
// first match draws from it, each later match from the next number.
CDocServices DocumentServices(const CAppServices& services, const StartupOptions& startup) {
    CDocServices document;
    document.matchSeed = services.matchSeed;
    if (startup.seed)
        document.matchSeed = [next = *startup.seed]() mutable { return next++; };
    document.stateFolder = services.stateFolder;
    document.askOpenPath = FileDialog::AskOpenPath;
    document.askSavePath = FileDialog::AskSavePath;
    const CDesktopPreferences preferences(services.preferencesFolder);
    document.matchFolder = [preferences] { return preferences.MatchFolder().value_or(""); };
    document.keepMatchFolder = [preferences](const std::string& folder) {
        preferences.SetMatchFolder(folder);
    };
    return document;
}

} // namespace

CKazuroApp::CKazuroApp(CAppServices services, StartupOptions startup)
    : m_services(std::move(services)), m_startup(startup),
      m_document(DocumentServices(m_services, m_startup)) {}

// The document closes with the window still there to stand under its messages; the main
// window, and with it the view, goes before the pictures it draws with.
CKazuroApp::~CKazuroApp() {
    m_document.OnCloseDocument();
    m_pMainFrame.reset();
}

bool CKazuroApp::InitInstance() {
    m_pictures.Load();
    m_commands.OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    m_commands.OnCommand(ID_HELP_INTRODUCTION, [this] { OnHelpIntroduction(); });
    m_pMainFrame =
        std::make_unique<CMainFrame>(m_commands, CDesktopPreferences(m_services.preferencesFolder));
    const auto makeView = [this] {
        CViewServices view{*m_services.sound,
                           *m_services.clock,
                           m_pictures,
                           m_services.settingsFolder,
                           m_services.runSplash,
                           [](Settings& settings) {
                               return CNewGameDlg(&settings.level, &settings.rounds, &settings.undo,
                                                  &settings.navi)
                                   .DoModal();
                           },
                           [](int playerTotal, int computerTotal) {
                               CResultDlg(playerTotal, computerTotal).DoModal();
                           }};
        return std::make_unique<CKazuroView>(std::move(view), m_document);
    };
    if (!m_pMainFrame->Create(makeView, m_services.toolbarId) || !m_document.OnNewDocument()) {
        MessageBox(LoadString(IDS_FAILED_TO_CREATE_DOC), MessageButtons::Ok, MessageIcon::Warning);
        m_pMainFrame.reset();
        return false;
    }
    m_pMainFrame->Show();
    // A match named on the command line takes the board once the window shows where it stays,
    // so that a refusal's message stands over the window.
    if (!m_startup.matchFile.empty()) {
        m_pMainFrame->Frame().WaitUntilPlaced();
        m_document.OnOpenDocument(m_startup.matchFile);
    }
    return true;
}

void CKazuroApp::OnAppAbout() {
    CTitleDlg(CTitleDlg::kAboutMode).DoModal();
}

void CKazuroApp::OnHelpIntroduction() {
    if (MessageBox(LoadString(IDS_INTRODUCTION_QUESTION), MessageButtons::OkCancel,
                   MessageIcon::Question) != IDOK)
        return;
    const std::string help =
        (std::filesystem::path(m_services.programFolder()) / "help.html").string();
    // Without a browser the person opens the page; the message tells where it is.
    Shell::Open(help, [help](Shell::OpenResult result) {
        if (result == Shell::OpenResult::FileNotFound)
            MessageBox(LoadString(IDS_HELP_NOT_FOUND), MessageButtons::Ok, MessageIcon::Warning);
        else if (result == Shell::OpenResult::NoProgram)
            MessageBox(FormatString(IDS_NO_BROWSER, {help}), MessageButtons::Ok,
                       MessageIcon::Warning);
    });
}
