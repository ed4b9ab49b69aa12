// Moves as values: the legal moves of a position, placing one, and refusing the rest.
#include "MovePrinter.h"
#include "RulesFixture.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const Seeds kSeeds = {10, 3, 17, 8, 25, 1, 12, 20, 5};

// Every move the rules would place, found by trying each value on each square, the number
// 0 and the end mark included, and taking the success back again.
std::vector<Move> MovesThatPlace(CGame& game) {
    std::vector<Move> placed;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            for (int n = 0; n <= kEndMark; ++n)
                if (game.PlaceOn({col, row, n})) {
                    placed.push_back({col, row, n});
                    game.Undo();
                }
    return placed;
}

TEST(Moves, TheLegalMovesAreExactlyTheMovesTheRulesPlaceInColumnOrder) {
    std::mt19937 random = RunRandom();
    for (int match = 0; match < 20; ++match) {
        CGame game;
        StartMatch(game, kTwoPersons, 1, random());
        while (!game.IsBoardFull()) {
            const std::string before = Snapshot(game);
            const std::vector<Move> legal = game.LegalMoves();
            ASSERT_EQ(legal, MovesThatPlace(game)) << before;
            ASSERT_EQ(Snapshot(game), before);
            ASSERT_TRUE(std::is_sorted(legal.begin(), legal.end(), [](Move a, Move b) {
                return std::tie(a.col, a.row, a.number) < std::tie(b.col, b.row, b.number);
            }));
            ASSERT_TRUE(game.PlaceOn(RandomLegalMove(game, random)));
        }
    }
}

TEST(Moves, NoMoveIsLegalBeforeTheFirstMatchOrOnAFullBoard) {
    CGame game;
    EXPECT_TRUE(game.LegalMoves().empty());
    EXPECT_FALSE(game.PlaceOn({1, 0, 9}));
    std::mt19937 random = RunRandom();
    StartMatch(game, kTwoPersons, 1, kSeeds);
    PlayOutRound(game, random);
    EXPECT_TRUE(game.LegalMoves().empty());
}

TEST(Moves, ARefusedMoveChangesNothing) {
    CGame game;
    StartMatch(game, kTwoPersons, 1, kSeeds);
    ASSERT_TRUE(game.PlaceOn({1, 0, 9}));
    const std::string before = Snapshot(game);
    struct Case {
        const char* what;
        Move move;
    };
    const Case cases[] = {
        {"a number outside the square's bounds", {3, 0, 2}},
        {"a number on the board", {3, 0, 9}},
        {"no number", {3, 0, 0}},
        {"the end mark", {0, 1, kEndMark}},
        {"an occupied square", {1, 0, 4}},
        {"an open square", {1, 1, 4}},
        {"a square left of the board", {-1, 0, 4}},
        {"a square below the board", {0, 5, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(game.PlaceOn(c.move)) << c.what;
        EXPECT_EQ(Snapshot(game), before) << c.what;
    }
}

TEST(Moves, ADropAtAPixelPlacesTheMoveOfItsSquareAndFinishesWhereItWasDropped) {
    // The tray is the one global of the rules, so the two ways are played one after the other.
    std::mt19937 random = RunRandom();
    CGame game;
    StartMatch(game, kTwoPersons, 1, kSeeds);
    std::vector<Move> moves;
    std::vector<std::string> reached;
    while (!game.IsBoardFull()) {
        moves.push_back(RandomLegalMove(game, random));
        ASSERT_TRUE(game.PlaceOn(moves.back()));
        reached.push_back(Snapshot(game));
    }
    EXPECT_EQ(game.FinishX(), SquareCentreX(moves.back().col));
    EXPECT_EQ(game.FinishY(), SquareCentreY(moves.back().row));

    StartMatch(game, kTwoPersons, 1, kSeeds);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The tile's bottom-right pixel still belongs to its square.
        const int x = SquareLeft(moves[i].col) + kTileSize - 1;
        const int y = SquareTop(moves[i].row) + kTileSize - 1;
        g_heldNumber = moves[i].number;
        ASSERT_TRUE(game.Place(x, y));
        ASSERT_EQ(Snapshot(game), reached[i]);
        if (game.IsBoardFull()) {
            EXPECT_EQ(game.FinishX(), x);
            EXPECT_EQ(game.FinishY(), y);
        }
    }
}

} // namespace
