// Undo: one move between persons, the reply and the move before it against the computer.
#include "RulesFixture.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Checks how far one undo goes back and what it restores. Between persons it takes one move.
// Against the computer it takes the computer's move together with the person's move before it, or
// the person's move alone if that finished the round. Tests place the moves of both sides
// themselves and compare snapshots taken before each move with the position after the undo.
// Scores, turn and history are checked beside them where the finishing move matters.
const Seeds kSeeds = {10, 3, 17, 8, 25, 1, 12, 20, 5};

// Plays the first legal move of every position until the board is full, keeping the
// position before each move.
void PlayUntilOneMoveFinishes(CGame& game, std::vector<std::string>& snapshots) {
    for (;;) {
        const Move move = game.LegalMoves().front();
        snapshots.push_back(Snapshot(game));
        // The snapshot is stored before placing, so the last entry is the position the finishing
        // move was made from.
        ASSERT_TRUE(PlaceAt(game, move.col, move.row, move.number));
        if (game.IsBoardFull())
            return;
    }
}

} // namespace

TEST(Undo, NothingCanBeUndoneAtTheStartOfARound) {
    CGame game;
    EXPECT_FALSE(game.CanUndo());
    StartMatch(game, 0, 1, kSeeds);
    EXPECT_FALSE(game.CanUndo());
}

TEST(Undo, AgainstTheComputerOneRecordedMoveCannotBeUndone) {
    CGame game;
    // At a level other than 0, a lone move in mid-round is not enough for an undo; the second one
    // makes the pair.
    StartMatch(game, 1, 4, kSeeds);
    ASSERT_TRUE(PlaceAt(game, 1, 0, 9));
    EXPECT_FALSE(game.CanUndo()) << "the computer's opening move alone, as in round 2";
    ASSERT_TRUE(PlaceAt(game, 0, 1, 4));
    EXPECT_TRUE(game.CanUndo());
}

TEST(Undo, TheComputersReplyAndTheMoveBeforeItRestoreTheStartPosition) {
    CGame game;
    StartMatch(game, 1, 4, kSeeds);
    const std::string start = Snapshot(game);
    ASSERT_TRUE(PlaceAt(game, 1, 0, 9));
    ASSERT_TRUE(PlaceAt(game, 0, 1, 4));
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Snapshot(game), start);
    EXPECT_EQ(game.Player(), 0);
    // History is null once no move is recorded.
    EXPECT_EQ(game.History(), nullptr);
    // The 16 numbers left after nine seeds, with 9 and 4 back in their ascending places.
    EXPECT_EQ(TrayText(), "2 4 6 7 9 11 13 14 15 16 18 19 21 22 23 24");
}

TEST(Undo, BetweenPersonsEachUndoTakesBackOneMoveAndThatSideMovesAgain) {
    CGame game;
    StartMatch(game, 0, 1, kSeeds);
    const std::string start = Snapshot(game);
    ASSERT_TRUE(PlaceAt(game, 1, 0, 9));
    const std::string afterOne = Snapshot(game);
    ASSERT_TRUE(PlaceAt(game, 0, 1, 4));
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Snapshot(game), afterOne);
    // The second move was made by side 1, so taking it back gives side 1 the turn again.
    EXPECT_EQ(game.Player(), 1);
    ASSERT_TRUE(game.CanUndo());
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(Snapshot(game), start);
    EXPECT_FALSE(game.CanUndo());
}

TEST(Undo, TakingBackAFinishingMoveRemovesItsDoubleAndTheRecordedResult) {
    for (int level : {0, 1}) {
        CGame game;
        StartMatch(game, level, 2, kSeeds);
        std::vector<std::string> snapshots;
        PlayUntilOneMoveFinishes(game, snapshots);
        // Read before the undo, which removes this entry from the history.
        const int finisher = game.History()->player;
        ASSERT_TRUE(game.CanUndo());
        ASSERT_TRUE(game.Undo());
        const bool two = level != 0 && finisher != 0;
        // With n snapshots, entry n - 2 precedes the person's move and entry n - 1 the finishing
        // move.
        EXPECT_EQ(Snapshot(game), snapshots[snapshots.size() - (two ? 2 : 1)]) << level;
        int a, b;
        game.Scores()->GetRound(0, a, b);
        EXPECT_EQ(a + b, 0) << "the round's result is cleared";
        EXPECT_FALSE(game.IsBoardFull());
        EXPECT_EQ(game.Player(), two ? 0 : finisher);
    }
}

TEST(Undo, TheComputerFinishingARoundIsTakenBackWithThePersonsMoveBeforeIt) {
    // Seeded play at level 1 until the computer's move finishes a round.
    std::mt19937 random = RunRandom();
    for (int attempt = 0; attempt < 200; ++attempt) {
        CGame game;
        // The generator runs on across attempts, so each one draws a new deal seed.
        StartMatch(game, 1, 1, random());
        std::vector<std::string> snapshots;
        std::vector<int> numbers;
        while (!game.IsBoardFull()) {
            const Move move = RandomLegalMove(game, random);
            snapshots.push_back(Snapshot(game));
            numbers.push_back(move.number);
            ASSERT_TRUE(PlaceAt(game, move.col, move.row, move.number));
        }
        // Only a round finished by side 1 fits this test; other rounds are dropped and another is
        // dealt.
        if (game.History()->player != 1)
            continue;
        int before0, before1;
        game.Scores()->GetRunning(before0, before1);
        const int n = numbers.back();
        const int m = numbers[numbers.size() - 2];
        ASSERT_TRUE(game.Undo());
        int after0, after1;
        game.Scores()->GetRunning(after0, after1);
        // The finishing number was counted twice and the person's move once. If the computer
        // finished with 7 after the person's 4, the totals drop by 14 and 4.
        EXPECT_EQ(after1, before1 - 2 * n);
        EXPECT_EQ(after0, before0 - m);
        EXPECT_EQ(game.Player(), 0);
        EXPECT_EQ(Snapshot(game), snapshots[snapshots.size() - 2]);
        return;
    }
    // Reached only if none of the 200 rounds was finished by side 1, so the test cannot pass
    // without having checked an undo.
    FAIL() << "the computer never finished a round";
}

TEST(Undo, AfterTheNextRoundStartsTheFinishedRoundCannotBeUndone) {
    CGame game;
    StartMatch(game, 0, 2, kSeeds);
    std::vector<std::string> snapshots;
    PlayUntilOneMoveFinishes(game, snapshots);
    EXPECT_TRUE(game.CanUndo());
    // Undo stays within a round: the finished round's moves were still open to it until the next
    // deal.
    game.NextRound();
    game.StartRound();
    EXPECT_FALSE(game.CanUndo());
}
