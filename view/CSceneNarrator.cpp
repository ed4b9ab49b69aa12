// Puts the scene and the match's news into the words of the string table, with the places of the
// parts a screen reader reads.
#include "CSceneNarrator.h"

#include "CGame.h"
#include "CKeyboardCursor.h"
#include "CScenePainter.h"
#include "CommandStates.h"
#include "SceneGeometry.h"
#include "StringIds.h"
#include "StringTable.h"
#include "Tray.h"

namespace {

// One pitch fewer than there are squares, plus one whole tile, so the extent ends at the last
// tile's far edge and not a pitch beyond it.
constexpr int kBoardExtent = (kBoardSize - 1) * kSquarePitch + kTileSize;
// The tray's slots at a deal, two to a row.
constexpr int kTrayRows = (kSquareCount - kSeedCount + kTraySlotColumns - 1) / kTraySlotColumns;
// Each side's label and score stand out to the round's emblem.
constexpr int kSideHalfWidth = kEmblemAt.x - kSideCentreX[0];
constexpr int kPanelBottom = kScoreTop + kScoreHeight;

std::string Number(int n) {
    return std::to_string(n);
}

// "row 2, column 3": rows and columns counted from 1, as a person counts them.
std::string SquarePlace(int col, int row) {
    // The sentence takes the row first while the parameters take the column first: col 2, row 1 is
    // told as row 2, column 3.
    return FormatString(IDS_TELL_SQUARE, {Number(row + 1), Number(col + 1)});
}

// A blocked square counts as not empty but carries the number 0. A null cell is not blocked.
bool IsBlocked(const CCell* cell) {
    return cell && !cell->IsEmpty() && cell->m_number == 0;
}

// What the square shows without the view's marks: under navigation an empty square tells the
// numbers between its bounds.
std::string CellWords(const CGame& game, int col, int row, bool navigation) {
    const CCell* cell = game.Cell(col, row);
    // This must come before the test for a number, or a blocked square would be told as the number
    // 0.
    if (IsBlocked(cell))
        return LoadString(IDS_TELL_BLOCKED);
    if (cell && !cell->IsEmpty())
        return Number(cell->m_number);
    if (!cell || !navigation)
        return LoadString(IDS_TELL_EMPTY);
    // A square with no pair of numbers around it on its row or its column takes nothing yet.
    const int lowest = cell->m_lower + 1;
    // Both bounds are exclusive. Bounds 4 and 9 take 5 to 8, bounds 4 and 6 take only 5, and
    // bounds 4 and 5 give 5 above 4, so no number goes there.
    const int highest = cell->m_upper - 1;
    if (lowest > highest)
        return LoadString(IDS_TELL_EMPTY_TAKES_NONE);
    if (lowest == highest)
        return FormatString(IDS_TELL_EMPTY_TAKES_ONE, {Number(lowest)});
    return FormatString(IDS_TELL_EMPTY_TAKES, {Number(lowest), Number(highest)});
}

// The side's label with its score in the round and its total; the side to move is underlined
// in the scene while the round is in play.
std::string SideWords(const CGame& game, int side) {
    const CScoreTable* scores = game.Scores();
    if (!scores)
        return {};
    int running[kSceneSides];
    int totals[kSceneSides];
    scores->GetRunning(running[0], running[1]);
    scores->GetTotals(totals[0], totals[1]);
    // On a full board neither side is told as being to move, although Player() still names one.
    const bool toMove = game.IsMatchRunning() && !game.IsBoardFull() && game.Player() == side;
    return FormatString(
        toMove ? IDS_TELL_SIDE_TO_MOVE : IDS_TELL_SIDE,
        {CScenePainter::SideLabel(game, side), Number(running[side]), Number(totals[side])});
}

std::string RoundWords(const CGame& game) {
    if (!game.IsMatchRunning())
        return {};
    return FormatString(IDS_TELL_ROUND, {Number(game.Round()), Number(game.Rounds())});
}

SceneArea TileArea(ScenePoint at) {
    return {at.x, at.y, kTileSize, kTileSize};
}

// The area is centred on the side's label. For side 0 it ends exactly at kEmblemAt.x, where the
// round's area begins; that one runs on to the left edge of side 1's area, so the three do not
// overlap.
SceneArea SideArea(int side) {
    return {kSideCentreX[side] - kSideHalfWidth, kSideLabelTop, 2 * kSideHalfWidth,
            kPanelBottom - kSideLabelTop};
}

std::string Joined(const std::vector<std::string>& sentences) {
    std::string text;
    for (const std::string& sentence : sentences)
        text += (text.empty() ? "" : " ") + sentence;
    return text;
}

} // namespace

// Reads the news without marking it as announced, so repeated calls give the same sentences until
// NewsAnnounced and a later Tell replace them.
SceneAccount CSceneNarrator::Describe(const CGame& game, const SceneMarks& marks) const {
    SceneAccount account;
    account.scene = {
        LoadString(IDS_TELL_SCENE), LoadString(IDS_TELL_KEYS), {0, 0, kSceneWidth, kSceneHeight}};
    account.board = {
        LoadString(IDS_TELL_BOARD), {}, {kBoardLeft, kBoardTop, kBoardExtent, kBoardExtent}};
    account.boardColumns = kBoardSize;
    // Squares go in row by row, so the one at col, row lands at index row * kBoardSize + col.
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col)
            account.squares.push_back({SquareWords(game, marks, col, row), SquarePlace(col, row),
                                       TileArea(SquareToPixel(col, row))});
    const ScenePoint trayCorner = TraySlotOrigin(0);
    const ScenePoint trayLast = TraySlotOrigin(2 * kTrayRows - 1);
    // The area runs from the first slot to the far corner of the last slot of a full deal, so it
    // keeps its size while the tray empties.
    account.tray = {LoadString(IDS_TELL_TRAY),
                    {},
                    {trayCorner.x, trayCorner.y, trayLast.x + kTileSize - trayCorner.x,
                     trayLast.y + kTileSize - trayCorner.y}};
    const std::span<const int> numbers = TrayNumbers();
    // The number at position k is placed at slot k, so its area follows its position in the tray
    // and not its value.
    for (std::size_t k = 0; k < numbers.size(); ++k)
        account.trayNumbers.push_back(
            {Number(numbers[k]), {}, TileArea(TraySlotOrigin(static_cast<int>(k)))});
    for (int side = 0; side < kSceneSides; ++side)
        account.sides[side] = {SideWords(game, side), {}, SideArea(side)};
    account.round = {
        RoundWords(game),
        {},
        {kEmblemAt.x, kEmblemAt.y, SideArea(1).left - kEmblemAt.x, kPanelBottom - kEmblemAt.y}};
    // News still held after a match has stopped goes before the words for no match.
    const bool noMatchYet = !game.IsMatchRunning() && m_news.empty();
    account.news = {noMatchYet ? LoadString(IDS_TELL_NO_MATCH) : Joined(m_news),
                    {},
                    {0, kMessageAt.y, kSceneWidth, kMessageHeight}};
    if (marks.cursor.Shown())
        account.cursorSquare = SquareIndex(marks.cursor.Col(), marks.cursor.Row());
    return account;
}

// The hint and the chosen number show only while a person is to move, as in the scene.
std::string CSceneNarrator::SquareWords(const CGame& game, const SceneMarks& marks, int col,
                                        int row) const {
    std::string words = CellWords(game, col, row, marks.navigation);
    if (!IsPersonToMove(game))
        return words;
    // The marks wrap the words built so far: on a square with both, the chosen number's sentence
    // encloses the hint's, which encloses the square's own words.
    if (marks.hint && marks.hint->col == col && marks.hint->row == row)
        words = FormatString(IDS_TELL_HINTED, {Number(marks.hint->number), words});
    const CKeyboardCursor& cursor = marks.cursor;
    if (cursor.Shown() && cursor.Chosen() != 0 && cursor.Col() == col && cursor.Row() == row)
        words = FormatString(TrayHolds(cursor.Chosen()) ? IDS_TELL_CHOSEN : IDS_TELL_CHOSEN_ABSENT,
                             {Number(cursor.Chosen()), words});
    return words;
}

// Call this before the move is placed. TellMove compares the board with this record, and an
// outdated one would make it tell older blockers as new.
void CSceneNarrator::NoteBoard(const CGame& game) {
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col)
            m_blocked[SquareIndex(col, row)] = IsBlocked(game.Cell(col, row));
}

// Call this after the move is placed, since the move is read back from the history; with no
// history nothing is told. The sentences keep the order of events: the move, its blockers, the
// finish, the round's end.
void CSceneNarrator::TellMove(const CGame& game) {
    const HistoryEntry* move = game.History();
    if (!move)
        return;
    const std::string mover = CScenePainter::SideLabel(game, move->player);
    Tell(FormatString(IDS_TELL_PLACED,
                      {mover, Number(move->number), SquarePlace(move->col, move->row)}));
    // Only squares blocked now but not in NoteBoard's record are told.
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col)
            if (IsBlocked(game.Cell(col, row)) && !m_blocked[SquareIndex(col, row)])
                Tell(FormatString(IDS_TELL_BLOCKER, {SquarePlace(col, row)}));
    if (!game.IsBoardFull())
        return;
    // The finish is told with twice the number of the move that filled the board: a last 7 gives
    // 14.
    Tell(FormatString(IDS_TELL_FINISH, {mover, Number(2 * move->number)}));
    TellRoundEnd(game);
}

// The first reason that holds is told: a number missing from the tray, then an occupied square,
// which includes a blocked one, and otherwise a number that does not fit.
void CSceneNarrator::TellRefusal(const CGame& game, const Move& move) {
    const std::string number = Number(move.number);
    const CCell* cell = game.Cell(move.col, move.row);
    if (!TrayHolds(move.number))
        Tell(FormatString(IDS_TELL_NOT_IN_TRAY, {number}));
    else if (cell && !cell->IsEmpty())
        Tell(FormatString(IDS_TELL_NOT_EMPTY, {number, SquarePlace(move.col, move.row)}));
    else
        Tell(FormatString(IDS_TELL_DOES_NOT_FIT, {number, SquarePlace(move.col, move.row)}));
}

void CSceneNarrator::TellRound(const CGame& game) {
    // A round put back as it stood may already be full; its results are then told, as nobody is to
    // move.
    if (game.IsBoardFull())
        return TellRoundEnd(game);
    Tell(FormatString(IDS_TELL_DEALT, {Number(game.Round()), Number(game.Rounds()),
                                       CScenePainter::SideLabel(game, game.Player())}));
}

void CSceneNarrator::TellUndo(const CGame& game, bool redo) {
    // Redoing the finishing move fills the board again, so the results are told in place of the
    // next mover.
    if (game.IsBoardFull())
        return TellRoundEnd(game);
    Tell(FormatString(redo ? IDS_TELL_REDONE : IDS_TELL_UNDONE,
                      {CScenePainter::SideLabel(game, game.Player())}));
}

void CSceneNarrator::TellHint(const Move& hint) {
    Tell(FormatString(IDS_TELL_HINT, {Number(hint.number), SquarePlace(hint.col, hint.row)}));
}

void CSceneNarrator::TellMatchEnded() {
    Tell(LoadString(IDS_TELL_MATCH_ENDED));
}

void CSceneNarrator::TellNothingChosen() {
    Tell(LoadString(IDS_TELL_NOTHING_CHOSEN));
}

void CSceneNarrator::TellCursorSquare(const CGame& game, const SceneMarks& marks) {
    Tell(SquareWords(game, marks, marks.cursor.Col(), marks.cursor.Row()));
    // Set after Tell, because Tell clears the flag. Stepping through several chosen numbers thus
    // leaves only the last one's words in the news.
    m_bSquareLast = true;
}

// The round's results, then what comes next: the next round, or the match's totals and result.
void CSceneNarrator::TellRoundEnd(const CGame& game) {
    const std::string side0 = CScenePainter::SideLabel(game, 0);
    const std::string side1 = CScenePainter::SideLabel(game, 1);
    int result0 = 0;
    int result1 = 0;
    // Rounds count from 1 but the score table's index from 0, so round 3 reads index 2. The game
    // must have a score table here; each caller has first found the board full.
    game.Scores()->GetRound(game.Round() - 1, result0, result1);
    Tell(FormatString(IDS_TELL_ROUND_OVER,
                      {Number(game.Round()), side0, Number(result0), side1, Number(result1)}));
    if (!game.IsMatchOver()) {
        Tell(FormatString(IDS_TELL_NEXT_ROUND, {Number(game.Round() + 1)}));
        return;
    }
    int total0 = 0;
    int total1 = 0;
    game.Scores()->GetTotals(total0, total1);
    Tell(FormatString(IDS_TELL_MATCH_OVER, {side0, Number(total0), side1, Number(total1)}));
    Tell(total0 == total1 ? LoadString(IDS_TELL_DRAW)
                          : FormatString(IDS_TELL_WINS, {total0 > total1 ? side0 : side1}));
}

// Announced news is dropped only when the next sentence arrives, so until then Describe can still
// give it. Unannounced sentences pile up, except that a closing cursor square is replaced: a move
// followed by two cursor squares leaves the move and the second square.
void CSceneNarrator::Tell(std::string sentence) {
    if (m_bAnnounced) {
        m_news.clear();
        m_bAnnounced = false;
    } else if (m_bSquareLast) {
        // The list cannot be empty here: the flag is set only just after a sentence was added, and
        // the branch that clears the list also leads to the flag's reset.
        m_news.pop_back();
    }
    m_bSquareLast = false;
    m_news.push_back(std::move(sentence));
}
