// The strength benchmark's yardstick: a player that weighs each move against the best reply.
#include "TwoPlyPlayer.h"

#include "CMasterPosition.h"
#include "PositionCopy.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace {

// The most points one move of the side to move scores.
int BestPoints(const CMasterPosition& position) {
    const std::uint32_t lasting = position.Lasting();
    int best = 0;
    position.ForEachMove(
        [&](const MasterMove& move) { best = std::max(best, position.Points(move, lasting)); });
    return best;
}

} // namespace

Move TwoPlyMove(const CGame& game) {
    CMasterPosition position;
    position.Clear();
    CopyPosition(game, position);
    MasterMove chosen{};
    int chosenWorth = std::numeric_limits<int>::min();
    position.ForEachMove([&](const MasterMove& move) {
        CMasterPosition after = position;
        const int points = after.Play(move);
        const int worth = points - (after.IsFull() ? 0 : BestPoints(after));
        if (worth > chosenWorth) {
            chosenWorth = worth;
            chosen = move;
        }
    });
    assert(chosen.number != 0 && "the side to move always has a move");
    return {ColumnOf(chosen.square), RowOf(chosen.square), chosen.number};
}
