// Match files: what the writer writes, that reading it back gives the same match, that the
// engine replays it, and that every kind of damaged file is refused with its line.
#include "MatchFile.h"
#include "CEngine.h"
#include "CTrayKeeper.h"
#include "EngineSession.h"
#include "Tray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Every value of a refusal, for a failing check to show.
static void PrintTo(const MatchFileError& e, std::ostream* out) {
    *out << "line " << e.line << " problem " << static_cast<int>(e.problem) << " command \""
         << e.command << "\" text \"" << e.text << "\" argument " << static_cast<int>(e.argument)
         << " seed " << e.seed << " low " << e.low << " high " << e.high << " expected "
         << e.expected << " given " << e.given << " limit " << e.limit << " move " << e.move.col
         << "," << e.move.row << "," << e.move.number << " held " << e.held;
}

namespace {

// Column by column, like the seeds of new_match: 10 3 17, then 8 25 1, then 12 20 5. Square 1 0
// lies between 10 and 8 and takes only 9, square 0 1 takes 4 to 9, and square 3 0 takes 9 to 11.
const std::array<int, kSeedCount> kDeal = {10, 3, 17, 8, 25, 1, 12, 20, 5};

// A new match whose first round is dealt kDeal.
void Deal(CGame& game, int level, int rounds) {
    // The seeds are handed over before the match and its round are set up, so that the first deal
    // uses them and not random ones.
    game.GiveSeeds(kDeal);
    game.NewMatch(level, rounds, 0);
    game.NextRound();
    game.StartRound();
}

std::string Ask(CGame& game, const std::string& line) {
    // The engine works on the caller's own game, so a command such as reset changes that game and
    // the change outlives this call. The fixed 0 keeps chance out of the answers.
    CEngine engine(game, [] { return 0u; });
    CommandLine command;
    EXPECT_TRUE(SplitLine(line, command)) << line;
    return engine.Execute(command);
}

// Everything the engine shows of a match, and what Redo would put back.
std::string Position(CGame& game) {
    // Show prints the tray, which is shared by all games, so the tray has to belong to this game
    // when this is called. The redo moves are added because show and bounds do not print them.
    std::ostringstream out;
    out << Ask(game, "show") << '\n' << Ask(game, "bounds") << "\nredo " << game.RedoSteps();
    for (const Move& move : game.RedoMoves())
        out << ' ' << move.number << '@' << move.col << ',' << move.row;
    return out.str();
}

// A copy of the shared tray byte by byte, with the held number, so that a comparison also notices
// changes that show would not print.
std::string TrayNow() {
    return std::string(reinterpret_cast<const char*>(g_tray), sizeof g_tray) +
           std::to_string(g_heldNumber);
}

// The match the text holds, read with the tray of the caller's match kept.
MatchRead Parsed(const std::string& text, unsigned matchSeed = 0) {
    // A successful read puts the read match's numbers into the shared tray. The keeper puts the
    // caller's back on return, so the game handed out and the tray no longer belong together.
    const CTrayKeeper keeper;
    auto read = ReadMatchFile(text, matchSeed);
    if (auto* error = std::get_if<MatchFileError>(&read)) {
        ADD_FAILURE() << "refused: " << ::testing::PrintToString(*error) << "\n" << text;
        // The failure is already recorded; an empty game is returned so that callers can still
        // follow the pointer.
        return {std::make_unique<CGame>(), false};
    }
    // std::get gives a reference into the local variant, which a plain return would copy, so the
    // move is asked for.
    return std::move(std::get<MatchRead>(read));
}

// Writes the match, reads it back and gives the read match's position, with its tray; the
// tray of the written match is kept.
std::string PositionAfterFile(const CGame& game, bool helped = false) {
    // The keeper has to outlive the call to Position below, which needs the read match's tray. It
    // gives the old tray back only after the result has been built.
    const CTrayKeeper keeper;
    auto read = ReadMatchFile(WriteMatchFile(game, helped), 1);
    if (auto* error = std::get_if<MatchFileError>(&read))
        return "refused: " + ::testing::PrintToString(*error);
    return Position(*std::get<MatchRead>(read).game);
}

// Plays a match as the program does: side 0 at random, the computer its own choices, with
// undos and redos now and then; stops (without playing on) where stop says so.
class RandomMatch {
public:
    // One seed serves both the choices made here and the game's deals, so a failing match can be
    // played again exactly.
    RandomMatch(int level, int rounds, unsigned seed) : m_random(seed) {
        m_game.NewMatch(level, rounds, seed);
        m_game.NextRound();
        m_game.StartRound();
    }

    // One step of play; false once the match is over.
    bool Step() {
        // The full board comes first because there is nothing left to place on it. Undo is tried
        // only after that and outside the computer's turn, so a finished round is never taken back
        // here.
        if (m_game.IsBoardFull()) {
            // The match is left as it ended, so callers can still write and compare it.
            if (m_game.IsMatchOver())
                return false;
            m_game.NextRound();
            m_game.StartRound();
        } else if (m_game.IsComputerTurn()) {
            // The computer makes its own choice at the match's level, so a file of this match
            // gives the reader no cause to call it helped.
            EXPECT_TRUE(m_game.PlaceOn(m_game.ChooseMove(m_game.Level())));
        } else if (m_game.CanUndo() && Pick(6) == 0) {
            m_game.Undo();
        } else if (m_game.CanRedo() && Pick(3) == 0) {
            m_game.Redo();
        } else {
            const std::vector<Move> moves = m_game.LegalMoves();
            // Pick divides by the number of moves, so this relies on a board that is not full
            // having at least one legal move.
            EXPECT_TRUE(m_game.PlaceOn(moves[Pick(static_cast<int>(moves.size()))]));
        }
        return true;
    }

    // Gives 0 to count - 1; count has to be above zero. A plain remainder is used because the
    // standard distributions may give other numbers on other libraries, while std::mt19937 itself
    // is fixed by the standard.
    int Pick(int count) { return static_cast<int>(m_random() % static_cast<unsigned>(count)); }
    CGame& Game() { return m_game; }

private:
    std::mt19937 m_random;
    CGame m_game;
};

// Level 0 is a match between two persons. The name becomes part of the test's name, so it has to
// be unique and made of letters and digits.
struct MatchKind {
    const char* name;
    int level;
    int rounds;
};

// Lets GoogleTest show the kind by its name in messages instead of by its bytes.
void PrintTo(const MatchKind& kind, std::ostream* out) {
    *out << kind.name;
}

class FileByKind : public ::testing::TestWithParam<MatchKind> {};

INSTANTIATE_TEST_SUITE_P(Kinds, FileByKind,
                         ::testing::Values(MatchKind{"TwoPersonsOneRound", 0, 1},
                                           MatchKind{"TwoPersonsFourRounds", 0, 4},
                                           MatchKind{"LevelOneTwoRounds", 1, 2},
                                           MatchKind{"LevelFourFourRounds", 4, 4},
                                           MatchKind{"MasterTwoRounds", kMasterLevel, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST(MatchFile, WritesTheFormatLineTheDealsTheMovesAndWhatRedoWouldPutBack) {
    CGame game;
    Deal(game, 0, 2);
    ASSERT_TRUE(game.PlaceOn({1, 0, 9}));
    // At level 0 this is the second person's move, and each undo takes back a single move.
    ASSERT_TRUE(game.PlaceOn({0, 1, 4}));
    ASSERT_TRUE(game.PlaceOn({3, 0, 11}));
    ASSERT_TRUE(game.Undo());
    // The move taken back is still written, followed by undo, so that reading the file leaves 11
    // ready for redo. The hint becomes one think 4 right after the deal, although the game does
    // not say when it was shown.
    EXPECT_EQ(WriteMatchFile(game, true), "# kazuro match 1\n"
                                          "new_match 0 2 10 3 17 8 25 1 12 20 5\n"
                                          "think 4\n"
                                          "place 1 0 9\n"
                                          "place 0 1 4\n"
                                          "place 3 0 11\n"
                                          "undo\n");
}

TEST_P(FileByKind, ReadingAWrittenFileGivesBackTheSameMatchAtEveryPoint) {
    RandomMatch match(GetParam().level, GetParam().rounds, 1000u + GetParam().rounds);
    int checked = 0;
    // The body runs before the first step, so a fresh deal can be checked too.
    do {
        // About one point in four is checked, and full boards in any case. Pick stands first so
        // that it draws a number at every point.
        if (match.Pick(4) == 0 || match.Game().IsBoardFull()) {
            ASSERT_EQ(PositionAfterFile(match.Game()), Position(match.Game()))
                << WriteMatchFile(match.Game(), false);
            ++checked;
        }
    } while (match.Step() && !HasFailure());
    EXPECT_EQ(PositionAfterFile(match.Game()), Position(match.Game())) << "the finished match";
    // Each round ends in a full board, so a match of four rounds gives at least four checks. This
    // shows that the comparison above really took place.
    EXPECT_GE(checked, GetParam().rounds);
}

TEST_P(FileByKind, TheEngineReplayingAWrittenFileShowsTheSameMatch) {
    RandomMatch match(GetParam().level, GetParam().rounds, 2000u + GetParam().rounds);
    // The steps are made in the condition. With undos among them, 30 steps a round may stop inside
    // a round or reach the end of the match, and the file has to replay in both cases.
    for (int step = 0; step < 30 * GetParam().rounds && match.Step(); ++step) {
    }
    // The file goes to the engine as it is; its first line is a comment there. The added show asks
    // for the position at the end.
    std::istringstream in(WriteMatchFile(match.Game(), false) + "show\n");
    std::ostringstream out;
    RunEngineSession(in, out);
    const std::string responses = out.str();
    // The output ends in "\n\n" at size - 2. Searching back from size - 3 passes over that and
    // finds the end of the response before it, so what follows is the answer to show alone.
    const std::size_t last = responses.rfind("\n\n", responses.size() - 3);
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(responses.substr(last + 2), Ask(match.Game(), "show") + "\n\n");
    // A failed command answers with a question mark, so one anywhere means that a line of the file
    // was refused.
    EXPECT_EQ(responses.find('?'), std::string::npos) << "the engine refused a line:\n"
                                                      << responses;
}

TEST(MatchFile, AHintIsKeptAndSoIsAComputerThatDidNotPlayItsOwnMoves) {
    CGame game;
    Deal(game, 1, 1);
    ASSERT_TRUE(game.PlaceOn({1, 0, 9}));
    // The reader works out the computer's choice again and compares, so this move, taken from
    // ChooseMove, does not count as help.
    ASSERT_TRUE(game.PlaceOn(game.ChooseMove(1)));
    EXPECT_FALSE(Parsed(WriteMatchFile(game, false)).helped) << "the computer's own moves";
    EXPECT_TRUE(Parsed(WriteMatchFile(game, true)).helped) << "a hint was shown";
    // Takes back the computer's reply and the move before it, so 9 has to be placed once more to
    // reach the same position.
    ASSERT_TRUE(game.Undo());
    ASSERT_TRUE(game.PlaceOn({1, 0, 9}));
    const std::vector<Move> moves = game.LegalMoves();
    const Move choice = game.ChooseMove(1);
    // Looks for a legal move that differs from the computer's choice; the deal has to leave it
    // more than one.
    const auto other = std::find_if(moves.begin(), moves.end(),
                                    [&choice](const Move& move) { return move != choice; });
    ASSERT_NE(other, moves.end());
    ASSERT_TRUE(game.PlaceOn(*other));
    // The file is written without a hint, so only the replayed move can have told the reader.
    EXPECT_TRUE(Parsed(WriteMatchFile(game, false)).helped)
        << "side 1 played a move the computer would not";
}

// A kept match names the file it belongs to in a comment the engine skips; any bytes of the
// name come back, and nothing but the writer's own form of the comment names a file.
TEST(MatchFile, TheFileAMatchBelongsToIsNamedInACommentAndReadBack) {
    CGame game;
    Deal(game, 0, 1);
    ASSERT_TRUE(game.PlaceOn({1, 0, 9}));
    const std::string plain = WriteMatchFile(game, false);
    // The second name holds blanks, a percent sign and a line feed with what looks like another
    // file comment behind it. The third holds bytes that are not valid UTF-8.
    for (const std::string& file :
         {std::string("/home/p/match.kazuro"), std::string("/tmp/a b%20c\n# file /etc/x"),
          std::string("/tmp/\xff\xfe m\xe9tch.kazuro")}) {
        const std::string text = WriteMatchFile(game, true, file);
        // A line feed written as it stands would split the comment and raise this count.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
                  std::count(plain.begin(), plain.end(), '\n') + 2)
            << "one line for the file, one for the hint";
        const MatchRead read = Parsed(text);
        EXPECT_EQ(read.file, file);
        EXPECT_TRUE(read.helped);
        // Writing the read match with the same name gives the same bytes, so the escapes have a
        // single form.
        EXPECT_EQ(WriteMatchFile(*read.game, true, file), text);
        std::istringstream in(text + "show\n");
        std::ostringstream out;
        RunEngineSession(in, out);
        EXPECT_EQ(out.str().find('?'), std::string::npos) << "the engine refused:\n" << out.str();
    }
    const std::string head = "# kazuro match 1\n";
    const std::string body = plain.substr(head.size());
    // The comment counts only right after the format line and only in the form the writer gives
    // it. In all other cases it is an ordinary comment: the match is still read, but it belongs to
    // no file.
    const std::string noFile[] = {
        head + "# file match.kazuro\n" + body,        // not an absolute path
        head + "# file /tmp/a%2\n" + body,            // a percent sign cut short
        head + "# file /tmp/%2a\n" + body,            // not the writer's own digits
        head + "# file /tmp/a b\n" + body,            // a blank the writer escapes
        head + "\n# file /tmp/match.kazuro\n" + body, // not right after the format line
        head + body + "# file /tmp/match.kazuro\n",
    };
    for (const std::string& text : noFile) {
        const MatchRead read = Parsed(text);
        EXPECT_EQ(read.file, "") << text;
        EXPECT_EQ(WriteMatchFile(*read.game, false), plain) << text;
    }
}

// Master's choice in the match's last round depends on the rounds before, which the reader
// replays with the rest.
TEST(MatchFile, MastersOwnMovesAreKnownAsItsOwnInEveryRound) {
    RandomMatch match(kMasterLevel, 2, 4000u);
    while (match.Step()) {
    }
    ASSERT_EQ(match.Game().Round(), 2);
    // Were the last round judged without the first, Master's choices could come out differently
    // and the match would wrongly count as helped.
    EXPECT_FALSE(Parsed(WriteMatchFile(match.Game(), false)).helped);
    EXPECT_EQ(PositionAfterFile(match.Game()), Position(match.Game()));
}

TEST(MatchFile, LaterDealsOfAReadMatchDrawFromTheGivenSeed) {
    CGame game;
    Deal(game, 0, 2);
    const std::string text = WriteMatchFile(game, false);
    std::string deals[3];
    for (unsigned i = 0; i < 3; ++i) {
        // Reset deals anew after the keeper inside Parsed has gone, so the loop needs one of its
        // own to give the tray back.
        const CTrayKeeper keeper;
        // The first two reads get seed 77 and the third 78. The file's own deal is the same in all
        // three; only the reset that follows draws from the seed.
        const MatchRead read = Parsed(text, i < 2 ? 77 : 78);
        Ask(*read.game, "reset");
        deals[i] = Ask(*read.game, "show");
    }
    EXPECT_EQ(deals[0], deals[1]);
    EXPECT_NE(deals[0], deals[2]) << "another seed, another deal";
}

// A finished one-round match between two persons, as its file holds it.
std::string FinishedMatchFile() {
    // Playing this match takes numbers from the shared tray, so the caller's is kept meanwhile.
    const CTrayKeeper keeper;
    CGame game;
    Deal(game, 0, 1);
    while (!game.IsBoardFull())
        EXPECT_TRUE(game.PlaceOn(game.LegalMoves().front()));
    return WriteMatchFile(game, false);
}

// Every problem is told by its values, for the program to word: the line, what is wrong, and
// what the line names.
TEST(MatchFile, EveryKindOfDamagedFileIsRefusedWithItsLineAndNothingChanges) {
    using enum MatchProblem;
    const std::string head = "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\n";
    // A deal whose second square of the first row is blocked: between 7 and 8.
    const std::string blocked = "# kazuro match 1\nnew_match 0 1 7 1 2 8 25 3 20 24 4\n";
    const std::string finished = FinishedMatchFile();
    // The finished file ends in a line feed, so a line added to it has the number of line feeds
    // plus one.
    const int afterFinished =
        static_cast<int>(std::count(finished.begin(), finished.end(), '\n')) + 1;
    struct Case {
        const char* name;
        std::string text;
        MatchFileError error;
    };
    const Case cases[] = {
        {"empty", "", {.line = 0, .problem = Empty}},
        {"foreign", "anime=10\r\nsound=1\r\n", {.line = 1, .problem = NotAMatchFile}},
        {"no format line", "new_match 0 1\n", {.line = 1, .problem = NotAMatchFile}},
        {"a later format",
         "# kazuro match 2\nnew_match 0 1\n",
         {.line = 1, .problem = OtherFormat, .text = "2"}},
        {"only the format line", "# kazuro match 1\n", {.line = 0, .problem = HoldsNoMatch}},
        {"too large",
         head + std::string(kMaxMatchFileBytes, '#'),
         {.line = 0, .problem = TooLarge, .limit = kMaxMatchFileBytes}},
        {"a line too long",
         head + "#" + std::string(kMaxLineLength, 'x') + "\n",
         {.line = 3, .problem = LineTooLong, .limit = kMaxLineLength}},
        {"an unknown command",
         head + "jump 1 2\n",
         {.line = 3, .problem = NotACommand, .command = "jump"}},
        {"a command of the engine",
         head + "show\n",
         {.line = 3, .problem = NotACommand, .command = "show"}},
        {"control bytes",
         head + std::string("pl\0ce 1 0 9\n", 12),
         {.line = 3, .problem = NotACommand, .command = "pl\\x00ce"}},
        {"a move before the match",
         "# kazuro match 1\nplace 1 0 9\n",
         {.line = 2, .problem = NewMatchNotFirst, .command = "place"}},
        {"a second match",
         head + "new_match 0 1 10 3 17 8 25 1 12 20 5\n",
         {.line = 3, .problem = SecondMatch, .command = "new_match"}},
        {"a deal without seeds",
         "# kazuro match 1\nnew_match 0 1\n",
         {.line = 2, .problem = SeedsMissing, .command = "new_match"}},
        {"a reset without seeds",
         head + "reset\n",
         {.line = 3, .problem = SeedsMissing, .command = "reset"}},
        {"a deal with five numbers",
         "# kazuro match 1\nnew_match 0 1 10 3 17\n",
         {.line = 2, .problem = ArgumentCount, .command = "new_match", .expected = 11, .given = 5}},
        {"a truncated line",
         head + "place 1 0",
         {.line = 3, .problem = ArgumentCount, .command = "place", .expected = 3, .given = 2}},
        {"another kind of hint",
         head + "think 3\n",
         {.line = 3, .problem = OtherHint, .command = "think", .text = "think 4"}},
        {"a bad level",
         "# kazuro match 1\nnew_match 7 1 10 3 17 8 25 1 12 20 5\n",
         {.line = 2,
          .problem = OutOfRange,
          .command = "new_match",
          .text = "7",
          .argument = Argument::Level,
          .low = 0,
          .high = kMasterLevel}},
        {"a seed out of the game",
         "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 30\n",
         {.line = 2,
          .problem = OutOfRange,
          .command = "new_match",
          .text = "30",
          .argument = Argument::Seed,
          .seed = 9,
          .low = 1,
          .high = 25}},
        {"a seed that is no number",
         "# kazuro match 1\nnew_match 0 1 10 3 x 8 25 1 12 20 5\n",
         {.line = 2,
          .problem = NotANumber,
          .command = "new_match",
          .text = "x",
          .argument = Argument::Seed,
          .seed = 3}},
        {"a seed twice",
         "# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 10\n",
         {.line = 2, .problem = SeedGivenTwice, .command = "new_match", .move = {0, 0, 10}}},
        {"a malformed number",
         head + "place 1 0 9x\n",
         {.line = 3,
          .problem = NotANumber,
          .command = "place",
          .text = "9x",
          .argument = Argument::Number}},
        {"a square off the board",
         head + "place 5 0 9\n",
         {.line = 3, .problem = OffBoard, .command = "place", .move = {5, 0, 9}}},
        {"a number of no tile",
         head + "place 1 0 30\n",
         {.line = 3, .problem = NoSuchNumber, .command = "place", .move = {0, 0, 30}}},
        {"a number on the board",
         head + "place 1 0 10\n",
         {.line = 3, .problem = NumberOnBoard, .command = "place", .move = {0, 0, 10}}},
        {"a seed's square",
         head + "place 0 0 9\n",
         {.line = 3, .problem = SquareTaken, .command = "place", .move = {0, 0, 9}, .held = 10}},
        {"a blocked square",
         blocked + "place 1 0 9\n",
         {.line = 3, .problem = SquareBlocked, .command = "place", .move = {1, 0, 9}}},
        {"an open square",
         head + "place 1 1 9\n",
         {.line = 3, .problem = SquareOpen, .command = "place", .move = {1, 1, 9}}},
        // Between 3 and 10 in its column, the square takes 4 to 9.
        {"a number out of the square's bounds",
         head + "place 0 1 13\n",
         {.line = 3,
          .problem = OutsideBounds,
          .command = "place",
          .low = 4,
          .high = 9,
          .move = {0, 1, 13}}},
        {"an undo of nothing",
         head + "undo\n",
         {.line = 3, .problem = NothingToUndo, .command = "undo"}},
        {"a next round in play",
         head + "next_round 1 2 3 4 5 6 7 8 9\n",
         {.line = 3, .problem = RoundInPlay, .command = "next_round"}},
        {"a move on the full board",
         finished + "place 1 1 9\n",
         {.line = afterFinished, .problem = BoardFull, .command = "place"}},
        {"a round after the last",
         finished + "next_round 1 2 3 4 5 6 7 8 9\n",
         {.line = afterFinished, .problem = MatchOver, .command = "next_round"}},
    };
    // A match in play while the files are read. It shares the tray with the reader, so a refusal
    // that left something behind would show here.
    CGame onScreen;
    Deal(onScreen, 1, 2);
    ASSERT_TRUE(onScreen.PlaceOn({1, 0, 9}));
    const std::string position = Position(onScreen);
    const std::string tray = TrayNow();
    for (const Case& c : cases) {
        const auto read = ReadMatchFile(c.text, 0);
        const auto* error = std::get_if<MatchFileError>(&read);
        // Fatal, because the next line follows the pointer.
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(*error, c.error) << c.name;
        EXPECT_EQ(TrayNow(), tray) << c.name;
        EXPECT_EQ(Position(onScreen), position) << c.name;
    }
}

TEST(MatchFile, AGoodFileIsReadWithItsBlankLinesCommentsAndSpacesAndItsTrayTakesTheBoard) {
    CGame onScreen;
    Deal(onScreen, 0, 1);
    // Mixes line ends with and without a carriage return, blanks around a command and a last line
    // without an end. In column 0 the deal puts 7 above 1, so 5 fits on square 0 1.
    const std::string text = "# kazuro match 1\r\n"
                             "\r\n"
                             "# a comment, then a deal that blocks a square\r\n"
                             "  new_match 0 1 7 1 2 8 25 3 20 24 4  \r\n"
                             "place 0 1 5";
    // Read without a keeper, so the tray is still the read match's when it is checked below.
    auto read = ReadMatchFile(text, 0);
    ASSERT_TRUE(std::holds_alternative<MatchRead>(read));
    // Refers into the read result, which therefore has to stay alive to the end of the test.
    CGame& game = *std::get<MatchRead>(read).game;
    EXPECT_EQ(game.Level(), 0);
    EXPECT_EQ(game.Cell(0, 1)->m_number, 5);
    EXPECT_EQ(game.CurrentRound().moves, (std::vector<Move>{{0, 1, 5}}));
    EXPECT_FALSE(TrayHolds(5)) << "the tray is the read match's";
    EXPECT_TRUE(TrayHolds(6));
}

TEST(MatchFile, TheReadmesExampleIsWhatTheWriterWritesForItsMatch) {
    std::ifstream readme(KAZURO_README);
    ASSERT_TRUE(readme) << KAZURO_README;
    std::string line;
    // Stops on the format line itself, which then becomes the first line of the example.
    while (std::getline(readme, line) && line != kMatchFileFormat) {
    }
    ASSERT_TRUE(readme) << "the README shows no match file";
    std::string example = line + "\n";
    while (std::getline(readme, line) && line != "```")
        example += line + "\n";
    const MatchRead read = Parsed(example);
    EXPECT_FALSE(read.helped) << "the computer's own moves";
    // Compared byte by byte, so a change to the writer's format also calls for a change to the
    // README.
    EXPECT_EQ(WriteMatchFile(*read.game, false), example);
}

TEST(MatchFile, DamagedCopiesOfGoodFilesAreReadWithoutHarm) {
    std::vector<std::string> good;
    // One match between two persons, written with a hint, and one against the computer, written
    // without, so both kinds of file get damaged.
    for (int level : {0, 2}) {
        RandomMatch match(level, 2, 3000u + static_cast<unsigned>(level));
        for (int step = 0; step < 40 && match.Step(); ++step) {
        }
        good.push_back(WriteMatchFile(match.Game(), level == 0));
    }
    const std::string tray = TrayNow();
    std::mt19937 random(20240613u);
    const auto pick = [&random](std::size_t count) {
        return static_cast<std::size_t>(random() % static_cast<unsigned>(count));
    };
    int accepted = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        std::string text = good[pick(good.size())];
        // Makes one to three changes. An erase or a cut at 0 can leave nothing, and pick would
        // then divide by zero, so the loop also ends on an empty text.
        for (std::size_t changes = 1 + pick(3); changes > 0 && !text.empty(); --changes) {
            const std::size_t at = pick(text.size());
            switch (pick(4)) {
            case 0:
                text[at] = static_cast<char>(random());
                break;
            case 1:
                // Erase and substr stop at the end of the text, so a count that reaches past it
                // does no harm.
                text.erase(at, 1 + pick(8));
                break;
            case 2:
                // Repeats up to 12 bytes taken from the text itself, which can double a part of a
                // command or a number. Substr makes a copy first, so the text can be inserted into
                // itself.
                text.insert(at, text.substr(pick(text.size()), 1 + pick(12)));
                break;
            default:
                text.resize(at);
                break;
            }
        }
        // An accepted file changes the shared tray. Giving it back after each attempt lets the
        // next refusal be compared with the same snapshot.
        const CTrayKeeper keeper;
        const auto read = ReadMatchFile(text, 0);
        if (const auto* match = std::get_if<MatchRead>(&read)) {
            ++accepted;
            // What was accepted is a match like any other: written again, it reads the same.
            EXPECT_EQ(PositionAfterFile(*match->game, match->helped), Position(*match->game))
                << text;
        } else {
            const int line = std::get<MatchFileError>(read).line;
            // A last line without a line feed counts as well, hence the plus one; 0 stands for the
            // whole file.
            EXPECT_TRUE(line >= 0 && line <= std::count(text.begin(), text.end(), '\n') + 1)
                << "line " << line << " of " << text;
            ASSERT_EQ(TrayNow(), tray) << "a refusal leaves the tray on screen: " << text;
        }
    }
    // Makes sure that the branch that writes and reads again was taken at least once.
    EXPECT_GT(accepted, 0) << "some damage (inside a comment, say) leaves a match";
}
