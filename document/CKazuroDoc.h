// The document: the match as a file: opened, saved, kept for Continue, with its path and help.
#pragma once

#include "CGame.h"
#include "CSeedSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// What the document is given to work with, so that a test can record and replace each part.
struct CDocServices {
    // The seed from which each new match draws its deals, and a match read from a file its
    // later ones.
    std::function<unsigned()> matchSeed = ClockSeed;
    // The folder in which the match on the board is kept when the window closes before it is
    // over; without it (or when it gives an empty path) no match is kept.
    std::function<std::string()> stateFolder = {};
    // Ask for a file to open and a file to save to, with the box's title, the filter of the
    // files it lists, the folder it opens in and, for saving, the extension a bare name gets and
    // the name it proposes; an empty answer means the box was cancelled. Without them Open and
    // Save As do nothing.
    std::function<std::string(const std::string& title, const std::string& filter,
                              const std::string& folder)>
        askOpenPath = {};
    std::function<std::string(const std::string& title, const std::string& filter,
                              const std::string& suffix, const std::string& folder,
                              const std::string& name)>
        askSavePath = {};
    // The folder of the match last saved or opened, kept from one run to the next, and the
    // keeping of it; without them the boxes open in the home folder.
    std::function<std::string()> matchFolder = {};
    std::function<void(const std::string& folder)> keepMatchFolder = {};
    // Tells the person what went wrong; without it, in a message box.
    std::function<void(const std::string& text)> warn = {};
};

class CKazuroDoc {
public:
    // Learns whether a match is kept for Continue; no match is on the board yet.
    explicit CKazuroDoc(CDocServices services = {});
    CKazuroDoc(const CKazuroDoc&) = delete;
    CKazuroDoc& operator=(const CKazuroDoc&) = delete;

    // The framework's new document at start-up, which holds no match until New Game.
    bool OnNewDocument() { return true; }
    // The view is told each time another match takes the board.
    void SetView(std::function<void()> onUpdate) { m_updateView = std::move(onUpdate); }

    // The match the view draws and turns input into.
    CGame& Game() { return *m_pGame; }
    const CGame& Game() const { return *m_pGame; }

    // New Game: the first round of a new match is dealt; it has no file and no help yet, and
    // makes the kept match needless.
    void NewMatch(int level, int rounds);
    // A hint was shown in this match, so that it earns no result box.
    void SetHelped() { m_bHelped = true; }
    // A hint was shown in this match, or it came from a file in which side 1 did not play the
    // computer's own moves.
    bool WasHelped() const { return m_bHelped; }
    // The match has been played to its end: it needs keeping no more.
    void OnMatchOver();

    // The commands of the match in files: Open asks for a file and shows its match, Save
    // writes the match to the file it came from or went to last, Save As asks for a new one,
    // Continue brings back the kept match, which remembers its file. The boxes open in the
    // folder of the match last saved or opened, and Save As proposes the match's own file.
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnGameContinue();
    // A match is kept and it is not the one on the board.
    bool CanContinue() const { return m_bKeptMatch && !m_bKeptOnBoard; }
    // Puts the file's match on the board, the file becoming the match's own; false, after saying
    // why, with the match on the board as it was, when the file cannot be read or holds no match
    // the rules accept.
    bool OnOpenDocument(const std::string& path);
    // Writes the match to a new file that replaces path; false, after saying why, with any
    // file at path as it was.
    bool OnSaveDocument(const std::string& path);
    // The window closes: a match it closes on is kept for Continue; a kept one that ended is
    // forgotten.
    void OnCloseDocument();

    // The file the match on the board was opened from or saved to last, as an absolute path;
    // empty for a match that has no file yet.
    const std::string& GetPathName() const { return m_strPathName; }
    // Whether a match is kept for Continue, and the file it is kept in.
    bool KeepsAMatch() const { return m_bKeptMatch; }
    std::string KeptMatchPath() const;

private:
    // Reads the match file at path and gives the file the match names as its own, if any; the
    // match on the board stays, after saying why, when the file holds none.
    std::optional<std::string> TakeMatchFrom(const std::string& path);
    // Writes the match to path, naming file as its own when one is given.
    bool WriteMatchTo(const std::string& path, int failureText, const std::string& file = {}) const;
    // The match's file is now path, whose folder the file boxes open in from now on.
    void BelongsTo(const std::string& path);
    std::string BoxFolder(const std::string& preferred = {}) const;
    bool IsMidMatch() const;
    void KeepMatch();
    void ForgetKeptMatch();
    void Warn(const std::string& text) const;

    CDocServices m_services;
    std::function<void()> m_updateView;
    // Replaced whole by a match read from a file, whose lines are played once, onto it.
    std::unique_ptr<CGame> m_pGame = std::make_unique<CGame>();
    bool m_bHelped = false;
    std::string m_strPathName;
    // A match is kept for Continue; it is the one on the board since Continue brought it back.
    bool m_bKeptMatch = false;
    bool m_bKeptOnBoard = false;
};
