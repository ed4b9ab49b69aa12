// Redo puts back what Undo took, exactly, until a new move or deal; the match's record of rounds.
#include "RulesFixture.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks redo by comparing text snapshots of the whole position rather than single fields. A
// helper plays the first legal move of each position and stores the snapshot before it, so a test
// knows what an undo must return to. The parameterised tests run one script both between persons
// and against the computer, where an undo covers two moves. The others deal with refused drops,
// new deals, a finishing move and the record of rounds. Fixed seeds make the deal, and so the
// first legal moves, the same on each run.
const Seeds kSeeds = {10, 3, 17, 8, 25, 1, 12, 20, 5};

// Plays the first legal move of each position, count times, keeping the position before each.
void PlayFirstMoves(CGame& game, int count, std::vector<std::string>& before) {
    for (int i = 0; i < count && !game.IsBoardFull(); ++i) {
        // front() needs a non-empty list, so this relies on the rule that a side can move as long
        // as the board is not full.
        const Move move = game.LegalMoves().front();
        before.push_back(Snapshot(game));
        // A fatal assertion may only stand in a function returning void, which is why the
        // positions come back through a parameter. It leaves this helper, not the calling test.
        ASSERT_TRUE(game.PlaceOn(move));
    }
}

struct MatchKind {
    const char* name;
    int level;
    // Moves one Undo takes back in the middle of a round.
    std::size_t movesPerUndo;
};

// GoogleTest finds this by argument-dependent lookup and prints the kind's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const MatchKind& kind, std::ostream* out) {
    *out << kind.name;
}

// A one-round match of the kind, dealt the test's seeds.
class RedoByKind : public ::testing::TestWithParam<MatchKind> {
protected:
    void SetUp() override { StartMatch(game, GetParam().level, 1, kSeeds); }
    // Appends to before, so after Play(4) its entry 3 is the position before the fourth move.
    void Play(int count) { PlayFirstMoves(game, count, before); }

    CGame game;
    std::vector<std::string> before;
};

// The last argument turns the kind's name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, RedoByKind,
                         ::testing::Values(MatchKind{"TwoPersons", 0, 1},
                                           MatchKind{"AgainstTheComputer", 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST(Redo, NothingCanBeRedoneBeforeAnUndo) {
    CGame game;
    EXPECT_FALSE(game.CanRedo());
    StartMatch(game, 0, 1, kSeeds);
    std::vector<std::string> before;
    PlayFirstMoves(game, 3, before);
    EXPECT_FALSE(game.CanRedo());
}

TEST_P(RedoByKind, OneRedoPutsBackExactlyWhatOneUndoTook) {
    Play(4);
    const std::string position = Snapshot(game);
    const int player = game.Player();
    ASSERT_TRUE(game.Undo());
    // After four moves, before has four entries: between persons entry 3 is expected, against the
    // computer entry 2.
    EXPECT_EQ(Snapshot(game), before[before.size() - GetParam().movesPerUndo]);
    ASSERT_TRUE(game.CanRedo());
    ASSERT_TRUE(game.Redo());
    EXPECT_EQ(Snapshot(game), position);
    EXPECT_EQ(game.Player(), player);
    EXPECT_FALSE(game.CanRedo());
    EXPECT_TRUE(game.CanUndo()) << "the moves put back can be undone again";
}

TEST_P(RedoByKind, SeveralRedosPutBackTheUndoneMovesInTheirOrder) {
    Play(6);
    std::vector<std::string> positions;
    while (game.CanUndo()) {
        // Stored before each undo, so the list runs from the latest position to the earliest and
        // has one entry per undo. Six moves give six entries between persons and three against the
        // computer.
        positions.push_back(Snapshot(game));
        ASSERT_TRUE(game.Undo());
    }
    EXPECT_EQ(Snapshot(game), before.front());
    EXPECT_EQ(game.RedoSteps(), static_cast<int>(positions.size()));
    // Walked backwards because the newest undo must be the first one redone.
    for (auto expected = positions.rbegin(); expected != positions.rend(); ++expected) {
        ASSERT_TRUE(game.CanRedo());
        ASSERT_TRUE(game.Redo());
        EXPECT_EQ(Snapshot(game), *expected);
    }
    EXPECT_FALSE(game.CanRedo());
}

TEST_P(RedoByKind, ANewMoveLosesWhatCouldBeRedone) {
    Play(4);
    ASSERT_TRUE(game.Undo());
    ASSERT_TRUE(game.Undo());
    // Play took the front of the list, so the back gives a different move whenever more than one
    // is legal.
    const Move other = game.LegalMoves().back();
    ASSERT_TRUE(game.PlaceOn(other));
    EXPECT_FALSE(game.CanRedo());
    EXPECT_TRUE(game.RedoMoves().empty());
}

TEST(Redo, ARefusedDropKeepsWhatCanBeRedone) {
    CGame game;
    StartMatch(game, 0, 1, kSeeds);
    std::vector<std::string> before;
    PlayFirstMoves(game, 2, before);
    ASSERT_TRUE(game.Undo());
    // Place takes its number from this global, while PlaceOn gets it in the move.
    g_heldNumber = g_tray[0];
    EXPECT_FALSE(game.Place(0, 0)) << "a drop off the board";
    EXPECT_FALSE(game.PlaceOn({0, 0, g_tray[0]})) << "a drop on a seed";
    EXPECT_TRUE(game.CanRedo());
}

TEST(Redo, ADealLosesWhatCouldBeRedone) {
    for (bool nextRound : {false, true}) {
        CGame game;
        StartMatch(game, 0, 2, kSeeds);
        std::mt19937 random = RunRandom();
        PlayOutRound(game, random);
        ASSERT_TRUE(game.Undo());
        ASSERT_TRUE(game.CanRedo());
        if (nextRound) {
            ASSERT_TRUE(game.Redo());
            game.NextRound();
        }
        // With nextRound false this deals the same round again while an undone move is still
        // waiting.
        game.StartRound();
        EXPECT_FALSE(game.CanRedo()) << (nextRound ? "next round" : "reset");
    }
}

TEST(Redo, AFinishingMoveComesBackWithItsDoubleItsResultAndWhereItWasDropped) {
    CGame game;
    StartMatch(game, 0, 1, kSeeds);
    std::vector<std::string> before;
    PlayFirstMoves(game, 15, before);
    while (!game.IsBoardFull()) {
        const Move move = game.LegalMoves().front();
        // Dropped off the square's centre, near its corner.
        g_heldNumber = move.number;
        ASSERT_TRUE(game.Place(SquareLeft(move.col) + 2, SquareTop(move.row) + 3));
    }
    const std::string finished = Snapshot(game);
    const int finishX = game.FinishX();
    const int finishY = game.FinishY();
    ASSERT_TRUE(game.Undo());
    ASSERT_TRUE(game.Redo());
    EXPECT_TRUE(game.IsBoardFull());
    EXPECT_EQ(Snapshot(game), finished) << "the double and the round's result come back";
    EXPECT_EQ(game.FinishX(), finishX);
    EXPECT_EQ(game.FinishY(), finishY);
}

TEST(Redo, TheRecordHoldsEachRoundsDealAndTheMovesThatStand) {
    CGame game;
    StartMatch(game, 0, 2, kSeeds);
    EXPECT_TRUE(game.PlayedRounds().empty());
    EXPECT_EQ(game.CurrentRound().seeds, kSeeds);
    std::mt19937 random = RunRandom();
    PlayOutRound(game, random);
    // A copy, since the game's current round changes with the next deal.
    const RoundRecord first = game.CurrentRound();
    const std::string finished = Snapshot(game);
    {
        CGame replay;
        // Both games share the global tray, so the replay starts only when the first round is
        // finished and its snapshot taken.
        StartMatch(replay, 0, 2, first.seeds);
        for (const Move& move : first.moves)
            ASSERT_TRUE(replay.PlaceOn(move));
        EXPECT_EQ(Snapshot(replay), finished) << "the record replays the round";
    }
    game.NextRound();
    const Seeds second = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    game.GiveSeeds(second);
    game.StartRound();
    ASSERT_EQ(game.PlayedRounds().size(), 1u);
    EXPECT_EQ(game.PlayedRounds()[0], first);
    EXPECT_EQ(game.CurrentRound().seeds, second);
    EXPECT_TRUE(game.CurrentRound().moves.empty());
    game.NewMatch(0, 1, 7);
    EXPECT_TRUE(game.PlayedRounds().empty()) << "a new match starts a new record";
}

TEST(Redo, TheRecordListsWhatRedoWouldPutBackInItsOrder) {
    CGame game;
    StartMatch(game, 1, 1, kSeeds);
    std::vector<std::string> before;
    PlayFirstMoves(game, 6, before);
    const std::vector<Move> played = game.CurrentRound().moves;
    ASSERT_TRUE(game.Undo());
    ASSERT_TRUE(game.Undo());
    // Six moves less two undos of two moves leave the first two. The other four are listed in
    // playing order, and RedoSteps counts undos, not moves, hence 2.
    EXPECT_EQ(game.CurrentRound().moves, std::vector<Move>(played.begin(), played.begin() + 2));
    EXPECT_EQ(game.RedoMoves(), std::vector<Move>(played.begin() + 2, played.end()));
    EXPECT_EQ(game.RedoSteps(), 2);
}
