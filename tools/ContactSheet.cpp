// Renders every picture enlarged on one sheet, and four scenes composed the way the game composes
// them (mid-round, a finished round, a match won against the computer, a match between two
// people), for a person to review the artwork.
#include "ArtFonts.h"
#include "BoardGeometry.h"
#include "ResourceIds.h"
#include "ScrollArt.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

const QSize kScene(328, 346);
const QColor kShadowGrey(90, 90, 90);
const QColor kGold(255, 223, 0);
const QColor kTableGreen(31, 95, 31);

class Pictures {
public:
    explicit Pictures(const QDir& res) : m_res(res) {}
    QImage Get(int id) const {
        return QImage(m_res.filePath(QStringLiteral("bitmap/%1.png").arg(id)));
    }
    QImage Tile(int index) const { return Get(TilePicture(index)); }
    bool Complete() const {
        for (int id : {kToolbarBitmap, kBackgroundPicture, kDrawPicture, kWinPicture,
                       kRoundEmblemPicture, kLosePicture, kTitlePicture}) {
            if (Get(id).isNull()) {
                return false;
            }
        }
        return true;
    }

private:
    QDir m_res;
};

// The game's text: bold DejaVu Sans of a cell height, centred on x with the cell's top at y.
void Label(QPainter& p, int cell, const QColor& colour, bool italic, int x, int y,
           const QString& text) {
    QFont font = ArtFonts::SansForCell(cell, italic);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(x - metrics.horizontalAdvance(text) / 2, y + metrics.ascent(), text);
}

void Shadowed(QPainter& p, int cell, const QColor& colour, bool italic, int x, int y, int offset,
              const QString& text) {
    Label(p, cell, kShadowGrey, italic, x, y, text);
    Label(p, cell, colour, italic, x - offset, y - offset, text);
}

struct Match {
    int board[25];
    std::vector<int> tray;
    int round;
    int player;
    int running[2];
    int results[2][4];
    bool over;
    bool twoPeople = false;
    QString Side(int side) const {
        if (twoPeople) {
            return side == 0 ? QStringLiteral("player1") : QStringLiteral("player2");
        }
        return side == 0 ? QStringLiteral("player") : QStringLiteral("com3");
    }
};

void DrawBoard(QPainter& p, const Pictures& pictures, const Match& m) {
    p.drawImage(0, 0, pictures.Get(kBackgroundPicture), 0, 0, kScene.width(), kScene.height());
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) {
            const int n = m.board[SquareIndex(col, row)];
            if (n >= 0) {
                p.drawImage(SquareLeft(col), SquareTop(row), pictures.Tile(n));
            }
        }
    }
    for (std::size_t k = 0; k < m.tray.size(); ++k) {
        p.drawImage(k % 2 ? 49 : 14, 22 + 35 * int(k / 2), pictures.Tile(m.tray[k]));
    }
}

void DrawPanel(QPainter& p, const Pictures& pictures, const Match& m, bool full) {
    p.drawImage(ScrollArt::kEmblemLeft, ScrollArt::kEmblemTop, pictures.Get(kRoundEmblemPicture));
    Label(p, 25, kShadowGrey, false, 203, 30, QString::number(m.round));
    Label(p, 25, kGold, false, 202, 29, QString::number(m.round));
    if (!full) {
        p.setPen(QPen(kGold, 6));
        p.drawLine(m.player == 0 ? 115 : 245, 25, m.player == 0 ? 165 : 295, 25);
    }
    Label(p, 16, Qt::black, false, 140, 10, m.Side(0));
    Label(p, 16, Qt::black, false, 270, 10, m.Side(1));
    Shadowed(p, 30, Qt::white, true, 140, 30, 2, QString::number(m.running[0]));
    Shadowed(p, 30, Qt::white, true, 270, 30, 2, QString::number(m.running[1]));

    const int r = 4;
    const int left = 152 - 13 * r;
    auto box = [&](int l, int t, int rgt, int b) {
        p.setPen(kTableGreen);
        p.setBrush(kTableGreen);
        p.drawRect(l, t, rgt - l - 1, b - t - 1);
    };
    for (int top : {265, 281, 297}) {
        box(left, top, left + 50, top + 15);
    }
    Label(p, 15, Qt::white, true, left + 25, 281, m.Side(0));
    Label(p, 15, Qt::white, true, left + 25, 297, m.Side(1));
    int totals[2] = {0, 0};
    for (int i = 1; i <= r; ++i) {
        const int x = left + 51 + 30 * (i - 1);
        for (int top : {265, 281, 297}) {
            box(x, top, x + 29, top + 15);
        }
        Label(p, 15, Qt::white, true, x + 15, 265, QString::number(i));
        if (m.results[0][i - 1] > 0) {
            Label(p, 15, Qt::white, true, x + 15, 281, QString::number(m.results[0][i - 1]));
            Label(p, 15, Qt::white, true, x + 15, 297, QString::number(m.results[1][i - 1]));
        }
        totals[0] += m.results[0][i - 1];
        totals[1] += m.results[1][i - 1];
    }
    const int x = left + 51 + 30 * r;
    for (int top : {265, 281, 297}) {
        box(x, top, left + 30 * r + 90, top + 15);
    }
    Label(p, 15, Qt::white, true, left + 30 * r + 71, 265, QStringLiteral("total"));
    if (m.over) {
        Label(p, 15, Qt::white, true, left + 30 * r + 71, 281, QString::number(totals[0]));
        Label(p, 15, Qt::white, true, left + 30 * r + 71, 297, QString::number(totals[1]));
    }
}

// Orange frames of the navigation aid, one pixel in from the square's edge.
void DrawNavigation(QPainter& p, std::initializer_list<int> squares) {
    p.setPen(QColor(255, 95, 0));
    p.setBrush(Qt::NoBrush);
    for (int square : squares) {
        p.drawRect(SquareLeft(square % 5) + 1, SquareTop(square / 5) + 1, 29, 29);
    }
}

QImage Scene(const Pictures& pictures, const Match& m, int ending) {
    QImage scene(kScene, QImage::Format_RGB32);
    QPainter p(&scene);
    DrawBoard(p, pictures, m);
    DrawPanel(p, pictures, m, ending != 0);
    if (ending == 0) {
        DrawNavigation(p, {1, 11});
    } else if (ending == 1) {
        Shadowed(p, 25, Qt::white, false, 164, 164, 2,
                 QStringLiteral("click to go the next round."));
    } else if (ending == 2) {
        p.drawImage(104, 74, pictures.Get(kWinPicture));
        Label(p, 18, Qt::black, false, 164, 104, QStringLiteral("player"));
    } else {
        p.drawImage(22, 74, pictures.Get(kLosePicture));
        p.drawImage(186, 74, pictures.Get(kWinPicture));
        Label(p, 18, Qt::black, false, 82, 104, m.Side(0));
        Label(p, 18, Qt::black, false, 246, 104, m.Side(1));
    }
    return scene;
}

QImage Scenes(const Pictures& pictures) {
    const Match playing = {{3,  -1, 9,  -1, 21, -1, -1, 14, 0,  -1, 6,  -1, 11,
                            -1, 19, -1, 8,  -1, -1, 16, 2,  -1, 17, -1, 24},
                           {1, 4, 5, 7, 10, 12, 13, 15, 18, 20, 22, 23, 25},
                           2,
                           0,
                           {22, 14},
                           {{96, 0, 0, 0}, {81, 0, 0, 0}},
                           false};
    Match finished = {
        {3, 7, 9, 13, 21, 5, 0, 14, 0, 20, 6, 10, 11, 15, 19, 4, 8, 0, 18, 16, 2, 1, 17, 22, 24},
        {12, 23, 25},
        2,
        1,
        {77, 92},
        {{96, 77, 0, 0}, {81, 92, 0, 0}},
        false};
    Match over = finished;
    over.round = 4;
    over.results[0][2] = 88;
    over.results[1][2] = 70;
    over.results[0][3] = 101;
    over.results[1][3] = 64;
    over.over = true;
    Match twoPeople = over;
    twoPeople.twoPeople = true;
    std::swap(twoPeople.results[0][3], twoPeople.results[1][3]);
    std::swap(twoPeople.results[0][0], twoPeople.results[1][0]);
    const Match* matches[4] = {&playing, &finished, &over, &twoPeople};
    QImage grid(kScene.width() * 2 + 10, kScene.height() * 2 + 10, QImage::Format_RGB32);
    grid.fill(QColor(60, 60, 60));
    QPainter p(&grid);
    for (int ending = 0; ending < 4; ++ending) {
        p.drawImage((kScene.width() + 10) * (ending % 2), (kScene.height() + 10) * (ending / 2),
                    Scene(pictures, *matches[ending], ending));
    }
    return grid.scaled(grid.size() * 2);
}

QImage Sheet(const Pictures& pictures) {
    const int scale = 3;
    QImage sheet(1500, 3000, QImage::Format_RGB32);
    sheet.fill(QColor(72, 72, 72));
    QPainter p(&sheet);
    p.setFont(ArtFonts::Sans(14));
    int x = 10;
    int y = 10;
    int rowHeight = 0;
    auto newRow = [&] {
        x = 10;
        y += rowHeight + 26;
        rowHeight = 0;
    };
    auto place = [&](int id, int zoom) {
        const QImage picture = pictures.Get(id);
        const QSize size = picture.size() * zoom;
        if (x + size.width() > sheet.width()) {
            newRow();
        }
        p.drawImage(x, y, picture.scaled(size));
        p.setPen(Qt::white);
        p.drawText(x, y + size.height() + 17, QString::number(id));
        x += size.width() + 12;
        rowHeight = std::max(rowHeight, size.height());
    };
    for (int id : {kBackgroundPicture, kTitlePicture, kWinPicture, kLosePicture, kDrawPicture}) {
        place(id, id == kBackgroundPicture ? 2 : scale);
    }
    for (int id : {kRoundEmblemPicture, kToolbarBitmap}) {
        place(id, 4);
    }
    newRow();
    for (int index = 0; index < kTileCount; ++index) {
        place(TilePicture(index), scale);
    }
    return sheet.copy(0, 0, sheet.width(), y + rowHeight + 30);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RESOURCE_DIR OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const Pictures pictures{QDir(QString::fromLocal8Bit(argv[1]))};
    if (!ArtFonts::Load() || !pictures.Complete()) {
        std::fprintf(stderr, "pictures or fonts missing\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString sheetPath = out.filePath(QStringLiteral("contact-sheet.png"));
    const QString scenePath = out.filePath(QStringLiteral("contact-scenes.png"));
    if (!Sheet(pictures).save(sheetPath) || !Scenes(pictures).save(scenePath)) {
        std::fprintf(stderr, "cannot write into %s\n", argv[2]);
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(sheetPath), qPrintable(scenePath));
    return 0;
}
