// Lays out the 2x pictures on one sheet, and composes four scenes of real matches (a round in play
// with a number held, a finished round, a match won against the computer, a match between two
// people) with the game's own scene painter on the platform's surfaces, for a person to review.
#include "CGame.h"
#include "CPictureSet.h"
#include "CScenePainter.h"
#include "CTray.h"
#include "DrawPrimitives.h"
#include "ResourceIds.h"
#include "ResourceTable.h"
#include "SceneGeometry.h"
#include "Surface.h"
#include "ToolApplication.h"
#include "Tray.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kSheetScale = 2;
constexpr int kGap = 12;
const QColor kSheetGrey(72, 72, 72);

// The deal of each round, so that every run plays the same match.
constexpr std::array<int, kSeedCount> kDeals[kMaxRounds] = {
    {10, 3, 17, 8, 25, 1, 12, 20, 5},
    {14, 6, 22, 9, 18, 2, 24, 11, 16},
    {7, 21, 4, 13, 19, 23, 1, 15, 9},
    {20, 2, 11, 25, 6, 17, 8, 14, 3},
};

// Both sides' moves come from the computer opponent, each side searching at its own level.
struct Sides {
    int level[2];
};

// The person's moves at level 2 against the computer's at the match's level 3, which the person
// wins; two people at levels 1 and 4.
constexpr Sides kAgainstComputer{{2, 3}};
constexpr Sides kTwoPeople{{1, 4}};

// Every deal is given, so the matches' own seed draws nothing.
constexpr unsigned kMatchSeed = 1;

void Deal(CGame& game) {
    game.NextRound();
    game.GiveSeeds(kDeals[game.Round() - 1]);
    game.StartRound();
}

void PlayMove(CGame& game, Sides sides) {
    game.PlaceOn(game.ChooseMove(sides.level[game.Player()]));
}

void PlayOutRound(CGame& game, Sides sides) {
    while (!game.IsBoardFull()) {
        PlayMove(game, sides);
    }
}

void PlayOutMatch(CGame& game, Sides sides) {
    PlayOutRound(game, sides);
    while (!game.IsMatchOver()) {
        Deal(game);
        PlayOutRound(game, sides);
    }
}

// The scene as the view composes it before anything is held or shown over it.
class SceneComposer {
public:
    explicit SceneComposer(const CPictureSet& pictures)
        : m_pictures(pictures), m_painter(pictures) {}

    void Compose(Surface& scene, const CGame& game) const {
        DrawBackground(scene, m_pictures);
        m_painter.DrawCells(scene, game);
        m_tray.DrawTray(scene, m_pictures);
        m_painter.DrawScorePanel(scene, game);
    }

    // A drag in progress: the held number's slot bare, the squares that accept it framed, and its
    // tile under the pointer at (x, y).
    void Hold(Surface& scene, const CGame& game, int x, int y) const {
        m_tray.EraseHeldSlot(scene, m_pictures);
        m_painter.DrawNavigation(scene, game, g_heldNumber);
        m_tray.DrawHeldTile(scene, m_pictures, x, y);
    }

    void RoundEnd(Surface& scene, const CGame& game) const { m_painter.DrawRoundEnd(scene, game); }

private:
    const CPictureSet& m_pictures;
    CScenePainter m_painter;
    CTray m_tray;
};

QImage ToImage(const Surface& surface) {
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const Colour c = surface.PixelAt(x, y);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return image;
}

// Round 2 against the computer, the person about to drop the largest number that fits
// somewhere on its way from the tray.
QImage HoldingScene(const SceneComposer& composer, CGame& game) {
    game.NewMatch(kAgainstComputer.level[1], kMaxRounds, kMatchSeed);
    Deal(game);
    PlayOutRound(game, kAgainstComputer);
    Deal(game);
    // The computer opens round 2; after five moves the person is to move.
    for (int move = 0; move < 5; ++move) {
        PlayMove(game, kAgainstComputer);
    }
    const Move move = game.ChooseMove(kAgainstComputer.level[0]);
    Surface scene(kSceneWidth, kSceneHeight);
    composer.Compose(scene, game);
    g_heldNumber = move.number;
    composer.Hold(scene, game, SquareCentreX(move.col) - 24, SquareCentreY(move.row) + 18);
    g_heldNumber = 0;
    return ToImage(scene);
}

QImage EndScene(const SceneComposer& composer, const CGame& game) {
    Surface scene(kSceneWidth, kSceneHeight);
    composer.Compose(scene, game);
    composer.RoundEnd(scene, game);
    return ToImage(scene);
}

std::vector<QImage> Scenes(const CPictureSet& pictures) {
    const SceneComposer composer(pictures);
    CGame game;
    std::vector<QImage> scenes = {HoldingScene(composer, game)};
    PlayOutRound(game, kAgainstComputer);
    scenes.push_back(EndScene(composer, game));
    Deal(game);
    PlayOutMatch(game, kAgainstComputer);
    scenes.push_back(EndScene(composer, game));

    CGame twoPeople;
    twoPeople.NewMatch(kTwoPersons, kMaxRounds, kMatchSeed);
    Deal(twoPeople);
    PlayOutMatch(twoPeople, kTwoPeople);
    scenes.push_back(EndScene(composer, twoPeople));
    return scenes;
}

// The scenes two by two, each pixel shown as two by two so a person can read every one.
QImage SceneSheet(const std::vector<QImage>& scenes) {
    const QSize cell(kSceneWidth + kGap, kSceneHeight + kGap);
    QImage grid(cell.width() * 2 - kGap, cell.height() * ((int(scenes.size()) + 1) / 2) - kGap,
                QImage::Format_RGB32);
    grid.fill(kSheetGrey);
    QPainter p(&grid);
    for (int i = 0; i < int(scenes.size()); ++i) {
        p.drawImage(cell.width() * (i % 2), cell.height() * (i / 2), scenes[i]);
    }
    return grid.scaled(grid.size() * 2);
}

std::optional<QImage> LoadPicture(int id) {
    const char* path = PicturePath(id, kSheetScale);
    const QImage picture = path ? QImage(QString::fromLatin1(path)) : QImage();
    if (picture.isNull()) {
        std::fprintf(stderr, "picture %d is missing at scale %d\n", id, kSheetScale);
        return std::nullopt;
    }
    return picture;
}

// Every picture at its 2x size, pixel for pixel, with its id beneath it.
std::optional<QImage> PictureSheet() {
    QImage sheet(1500, 3000, QImage::Format_RGB32);
    sheet.fill(kSheetGrey);
    QPainter p(&sheet);
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(14);
    label.setBold(true);
    p.setFont(label);
    p.setPen(Qt::white);
    int x = 10;
    int y = 10;
    int rowHeight = 0;
    auto newRow = [&] {
        x = 10;
        y += rowHeight + 26;
        rowHeight = 0;
    };
    std::vector<int> ids = {kBackgroundPicture, kTitlePicture,       kWinPicture,   kLosePicture,
                            kDrawPicture,       kRoundEmblemPicture, kToolbarBitmap};
    for (int index = 0; index < kTileCount; ++index) {
        ids.push_back(TilePicture(index));
    }
    for (int id : ids) {
        const std::optional<QImage> picture = LoadPicture(id);
        if (!picture) {
            return std::nullopt;
        }
        if (id == TilePicture(0)) {
            newRow();
        } else if (x + picture->width() > sheet.width()) {
            newRow();
        }
        p.drawImage(x, y, *picture);
        p.drawText(x, y + picture->height() + 17, QString::number(id));
        x += picture->width() + kGap;
        rowHeight = std::max(rowHeight, picture->height());
    }
    return sheet.copy(0, 0, sheet.width(), y + rowHeight + 30);
}

} // namespace

int main(int argc, char** argv) {
    const ToolApplication app(argc, argv);
    const QString folder = app.Argument("OUTPUT_DIR");
    if (folder.isEmpty()) {
        return 2;
    }
    CPictureSet pictures;
    const std::optional<QImage> sheet = PictureSheet();
    if (!pictures.Load() || !sheet) {
        std::fprintf(stderr, "pictures missing\n");
        return 1;
    }
    const QDir out(folder);
    const QString sheetPath = out.filePath(QStringLiteral("contact-sheet.png"));
    const QString scenePath = out.filePath(QStringLiteral("contact-scenes.png"));
    if (!sheet->save(sheetPath) || !SceneSheet(Scenes(pictures)).save(scenePath)) {
        std::fprintf(stderr, "cannot write into %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(sheetPath), qPrintable(scenePath));
    return 0;
}
