// The document: the match as a file: opened, saved, kept for Continue, with its path and help.
#pragma once

#include "CGame.h"
#include "CSeedSource.h"

#include <functional>
#include <memory>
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
    // Continue brings back the kept match.
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnGameContinue();
    // A match is kept and it is not the one on the board.
    bool CanContinue() const { return m_bKeptMatch && !m_bKeptOnBoard; }
    // Puts the file's match on the board; false, after saying why, with the match on the board
    // as it was, when the file cannot be read or holds no match the rules accept.
    bool OnOpenDocument(const std::string& path);
    // Writes the match to a new file that replaces path; false, after saying why, with any
    // file at path as it was.
    bool OnSaveDocument(const std::string& path);
    // The window closes: a match it closes on is kept for Continue; a kept one that ended is
    // forgotten.
    void OnCloseDocument();

    // The file the match on the board was opened from or saved to last; empty for a match
    // that has no file yet.
    const std::string& GetPathName() const { return m_strPathName; }
    // Whether a match is kept for Continue, and the file it is kept in.
    bool KeepsAMatch() const { return m_bKeptMatch; }
    std::string KeptMatchPath() const;

private:
    // Reads the match file at path; the match on the board stays, after saying why, when the
    // file holds none.
    bool TakeMatchFrom(const std::string& path);
    bool WriteMatchTo(const std::string& path, int failureText) const;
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
