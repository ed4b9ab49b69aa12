// The end-to-end tests' companion: plans a match a person plays with the pointer, with the scene
// the view composes at each step, and watches the real window's scene while it animates.
//
//   kazuro_e2e_plan plan two-persons|computer|qualifying|zoomed|heard OUTDIR [SCALE]
//       writes OUTDIR/steps.txt and the expected scenes OUTDIR/scene-<n>.png, composed with
//       SCALE device pixels to each scene pixel (1 unless given), and OUTDIR/cues.txt
//   kazuro_e2e_plan compare SHOT.png X Y SCENE.png
//       exit 0 when the 328 x 346 pixels of SHOT at (X, Y) are exactly SCENE's
//   kazuro_e2e_plan watch X Y SECONDS SCENE.png
//       grabs the screen's scene at (X, Y) again and again and prints one line a frame:
//       "<ms> finish <0|1> message <0|1>", the message being the next-round message of SCENE
//   kazuro_e2e_plan refusals X Y SECONDS SHOT.png
//       grabs the scene in the same way and prints "<ms> refused <pixels>" a frame, the pixels of
//       the red that rings a square refusing a number; the first frame with any is kept as SHOT
//
// steps.txt holds "seed N" (the program's --seed), then one step a line: "drag SX SY TX TY"
// (press at S, move, release at T, in scene pixels), "click X Y", "expect FILE" (wait until
// the window shows that scene) and "result" (the result box opens; its text is result.txt).
// cues.txt holds the sound cues of a match against the computer in the order they start, one a
// line: the wave's id and "whole", or "cut" when the next cue starts at once by design.
#include "CGame.h"
#include "CPictureSet.h"
#include "CScenePainter.h"
#include "CTray.h"
#include "DrawPrimitives.h"
#include "ResourceIds.h"
#include "ResultGrade.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Surface.h"
#include "Tray.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace {

// The finish text's shadow at full brightness, and the next-round message's colour.
const QRgb kFinishShadow = qRgb(255, 80, 0);
const QRgb kMessageWhite = qRgb(255, 255, 255);
// Where the next-round message lies, across the board.
const QRect kMessageArea(20, 150, 290, 45);

class Planner {
public:
    Planner(const CPictureSet& pictures, const std::string& folder, bool resultBox, int scale)
        : m_pictures(pictures), m_folder(folder), m_steps(folder + "/steps.txt"),
          m_cues(folder + "/cues.txt"), m_resultBox(resultBox), m_scale(scale) {}

    // The match qualifies for the result box: level 4, four rounds, undo and navigation off.
    bool ResultBoxOpens() const { return m_resultBox; }

    void Seed(unsigned seed) { m_steps << "seed " << seed << '\n'; }

    // The person's gesture for a move: from the number's slot to the centre of its square.
    void Drag(const Move& move) {
        const ScenePoint slot = CTray().SlotCentre(move.number);
        m_steps << "drag " << slot.x << ' ' << slot.y << ' ' << SquareCentreX(move.col) << ' '
                << SquareCentreY(move.row) << '\n';
    }
    void Click(int x, int y) { m_steps << "click " << x << ' ' << y << '\n'; }

    // The scene the view composes for the game as it stands, round end included.
    void Expect(const CGame& game) {
        Surface scene(kSceneWidth, kSceneHeight, m_scale);
        const CScenePainter painter(m_pictures);
        DrawBackground(scene, m_pictures);
        painter.DrawCells(scene, game);
        CTray().DrawTray(scene, m_pictures);
        painter.DrawScorePanel(scene, game);
        if (game.IsBoardFull())
            painter.DrawRoundEnd(scene, game);
        const std::string name = "scene-" + std::to_string(m_scenes++) + ".png";
        scene.SavePng(m_folder + "/" + name);
        m_steps << "expect " << name << '\n';
    }

    // A placement sounds its cue; the finish cue follows at once when it fills the board.
    void Placed(const CGame& game) { Cue(kPlaceWave, game.IsBoardFull()); }

    // The finish cue, and after the last round the result cue, which starts when the finish
    // animation has run, before the finish cue has ended.
    void RoundEnded(const CGame& game) {
        Cue(kFinishWave, game.IsMatchOver());
        if (game.IsMatchOver())
            Cue(kResultWave, false);
    }

    void Result(const CGame& game) {
        int person = 0;
        int computer = 0;
        game.PlayerLeads(person, computer);
        std::ofstream(m_folder + "/result.txt") << ResultText(person, computer);
        m_steps << "result\n";
    }

private:
    void Cue(int waveId, bool cutByNext) {
        m_cues << waveId << (cutByNext ? " cut\n" : " whole\n");
    }

    const CPictureSet& m_pictures;
    std::string m_folder;
    std::ofstream m_steps;
    std::ofstream m_cues;
    bool m_resultBox;
    int m_scale;
    int m_scenes = 0;
};

void StartMatch(CGame& game, int level, int rounds, unsigned seed) {
    game.NewMatch(level, rounds, seed);
    game.NextRound();
    game.StartRound();
}

Move RandomMove(const CGame& game, std::mt19937& random) {
    const std::vector<Move> moves = game.LegalMoves();
    return moves[random() % moves.size()];
}

// Two persons, one round: a refused drop first (the number returns to its slot), then seeded
// moves, up to lastMove of them or to the full board, with the scene checked after every
// expectEvery-th move and at the end.
void PlanTwoPersons(Planner& plan, unsigned seed, int lastMove, int expectEvery) {
    CGame game;
    StartMatch(game, kTwoPersons, 1, seed);
    plan.Seed(seed);
    plan.Expect(game);
    plan.Drag({0, 0, g_tray[0]});
    plan.Expect(game);
    std::mt19937 random(seed);
    for (int moves = 1; !game.IsBoardFull() && moves <= lastMove; ++moves) {
        const Move move = RandomMove(game, random);
        plan.Drag(move);
        game.PlaceOn(move);
        if (moves % expectEvery == 0 || game.IsBoardFull() || moves == lastMove)
            plan.Expect(game);
    }
}

// What a test makes of a match at the end of each of its rounds.
enum class Verdict { PlayOn, Wanted, Unwanted };
using Judge = std::function<Verdict(const CGame&)>;

// Plays the person's moves of a match at level 4 (random ones, or the level-4 choice when
// `strong` is set) and the computer's replies, round after round, until the judge has a
// verdict; plans every step when there is a plan.
bool PlayAgainstTheComputer(CGame& game, Planner* plan, std::mt19937& random, bool strong,
                            const Judge& judge) {
    for (;;) {
        while (!game.IsBoardFull()) {
            if (game.IsComputerTurn()) {
                game.PlaceOn(game.ChooseMove(game.Level()));
                if (plan)
                    plan->Placed(game);
                if (plan && !game.IsBoardFull())
                    plan->Expect(game);
                continue;
            }
            const Move move = strong ? game.ChooseMove(kMaxLevel) : RandomMove(game, random);
            if (plan)
                plan->Drag(move);
            game.PlaceOn(move);
            if (plan)
                plan->Placed(game);
        }
        if (plan)
            plan->RoundEnded(game);
        // The result box opens over the last round's end; the scene shows once it is closed.
        if (plan && game.IsMatchOver() && plan->ResultBoxOpens())
            plan->Result(game);
        if (plan)
            plan->Expect(game);
        const Verdict verdict = judge(game);
        if (verdict != Verdict::PlayOn)
            return verdict == Verdict::Wanted;
        if (plan)
            plan->Click(200, 160);
        game.NextRound();
        game.StartRound();
    }
}

// Searches the deals from seed 1 on for one in which the match goes as the judge wants, and
// plans it.
void PlanAgainstTheComputer(Planner& plan, int level, int rounds, bool strong, const Judge& judge) {
    for (unsigned seed = 1; seed < 10000; ++seed) {
        CGame game;
        std::mt19937 random(seed);
        StartMatch(game, level, rounds, seed);
        if (!PlayAgainstTheComputer(game, nullptr, random, strong, judge))
            continue;
        plan.Seed(seed);
        random.seed(seed);
        StartMatch(game, level, rounds, seed);
        PlayAgainstTheComputer(game, &plan, random, strong, judge);
        return;
    }
    std::fprintf(stderr, "no deal gave the match the test needs\n");
    std::exit(1);
}

int Plan(const std::string& scenario, const std::string& folder, int scale) {
    CPictureSet pictures;
    if (!pictures.Load()) {
        std::fprintf(stderr, "the pictures did not load\n");
        return 1;
    }
    Planner plan(pictures, folder, scenario == "qualifying", scale);
    if (scenario == "two-persons") {
        PlanTwoPersons(plan, 20261218, kSquareCount, 4);
    } else if (scenario == "zoomed") {
        // A few moves, each scene checked: enough to see every drop land at any scale.
        PlanTwoPersons(plan, 20261219, 5, 1);
    } else if (scenario == "computer") {
        // The first of two rounds, so that it ends on the next-round message, with the board
        // filled by the computer's number: the newest move of the history is side 1's.
        PlanAgainstTheComputer(plan, kMaxLevel, 2, false, [](const CGame& game) {
            return game.History()->player == 1 ? Verdict::Wanted : Verdict::Unwanted;
        });
    } else if (scenario == "qualifying") {
        PlanAgainstTheComputer(plan, kMaxLevel, kMaxRounds, true, [](const CGame& game) {
            int person = 0;
            int computer = 0;
            if (!game.IsMatchOver())
                return Verdict::PlayOn;
            return game.PlayerLeads(person, computer) && person > computer ? Verdict::Wanted
                                                                           : Verdict::Unwanted;
        });
    } else if (scenario == "heard") {
        // A whole match of two rounds against level 1, whose replies slide from near and far.
        PlanAgainstTheComputer(plan, 1, 2, false, [](const CGame& game) {
            return game.IsMatchOver() ? Verdict::Wanted : Verdict::PlayOn;
        });
    } else {
        std::fprintf(stderr, "unknown scenario %s\n", scenario.c_str());
        return 2;
    }
    return 0;
}

int Compare(const QString& shot, int x, int y, const QString& scene) {
    const QImage taken = QImage(shot).convertToFormat(QImage::Format_RGB32);
    const QImage expected = QImage(scene).convertToFormat(QImage::Format_RGB32);
    if (taken.isNull() || expected.isNull())
        return 2;
    const QImage part = taken.copy(x, y, expected.width(), expected.height());
    int differing = 0;
    for (int row = 0; row < expected.height(); ++row)
        for (int col = 0; col < expected.width(); ++col)
            differing += part.pixel(col, row) != expected.pixel(col, row);
    std::printf("%d pixels differ\n", differing);
    return differing == 0 ? 0 : 1;
}

int CountOf(const QImage& image, QRect area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// The pixels of the next-round message in a scene that shows it.
std::vector<QPoint> MessagePixels(const QImage& scene) {
    std::vector<QPoint> pixels;
    for (int y = kMessageArea.top(); y <= kMessageArea.bottom(); ++y)
        for (int x = kMessageArea.left(); x <= kMessageArea.right(); ++x)
            if (scene.pixel(x, y) == kMessageWhite)
                pixels.emplace_back(x, y);
    return pixels;
}

// Grabs the screen's scene at (x, y) for the seconds given, handing each frame on with the
// milliseconds since the first.
void GrabScenes(int x, int y, double seconds,
                const std::function<void(const QImage& scene, long long ms)>& look) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        const QImage scene = screen->grabWindow(0, x, y, kSceneWidth, kSceneHeight)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        look(scene, static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
        QThread::msleep(10);
    }
}

int Watch(int x, int y, double seconds, const QString& roundEnd) {
    const QImage expected = QImage(roundEnd).convertToFormat(QImage::Format_RGB32);
    const std::vector<QPoint> message = MessagePixels(expected);
    if (message.empty())
        return 2;
    GrabScenes(x, y, seconds, [&message](const QImage& scene, long long ms) {
        const bool finish = CountOf(scene, scene.rect(), kFinishShadow) > 10;
        // The message, not the thinking text that shows in the same place: nearly all of its
        // own pixels, white.
        std::size_t shown = 0;
        for (const QPoint& at : message)
            shown += scene.pixel(at) == kMessageWhite;
        const bool messageShown = shown * 10 >= message.size() * 9;
        std::printf("%lld finish %d message %d\n", ms, finish, messageShown);
    });
    return 0;
}

int WatchRefusals(int x, int y, double seconds, const QString& shot) {
    const QRgb red = qRgb(kRefusalRed.r, kRefusalRed.g, kRefusalRed.b);
    bool kept = false;
    GrabScenes(x, y, seconds, [&](const QImage& scene, long long ms) {
        const int refused = CountOf(scene, scene.rect(), red);
        if (refused > 0 && !kept)
            kept = scene.save(shot);
        std::printf("%lld refused %d\n", ms, refused);
    });
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string verb = argc > 1 ? argv[1] : "";
    // Only watching needs the screen; planning and comparing work off-screen.
    if (verb != "watch" && verb != "refusals")
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (verb == "plan" && (argc == 4 || argc == 5))
        return Plan(argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : 1);
    if (verb == "compare" && argc == 6)
        return Compare(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
    if (verb == "watch" && argc == 6)
        return Watch(std::atoi(argv[2]), std::atoi(argv[3]), std::atof(argv[4]), argv[5]);
    if (verb == "refusals" && argc == 6)
        return WatchRefusals(std::atoi(argv[2]), std::atoi(argv[3]), std::atof(argv[4]), argv[5]);
    std::fprintf(stderr, "usage: kazuro_e2e_plan plan SCENARIO OUTDIR [SCALE] |"
                         " compare SHOT X Y SCENE | watch X Y SECONDS SCENE |"
                         " refusals X Y SECONDS SHOT\n");
    return 2;
}
