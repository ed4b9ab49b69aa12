// Builds the view as start-up does, with its boxes scripted and its cues recorded.
#include "ViewFixture.h"

#include "CommandIds.h"
#include "MatchSetup.h"
#include "MessageBox.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"

#include <algorithm>
#include <iterator>

// A failed assertion here skips the test's body but not TearDown, which is why Close copes with a
// document that was never built.
void ViewTest::SetUp() {
    SceneTest::SetUp();
    // The tray and the held number start empty, as when the program starts.
    std::fill(std::begin(g_tray), std::end(g_tray), 0);
    g_heldNumber = 0;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(stateHome.isValid());
    stateFolder = stateHome.filePath("kazuro").toStdString();
    Restart();
}

// The answers, logs, folders, window and command table belong to the fixture and outlive the old
// document and view. A test can therefore look after a restart at what the first run left behind.
void ViewTest::Restart() {
    Close();
    CDocServices documentServices;
    documentServices.matchSeed = [] { return 1u; };
    documentServices.stateFolder = [this] { return stateFolder; };
    documentServices.askOpenPath = [this](const std::string&, const std::string&,
                                          const std::string& folder) {
        // Here folder is the box's parameter, which hides the fixture's temporary folder of the
        // same name.
        boxes.push_back({folder, ""});
        return openAnswer;
    };
    documentServices.askSavePath = [this](const std::string&, const std::string&,
                                          const std::string&, const std::string& folder,
                                          const std::string& name) {
        boxes.push_back({folder, name});
        return saveAnswer;
    };
    // This and keepMatchFolder share one string, so a folder kept after one box is the one given
    // for the next, even across Restart.
    documentServices.matchFolder = [this] { return matchFolder; };
    documentServices.keepMatchFolder = [this](const std::string& folder) { matchFolder = folder; };
    documentServices.warn = [this](const std::string& text) { warnings.push_back(text); };
    document = std::make_unique<CKazuroDoc>(std::move(documentServices));
    CViewServices services{sound, clock, Pictures(), [this] { return folder.path().toStdString(); },
                           [] {}};
    services.runNewGame = [this](Settings& settings) {
        // The edits are made whatever the answer is, so a cancelled box also hands back changed
        // settings.
        if (boxEdits) {
            boxEdits(settings);
        }
        return boxAnswer;
    };
    services.runResult = [this](int playerTotal, int computerTotal) {
        resultBoxes.emplace_back(playerTotal, computerTotal);
    };
    services.tell = [this](const std::string& text) { told.push_back(text); };
    // The view is given the document by reference, so the document is built first and, in Close,
    // destroyed last.
    view = std::make_unique<CKazuroView>(std::move(services), *document);
    view->Create(window);
    view->RegisterCommands(commands);
}

// The document is told of the close while the view still exists. Calling this with nothing open,
// as the first Restart does, changes nothing.
void ViewTest::Close() {
    if (document) {
        document->OnCloseDocument();
    }
    view.reset();
    document.reset();
}

void ViewTest::TearDown() {
    Close();
    g_heldNumber = 0;
}

void ViewTest::ChooseNewGame(int level, int rounds, int undo, int navi, int answer) {
    // The values are captured by copy because the script stays in boxEdits after this call
    // returns, and serves later boxes until it is replaced.
    boxEdits = [=](Settings& settings) {
        settings.level = level;
        settings.rounds = rounds;
        settings.undo = undo;
        settings.navi = navi;
    };
    boxAnswer = answer;
    ASSERT_TRUE(commands.State(ID_GAME_NEW).IsEnabled());
    commands.Execute(ID_GAME_NEW);
}

void ViewTest::StartMatch(int level, int rounds, int undo, int navi) {
    // The seeds must be in place before New Game is run, as the command sets up the match.
    view->Game().GiveSeeds(kTestSeeds);
    ChooseNewGame(level, rounds, undo, navi, IDOK);
}

void ViewTest::Draw() {
    view->OnDraw(*window.ClientSurface());
}

std::unique_ptr<Surface> ViewTest::Screen() {
    return window.ClientSurface();
}

// The number must still be in the tray. A fresh CTray finds the same slot as the view's own, since
// both go by the global tray. The one-pixel move comes between press and release, so the view sees
// a drag and not just a click.
void ViewTest::Drop(int number, int col, int row) {
    CTray tray;
    const ScenePoint slot = tray.SlotCentre(number);
    view->OnLButtonDown(slot.x, slot.y);
    view->OnMouseMove(slot.x + 1, slot.y + 1);
    view->OnLButtonUp(SquareCentreX(col), SquareCentreY(row));
}

void ViewTest::Keys(std::initializer_list<Key> keys) {
    for (Key key : keys) {
        view->OnKeyDown(key);
    }
}

void ViewTest::Type(const std::string& characters) {
    for (char c : characters) {
        view->OnChar(c);
    }
}

// No square is more than kBoardSize - 1 steps from another along a row or a column, so keys that
// have not brought the cursor there by then never will.
void ViewTest::MoveCursorTo(int col, int row) {
    // Where the cursor first appears doesn't matter, as the loops below read its place anew before
    // each step. From column 2 to column 5 they send Right three times.
    if (!view->Cursor().Shown()) {
        Keys({Key::Up});
    }
    for (int step = 0; step < kBoardSize && view->Cursor().Col() != col; ++step) {
        Keys({view->Cursor().Col() < col ? Key::Right : Key::Left});
    }
    for (int step = 0; step < kBoardSize && view->Cursor().Row() != row; ++step) {
        Keys({view->Cursor().Row() < row ? Key::Down : Key::Up});
    }
    ASSERT_EQ(view->Cursor().Col(), col) << "the arrows do not reach the column";
    ASSERT_EQ(view->Cursor().Row(), row) << "the arrows do not reach the row";
}

void ViewTest::PlayByKeys(const Move& move) {
    MoveCursorTo(move.col, move.row);
    Keys({Key::Escape});
    // The number goes in digit by digit: 12 arrives as the characters 1 and 2, and Enter follows
    // the last.
    Type(std::to_string(move.number));
    Keys({Key::Enter});
}

bool ViewTest::DropChoice(unsigned choice) {
    const std::vector<Move> moves = view->Game().LegalMoves();
    // Besides telling the caller to stop, this keeps the modulo below from dividing by zero.
    if (moves.empty()) {
        return false;
    }
    // With three legal moves, choice 7 takes index 1. The move refers into the local list, so it
    // stays valid after the drop has changed the game.
    const Move& move = moves[choice % moves.size()];
    Drop(move.number, move.col, move.row);
    // A legal move that stays in the tray would be offered again and again to a loop that
    // drops until the board is full.
    if (TrayHolds(move.number)) {
        ADD_FAILURE() << "the drop of " << move.number << " on " << move.col << ", " << move.row
                      << " placed nothing";
        return false;
    }
    return true;
}

// Take the log's size before an action and pass it here to get what the action added. A start
// equal to the size gives an empty list; a larger one is not allowed.
std::vector<std::string> ViewTest::CuesSince(size_t start) const {
    return {sound.log.begin() + static_cast<long>(start), sound.log.end()};
}

std::vector<bool> ViewTest::DrawWatchingRefusal(int col, int row, const std::string& screenshot) {
    const ScenePoint at = SquareToPixel(col, row);
    std::vector<bool> ringed;
    // Runs inside Draw, at the start of each pause, and reads the window as it then stands.
    clock.onSleep = [&](int) {
        const auto screen = Screen();
        // Both points lie just outside the tile, one off its top left corner and one beyond its
        // right edge, so red within the tile's own picture doesn't count as a ring.
        const bool ring =
            screen->PixelAt(at.x - 1, at.y - 1) == kRefusalRed &&
            screen->PixelAt(at.x + kTileSize + 1, at.y + kTileSize / 2) == kRefusalRed;
        // The current pause is not yet in the list, so the count is zero only up to the first
        // ringed one, and later rings don't overwrite the screenshot.
        if (ring && !screenshot.empty() && std::count(ringed.begin(), ringed.end(), true) == 0) {
            SaveScreenshot(*screen, screenshot);
        }
        ringed.push_back(ring);
    };
    Draw();
    // The callback refers to this call's local variables and must not outlive it.
    clock.onSleep = nullptr;
    return ringed;
}
