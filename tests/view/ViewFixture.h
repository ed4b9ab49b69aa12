// A view on an off-screen window with a recording sound service and scripted boxes.
#pragma once

#include "CKazuroView.h"
#include "CommandTable.h"
#include "SceneProbe.h"
#include "SoundService.h"
#include "Window.h"

#include <QTemporaryDir>

#include <functional>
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
    // Drops the choice-th legal move, counted modulo their number; false when none is left.
    bool DropChoice(unsigned choice);
    std::vector<std::string> CuesSince(size_t start) const;

    QTemporaryDir folder;
    CueRecorder sound;
    Window window{328, 346};
    CommandTable commands;
    std::function<void(int&, int&, int&, int&)> boxEdits;
    int boxAnswer = 1;
    std::vector<std::pair<int, int>> resultBoxes;
    std::unique_ptr<CKazuroView> view;
};
