// The match in files: Open, Save, Save As, Continue and the match kept when the window closes.
#include "CKazuroDoc.h"

#include "FileStore.h"
#include "MatchFile.h"
#include "MatchProblemText.h"
#include "MessageBox.h"
#include "StringIds.h"
#include "StringTable.h"
#include "System.h"

#include <filesystem>

namespace {

// The match kept for Continue, in the state folder.
constexpr const char* kKeptMatchName = "match";
// The extension of match files, which the install registers as the files' type.
constexpr const char* kMatchFileExtension = "kazuro";

std::string MatchFileFilter() {
    return FormatString(IDS_MATCH_FILTER, {kMatchFileExtension});
}

} // namespace

CKazuroDoc::CKazuroDoc(CDocServices services) : m_services(std::move(services)) {
    const std::string kept = KeptMatchPath();
    m_bKeptMatch = !kept.empty() && FileStore::Exists(kept);
}

void CKazuroDoc::NewMatch(int level, int rounds) {
    m_pGame->NewMatch(level, rounds, m_services.matchSeed());
    m_pGame->NextRound();
    m_pGame->StartRound();
    m_strPathName.clear();
    m_bHelped = false;
    ForgetKeptMatch();
}

void CKazuroDoc::OnMatchOver() {
    ForgetKeptMatch();
}

void CKazuroDoc::OnFileOpen() {
    if (!m_services.askOpenPath)
        return;
    const std::string path =
        m_services.askOpenPath(LoadString(IDS_OPEN_MATCH_TITLE), MatchFileFilter(), BoxFolder());
    if (!path.empty())
        OnOpenDocument(path);
}

void CKazuroDoc::OnFileSave() {
    if (m_strPathName.empty())
        OnFileSaveAs();
    else
        OnSaveDocument(m_strPathName);
}

// The box proposes the match's own file, in its folder, when the match has one.
void CKazuroDoc::OnFileSaveAs() {
    if (!m_services.askSavePath)
        return;
    const std::filesystem::path own(m_strPathName);
    const std::string path = m_services.askSavePath(
        LoadString(IDS_SAVE_MATCH_TITLE), MatchFileFilter(), kMatchFileExtension,
        BoxFolder(own.parent_path().string()), own.filename().string());
    if (!path.empty())
        OnSaveDocument(path);
}

// The kept match comes back with the file it belonged to, if it had one, for Save to write to.
void CKazuroDoc::OnGameContinue() {
    std::optional<std::string> file = TakeMatchFrom(KeptMatchPath());
    if (!file)
        return;
    m_strPathName = std::move(*file);
    m_bKeptOnBoard = true;
}

bool CKazuroDoc::OnOpenDocument(const std::string& path) {
    if (!TakeMatchFrom(path))
        return false;
    BelongsTo(path);
    m_bKeptOnBoard = false;
    return true;
}

bool CKazuroDoc::OnSaveDocument(const std::string& path) {
    if (!WriteMatchTo(path, IDS_MATCH_NOT_SAVED))
        return false;
    BelongsTo(path);
    return true;
}

// A path named on the command line is relative to the folder the program started in, which a
// later run may not share.
void CKazuroDoc::BelongsTo(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    m_strPathName = error ? path : absolute.string();
    if (m_services.keepMatchFolder)
        m_services.keepMatchFolder(std::filesystem::path(m_strPathName).parent_path().string());
}

// The first of these that is still a folder: the one given, the folder of the match last saved
// or opened, the home folder.
std::string CKazuroDoc::BoxFolder(const std::string& preferred) const {
    const std::string kept = m_services.matchFolder ? m_services.matchFolder() : std::string();
    for (const std::string& folder : {preferred, kept}) {
        std::error_code error;
        if (!folder.empty() && std::filesystem::is_directory(folder, error))
            return folder;
    }
    return System::HomeFolder();
}

// A match the window closes on is kept for Continue; one that ended needs keeping no more.
void CKazuroDoc::OnCloseDocument() {
    if (IsMidMatch())
        KeepMatch();
    else if (m_bKeptOnBoard)
        ForgetKeptMatch();
}

std::optional<std::string> CKazuroDoc::TakeMatchFrom(const std::string& path) {
    std::string problem;
    if (const auto bytes = FileStore::Read(path, kMaxMatchFileBytes, problem)) {
        auto read = ReadMatchFile(*bytes, m_services.matchSeed());
        if (auto* match = std::get_if<MatchRead>(&read)) {
            m_pGame = std::move(match->game);
            m_bHelped = match->helped;
            if (m_updateView)
                m_updateView();
            return std::move(match->file);
        }
        problem = MatchProblemText(std::get<MatchFileError>(read));
    }
    // Before the first match there is no match on the board to stay as it was.
    Warn(FormatString(m_pGame->IsMatchRunning() ? IDS_MATCH_NOT_OPENED
                                                : IDS_MATCH_NOT_OPENED_EMPTY_BOARD,
                      {path, problem}));
    return std::nullopt;
}

bool CKazuroDoc::WriteMatchTo(const std::string& path, int failureText,
                              const std::string& file) const {
    std::string problem;
    if (FileStore::Replace(path, WriteMatchFile(*m_pGame, m_bHelped, file), problem))
        return true;
    Warn(FormatString(failureText, {path, problem}));
    return false;
}

std::string CKazuroDoc::KeptMatchPath() const {
    const std::string folder = m_services.stateFolder ? m_services.stateFolder() : std::string();
    if (folder.empty())
        return {};
    return (std::filesystem::path(folder) / kKeptMatchName)
        .replace_extension(kMatchFileExtension)
        .string();
}

bool CKazuroDoc::IsMidMatch() const {
    return m_pGame->IsMatchRunning() && !(m_pGame->IsBoardFull() && m_pGame->IsMatchOver());
}

void CKazuroDoc::KeepMatch() {
    if (!m_services.stateFolder)
        return;
    const std::string path = KeptMatchPath();
    std::string problem;
    if (path.empty()) {
        Warn(LoadString(IDS_NO_STATE_FOLDER));
        return;
    }
    if (!FileStore::MakeFolder(std::filesystem::path(path).parent_path().string(), problem)) {
        Warn(FormatString(IDS_MATCH_NOT_KEPT, {path, problem}));
        return;
    }
    m_bKeptMatch = WriteMatchTo(path, IDS_MATCH_NOT_KEPT, m_strPathName);
}

void CKazuroDoc::ForgetKeptMatch() {
    const std::string path = KeptMatchPath();
    if (m_bKeptMatch && !path.empty())
        FileStore::Remove(path);
    m_bKeptMatch = false;
    m_bKeptOnBoard = false;
}

void CKazuroDoc::Warn(const std::string& text) const {
    if (m_services.warn)
        m_services.warn(text);
    else
        MessageBox(text, MessageButtons::Ok, MessageIcon::Warning);
}
