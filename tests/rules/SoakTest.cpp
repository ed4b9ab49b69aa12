// Seeded random matches through the rules, checking the invariants, undo and redo at every step.
#include "RulesFixture.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <sstream>
#include <vector>

namespace {

// KAZURO_SOAK_MATCHES sets the run's length; KAZURO_SOAK_SEED (see RunSeed) replays it.
unsigned long EnvNumber(const char* name, unsigned long fallback) {
    // An unset or empty variable gives the fallback, but text without a leading number gives 0,
    // and then no match is played.
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// 64-bit FNV-1a over everything the soak dealt and reached, so two runs can be compared.
class Digest {
public:
    void Add(const std::string& text) {
        // Unsigned bytes keep characters above 127 from being sign-extended into the upper bits.
        // The product wraps modulo 2 to the 64th.
        for (unsigned char c : text)
            m_hash = (m_hash ^ c) * 0x100000001b3ull;
    }
    std::string Hex() const {
        std::ostringstream out;
        out << std::hex << std::setw(16) << std::setfill('0') << m_hash;
        return out.str();
    }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

// The side is 0 or 1 and indexes the expected scores.
struct Placed {
    int side;
    int number;
};

// What one Undo took back: the position before it, and the moves and positions it removed.
struct Undone {
    std::string position;
    std::vector<Placed> placed;
    std::vector<std::string> before;
};

// Plays a game next to a simple model of it and compares the two after each step. Entry i of
// m_placed is a move of the current round and entry i of m_before the position it was made from,
// so both must grow and shrink together. m_undone is a stack with the newest undo on top. All
// choices come from m_random, so adding or reordering a draw changes what a seed replays.
class Soak {
public:
    explicit Soak(unsigned seed) : m_random(seed) {}

    void PlayMatch() {
        const int level = Pick(kMaxLevel + 1);
        const int rounds = kMinRounds + Pick(kMaxRounds);
        m_game.NewMatch(level, rounds, m_random());
        m_game.NextRound();
        Deal();
        // Undos and redeals can prolong a match, so the cap ends it even when unfinished.
        for (int step = 0; step < 400 && !Finished(); ++step) {
            Step();
            CheckInvariants();
            // A fatal assertion in a helper only leaves that helper, so the match has to stop
            // here.
            if (::testing::Test::HasFailure())
                return;
        }
        m_digest.Add(Snapshot(m_game));
    }

    // Every deal and every match's final state, as one digest.
    std::string DigestHex() const { return m_digest.Hex(); }

private:
    // Gives 0 to count - 1; count must be positive.
    int Pick(int count) { return static_cast<int>(m_random() % static_cast<unsigned>(count)); }

    bool Finished() const { return m_game.IsBoardFull() && m_game.IsMatchOver(); }

    void Deal() {
        // One deal in four gets chosen seeds, the others are drawn by the game itself.
        if (Pick(4) == 0)
            m_game.GiveSeeds(RandomSeeds());
        m_game.StartRound();
        m_digest.Add(Snapshot(m_game));
        m_placed.clear();
        m_before.clear();
        ForgetRedo();
    }

    Seeds RandomSeeds() {
        std::vector<int> numbers;
        for (int n = 1; n <= 25; ++n)
            numbers.push_back(n);
        // Shuffling 1 to 25 and taking the front yields distinct seeds within range.
        std::shuffle(numbers.begin(), numbers.end(), m_random);
        Seeds seeds;
        std::copy_n(numbers.begin(), kSeedCount, seeds.begin());
        return seeds;
    }

    void Step() {
        if (m_game.IsBoardFull()) {
            if (m_game.CanUndo() && Pick(3) == 0)
                return UndoAndCheck();
            m_game.NextRound();
            return Deal();
        }
        // A choice whose condition fails falls through to the next. With choice 1 and nothing to
        // undo, a redo is tried, and without one a random drop. Values 6 to 19 place a legal move.
        const int choice = Pick(20);
        if (choice == 0 && m_game.IsMatchRunning() && !m_game.CanUndo())
            return Deal();
        if (choice <= 2 && m_game.CanUndo())
            return UndoAndCheck();
        if (choice <= 4 && m_game.CanRedo())
            return RedoAndCheck();
        if (choice <= 5)
            return RandomDrop();
        LegalDrop();
    }

    void LegalDrop() {
        const auto [col, row, n] = RandomLegalMove(m_game, m_random);
        // Side and snapshot are read first, since placing passes the turn and changes the board.
        const int side = m_game.Player();
        m_before.push_back(Snapshot(m_game));
        ASSERT_TRUE(PlaceAt(m_game, col, row, n));
        m_placed.push_back({side, n});
        ForgetRedo();
    }

    // A tray number dropped anywhere in and around the scene; a refusal changes nothing.
    void RandomDrop() {
        // TrayCount includes the end mark. With no numbers left the count is 0, which Pick cannot
        // take, so 1 is used.
        const int count = TrayCount() - 1;
        const int n = count > 0 ? g_tray[Pick(count)] : 1;
        // Covers x from -16 to 343, so some drops miss the board on either side.
        const int x = Pick(360) - 16;
        const int y = Pick(380) - 16;
        const std::string before = Snapshot(m_game);
        const int side = m_game.Player();
        g_heldNumber = n;
        if (m_game.Place(x, y)) {
            m_before.push_back(before);
            m_placed.push_back({side, n});
            ForgetRedo();
        } else {
            EXPECT_EQ(Snapshot(m_game), before) << "a refused drop changed the game";
        }
        // Place empties the hand whether it accepts or refuses the drop.
        EXPECT_EQ(g_heldNumber, 0);
    }

    void UndoAndCheck() {
        // Against the computer, an undo after its move also takes the person's move before it. If
        // the person moved last, as when finishing a round, only that move goes.
        const bool two = m_game.Level() != 0 && m_placed.back().side != 0;
        const std::size_t back = two ? 2 : 1;
        ASSERT_GE(m_before.size(), back);
        const std::string expected = m_before[m_before.size() - back];
        // The tails are copied before they are cut off below, because redo has to append them
        // again in playing order.
        Undone undone{Snapshot(m_game),
                      {m_placed.end() - static_cast<long>(back), m_placed.end()},
                      {m_before.end() - static_cast<long>(back), m_before.end()}};
        ASSERT_TRUE(m_game.Undo());
        EXPECT_EQ(Snapshot(m_game), expected) << "undo did not restore the earlier position";
        m_before.resize(m_before.size() - back);
        m_placed.resize(m_placed.size() - back);
        m_undone.push_back(std::move(undone));
    }

    // Redo puts back exactly the position that the newest Undo took away.
    void RedoAndCheck() {
        ASSERT_FALSE(m_undone.empty()) << "redo is offered with nothing undone";
        Undone undone = std::move(m_undone.back());
        m_undone.pop_back();
        ASSERT_TRUE(m_game.Redo());
        EXPECT_EQ(Snapshot(m_game), undone.position) << "redo did not restore the position";
        m_placed.insert(m_placed.end(), undone.placed.begin(), undone.placed.end());
        m_before.insert(m_before.end(), undone.before.begin(), undone.before.end());
        EXPECT_EQ(m_game.CanRedo(), !m_undone.empty());
    }

    // A new move or a new deal leaves nothing to redo.
    void ForgetRedo() {
        m_undone.clear();
        EXPECT_FALSE(m_game.CanRedo()) << "redo is still offered after a new move or deal";
    }

    void CheckInvariants() {
        CheckTray();
        if (!m_game.IsBoardFull()) {
            EXPECT_TRUE(SomeSquareAcceptsSomeNumber(m_game)) << "a side would have to pass";
        }
        int expected[2] = {0, 0};
        for (const Placed& move : m_placed)
            expected[move.side] += move.number;
        // The number that fills the board counts twice: finishing with 7 adds 14 in all.
        if (m_game.IsBoardFull() && !m_placed.empty())
            expected[m_placed.back().side] += m_placed.back().number;
        int a, b;
        m_game.Scores()->GetRunning(a, b);
        EXPECT_EQ(a, expected[0]);
        EXPECT_EQ(b, expected[1]);
    }

    void CheckTray() {
        // Squares without a number set entry 0, which the loop from 1 never reads.
        std::vector<bool> onBoard(26, false);
        for (int i = 0; i < kSquareCount; ++i)
            onBoard[m_game.Cell(i % 5, i / 5)->m_number] = true;
        int i = 0;
        for (int n = 1; n <= 25; ++n) {
            if (onBoard[n])
                continue;
            // With only 3 and 10 on the board, the slots would begin 1, 2, 4. A gap, a duplicate
            // or a wrong order fails at the first slot that differs.
            ASSERT_EQ(g_tray[i], n) << "tray slot " << i;
            ++i;
        }
        ASSERT_EQ(g_tray[i++], kEndMark);
        for (; i < kTraySlots; ++i)
            ASSERT_EQ(g_tray[i], 0) << "tray slot " << i;
    }

    std::mt19937 m_random;
    CGame m_game;
    std::vector<Placed> m_placed;
    std::vector<std::string> m_before;
    std::vector<Undone> m_undone;
    Digest m_digest;
};

std::string SoakDigest(unsigned seed, unsigned long matches) {
    Soak soak(seed);
    // Stops at the first failure, so the digest then covers only what was played so far.
    for (unsigned long match = 0; match < matches && !::testing::Test::HasFailure(); ++match)
        soak.PlayMatch();
    return soak.DigestHex();
}

} // namespace

TEST(Soak, RandomMatchesKeepTheTrayScoresAndUndoConsistent) {
    const unsigned long matches = EnvNumber("KAZURO_SOAK_MATCHES", 3000);
    const unsigned seed = RunSeed();
    std::cout << matches << " matches\n";
    std::cout << "soak digest " << SoakDigest(seed, matches) << '\n';
}

TEST(Soak, ASeedReplaysTheSameMatchesAndAnotherSeedOthers) {
    const unsigned seed = RunSeed();
    const std::string digest = SoakDigest(seed, 20);
    // A second soak in the same process must match, which shows that nothing left in the global
    // tray affects it.
    EXPECT_EQ(SoakDigest(seed, 20), digest);
    EXPECT_NE(SoakDigest(seed + 1, 20), digest);
}
