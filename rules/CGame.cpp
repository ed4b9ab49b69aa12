// The match: the board, the side to move, rounds, scores, the undo history and redo.
#include "CGame.h"

#include "SquareBounds.h"
#include "Tray.h"

#include <algorithm>
#include <cassert>

namespace {

bool OnBoard(int col, int row) {
    return col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize;
}

} // namespace

void CGame::NewMatch(int level, int rounds, unsigned seed) {
    assert(IsMatchLevel(level) && IsMatchLength(rounds));
    m_scores.emplace();
    m_round = 0;
    m_rounds = rounds;
    m_level = level;
    m_seeds.Seed(seed);
    m_playedRounds.clear();
}

void CGame::NextRound() {
    // The round that ends here can no longer change: its record is final.
    if (m_round >= 1 && m_cells) {
        assert(m_playedRounds.size() < static_cast<std::size_t>(kMaxRounds));
        m_playedRounds.push_back(CurrentRound());
    }
    ++m_round;
}

void CGame::GiveSeeds(const std::array<int, kSeedCount>& seeds) {
    m_seeds.Give(seeds);
}

void CGame::StartRound() {
    assert(m_scores && m_round >= 1);
    RefillTray();
    m_cells.emplace();
    // Seeds are drawn column by column, each from what the draws before it left in the tray.
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            CCell& cell = At(col, row);
            cell = CCell{};
            cell.Init(col, row);
            if (col % 2 == 0 && row % 2 == 0)
                cell.Attach(kDrawSeed, m_seeds);
        }
    }
    m_seeds.EndDeal();
    // The seeds stand on the squares of even column and row, drawn column by column.
    int drawn = 0;
    for (int col = 0; col < kBoardSize; col += 2)
        for (int row = 0; row < kBoardSize; row += 2)
            m_dealtSeeds[drawn++] = At(col, row).m_number;
    UpdateBlockers();
    ClearHistory();
    m_redoCount = 0;
    m_scores->SetRunning(0, 0);
    m_player = (m_round - 1) % 2;
}

bool CGame::PixelToSquare(int x, int y, int& col, int& row) {
    // Wide arithmetic: the engine hands in any 32-bit point.
    const long long dx = static_cast<long long>(x) - kBoardLeft;
    const long long dy = static_cast<long long>(y) - kBoardTop;
    const long long extent = (kBoardSize - 1) * kSquarePitch + kTileSize;
    if (dx < 0 || dx >= extent || dy < 0 || dy >= extent)
        return false;
    const int c = static_cast<int>(dx / kSquarePitch);
    const int r = static_cast<int>(dy / kSquarePitch);
    // The three-pixel gaps between tiles belong to no square.
    if (dx - kSquarePitch * c >= kTileSize || dy - kSquarePitch * r >= kTileSize)
        return false;
    col = c;
    row = r;
    return true;
}

bool CGame::PlaceOn(const Move& move) {
    return PlaceNew(move, SquareCentreX(move.col), SquareCentreY(move.row));
}

bool CGame::Place(int x, int y) {
    const int n = g_heldNumber;
    g_heldNumber = 0;
    Move move{0, 0, n};
    return PixelToSquare(x, y, move.col, move.row) && PlaceNew(move, x, y);
}

bool CGame::PlaceNew(const Move& move, int dropX, int dropY) {
    if (!PlaceOn(move, dropX, dropY))
        return false;
    m_redoCount = 0;
    return true;
}

bool CGame::PlaceOn(const Move& move, int dropX, int dropY) {
    const auto [col, row, n] = move;
    // A number that is not in the tray is on the board already, or no number of the game.
    if (!TrayHolds(n) || !CanDrop(col, row, n))
        return false;
    At(col, row).Attach(n);
    RemoveFromTray(n);
    UpdateBlockers();
    PushHistory(col, row, n, m_player);
    // The blocker pass may close the last empty squares itself, so the number that
    // finishes the board is not always placed on the last square that was empty.
    if (IsBoardFull()) {
        m_finishX = dropX;
        m_finishY = dropY;
        m_scores->Add(2 * n, m_player);
        m_scores->RecordRound(m_round);
    } else {
        m_scores->Add(n, m_player);
        m_player = m_player == 0 ? 1 : 0;
    }
    return true;
}

std::vector<Move> CGame::LegalMoves() const {
    std::vector<Move> moves;
    if (!IsMatchRunning() || IsBoardFull())
        return moves;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            for (int number : TrayNumbers())
                if (CanDrop(col, row, number))
                    moves.push_back({col, row, number});
    return moves;
}

bool CGame::PlayerLeads(int& total0, int& total1) const {
    total0 = total1 = 0;
    if (m_scores)
        m_scores->GetTotals(total0, total1);
    return total0 >= total1;
}

void CGame::ComputeBounds(int col, int row) {
    ComputeSquareBounds(*m_cells, col, row);
}

bool CGame::CanDrop(int col, int row, int number) const {
    if (!m_cells || !OnBoard(col, row))
        return false;
    const CCell& square = At(col, row);
    return square.IsEmpty() && square.m_lower <= number && number <= square.m_upper;
}

void CGame::UpdateBlockers() {
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            CCell& square = At(col, row);
            if (square.m_number != 0)
                continue;
            ComputeBounds(col, row);
            // A blocker is never final: it goes when its square is open or fits again.
            if (square.m_upper == 0 || TrayHasEntryBetween(square.m_lower, square.m_upper))
                square.Detach();
            else
                square.Attach(0);
        }
    }
    // Squares visited before a blocker set in this pass see it only now.
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            if (At(col, row).m_number == 0)
                ComputeBounds(col, row);
}

bool CGame::IsBoardFull() const {
    if (!m_cells)
        return false;
    return std::none_of(m_cells->begin(), m_cells->end(),
                        [](const CCell& square) { return square.IsEmpty(); });
}

void CGame::PushHistory(int col, int row, int number, int player) {
    assert(m_historyCount < kSquareCount);
    HistoryEntry& entry = m_historyStore[m_historyCount++];
    entry = HistoryEntry{col, row, number, player, m_history, nullptr};
    m_history = &entry;
}

void CGame::ClearHistory() {
    m_historyCount = 0;
    m_history = nullptr;
}

bool CGame::CanUndo() const {
    if (!m_history)
        return false;
    // Against the computer the person's move and the computer's reply go back together.
    return m_level == kTwoPersons || m_history->older != nullptr;
}

HistoryEntry CGame::TakeBack() {
    assert(m_history);
    const HistoryEntry entry = *m_history;
    m_scores->Subtract(entry.number, entry.player);
    At(entry.col, entry.row).Detach();
    m_history = entry.older;
    --m_historyCount;
    ReturnToTray(entry.number);
    return entry;
}

bool CGame::Undo() {
    assert(CanUndo());
    // The finishing move scored twice and recorded the round: take both back.
    if (IsBoardFull()) {
        m_scores->Subtract(m_history->number, m_history->player);
        m_scores->ClearRound(m_round);
    }
    HistoryEntry last = TakeBack();
    KeepForRedo(last, false);
    if (m_level != kTwoPersons && last.player != 0) {
        last = TakeBack();
        KeepForRedo(last, true);
    }
    UpdateBlockers();
    m_player = last.player;
    return true;
}

void CGame::KeepForRedo(const HistoryEntry& entry, bool withNext) {
    assert(m_redoCount < kSquareCount);
    m_redoStore[m_redoCount++] = {
        {entry.col, entry.row, entry.number}, m_finishX, m_finishY, withNext};
}

// Undo put the position back exactly as it was before these moves, so placing them again
// through the rules gives back exactly the position that Undo left.
bool CGame::Redo() {
    assert(CanRedo());
    for (bool more = true; more;) {
        const RedoEntry entry = m_redoStore[--m_redoCount];
        const bool placed = PlaceOn(entry.move, entry.dropX, entry.dropY);
        assert(placed && "a move taken back fits again where it stood");
        (void)placed;
        more = entry.withNext;
    }
    return true;
}

RoundRecord CGame::CurrentRound() const {
    RoundRecord record{m_dealtSeeds, {}};
    for (int i = 0; i < m_historyCount; ++i) {
        const HistoryEntry& entry = m_historyStore[i];
        record.moves.push_back({entry.col, entry.row, entry.number});
    }
    return record;
}

std::vector<Move> CGame::RedoMoves() const {
    std::vector<Move> moves;
    for (int i = m_redoCount - 1; i >= 0; --i)
        moves.push_back(m_redoStore[i].move);
    return moves;
}

int CGame::RedoSteps() const {
    return static_cast<int>(std::count_if(m_redoStore.begin(), m_redoStore.begin() + m_redoCount,
                                          [](const RedoEntry& entry) { return !entry.withNext; }));
}

const CCell* CGame::Cell(int col, int row) const {
    if (!m_cells || !OnBoard(col, row))
        return nullptr;
    return &At(col, row);
}
