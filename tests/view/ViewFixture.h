// A view on an off-screen window with a recording sound service and scripted boxes.
#pragma once

#include "CKazuroView.h"
#include "Clock.h"
#include "CommandTable.h"
#include "SceneProbe.h"
#include "SoundService.h"
#include "Window.h"

#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Writes every cue and stop into a log; onPlay sees the game as it is when a cue starts.
class CueRecorder : public SoundService {
public:
    void Play(int waveId) override {
        if (onPlay) {
            onPlay(waveId);
        }
        log.push_back("cue " + std::to_string(waveId));
    }
    void StopAll() override { log.push_back("stop"); }

    std::vector<std::string> log;
    std::function<void(int)> onPlay;
};

// Time that passes only while the view sleeps. Every pause is recorded, and onSleep sees the
// window as the pause begins: what the view shows for that time.
class RecordingClock : public Clock {
public:
    std::int64_t NowMs() override { return now; }
    void Sleep(int ms) override {
        if (onSleep) {
            onSleep(ms);
        }
        pauses.push_back(ms);
        now += ms;
    }

    std::int64_t now = 0;
    std::vector<int> pauses;
    std::function<void(int)> onSleep;
};

class ViewTest : public SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // New Game whose box sets these settings and is closed with answer.
    void ChooseNewGame(int level, int rounds, int undo, int navi, int answer);
    // A match of the test seeds, set up through New Game.
    void StartMatch(int level, int rounds, int undo = 1, int navi = 1);
    void Draw();
    std::unique_ptr<Surface> Screen();
    // A person's gesture: press on the number's slot, release on the square's centre.
    void Drop(int number, int col, int row);
    // A person at the keyboard: the keys, and then the characters typed.
    void Keys(std::initializer_list<Key> keys);
    void Type(const std::string& characters);
    // Shows the keyboard's cursor and moves it to the square with the arrows.
    void MoveCursorTo(int col, int row);
    // Moves the cursor to the move's square, types its number and places it with Enter, as a
    // person at the keyboard plays the move.
    void PlayByKeys(const Move& move);
    // Drops the choice-th legal move, counted modulo their number; false when none is left,
    // and false with a failure when the drop placed nothing.
    bool DropChoice(unsigned choice);
    std::vector<std::string> CuesSince(size_t start) const;
    // Draws once and gives, for each pause of the repaint, whether the square was ringed in the
    // red of a refusal as the pause began; the first ringed screen is kept as the screenshot
    // named, when one is.
    std::vector<bool> DrawWatchingRefusal(int col, int row, const std::string& screenshot = {});

    QTemporaryDir folder;
    CueRecorder sound;
    RecordingClock clock;
    Window window{328, 346};
    CommandTable commands;
    std::function<void(Settings&)> boxEdits;
    int boxAnswer = 1;
    std::vector<std::pair<int, int>> resultBoxes;
    // What the view and the document told the person, and the files its file boxes are
    // answered with.
    std::vector<std::string> told;
    std::vector<std::string> warnings;
    std::string openAnswer;
    std::string saveAnswer;
    // Each file box's folder and the name it proposed, and the folder kept for them.
    struct FileBox {
        std::string folder;
        std::string name;
        friend bool operator==(const FileBox&, const FileBox&) = default;
    };
    std::vector<FileBox> boxes;
    std::string matchFolder;
    // The state folder, below a folder of the test's own.
    QTemporaryDir stateHome;
    std::string stateFolder;
    std::unique_ptr<CKazuroDoc> document;
    std::unique_ptr<CKazuroView> view;
    // Builds the document and the view again, as the program's next start does; the old ones
    // are closed first.
    void Restart();
    // Closes the document and then the view, as the program's end does.
    void Close();
};
