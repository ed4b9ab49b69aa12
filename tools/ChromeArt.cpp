// Toolbar buttons: set pixel by pixel from small maps at 1x (crisp at 16 x 15), drawn from outlines
// that follow those maps at finer scales; the icon drawn as vectors.
#include "ChromeArt.h"

#include "ArtFonts.h"
#include "Materials.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <map>
#include <string>

namespace ChromeArt {

namespace {

using PixelMap = std::array<std::string, kButtonHeight>;

// The toolbar face: the buttons sit on it, so their empty pixels take its colour.
const QColor kFace(239, 239, 239);
const QColor kOutline(40, 40, 40);
const QColor kWhite(255, 255, 255);
const QColor kSignRed(196, 36, 36);
const QColor kSignEdge(120, 16, 16);
const QColor kBarLight(255, 246, 150);
const QColor kBarGold(250, 214, 30);
const QColor kBarShade(206, 150, 0);
const QColor kSpark(236, 160, 0);
const QColor kSpine(40, 150, 60);
const QColor kSpineShade(16, 84, 30);
const QColor kPrint(150, 150, 150);

const std::map<char, QColor>& Palette() {
    static const std::map<char, QColor> palette = {
        {'.', kFace},     {'k', kOutline},  {'w', kWhite},      {'r', kSignRed},
        {'R', kSignEdge}, {'l', kBarLight}, {'y', kBarGold},    {'Y', kBarShade},
        {'s', kSpark},    {'g', kSpine},    {'G', kSpineShade}, {'o', kPrint},
    };
    return palette;
}

const PixelMap kNew = {
    "................", "................", "................", ".RRRRRRRRRRRRRR.",
    "RrrrrrrrrrrrrrrR", "RwrrwrwwwrwrrrwR", "RwwrwrwrrrwrrrwR", "RwrwwrwwrrwrwrwR",
    "RwrrwrwrrrwrwrwR", "RwrrwrwwwrrwrwrR", "RrrrrrrrrrrrrrrR", ".RRRRRRRRRRRRRR.",
    "................", "................", "................",
};

const PixelMap kReset = {
    "....s.......s...", "...sws.....sws..", "....s...s...s...", ".......sws......",
    "..s.....s....s..", ".sws........sws.", "..s....s.....s..", "......sws.......",
    ".......s........", "................", "kkkkkkkkkkkkkkkk", "kllllllllllllllk",
    "kyyyyyyyyyyyyyyk", "kYYYYYYYYYYYYYYk", "kkkkkkkkkkkkkkkk",
};

// The white parts of the hand and the book; their outline is added around them.
const PixelMap kHand = {
    "................", "................", "......ww........", "...ww.ww.ww.....",
    "...ww.ww.ww.....", "...ww.ww.ww.ww..", "...ww.ww.ww.ww..", ".w.ww.ww.ww.ww..",
    ".wwwwwwwwwwwww..", "..wwwwwwwwwwww..", "..wwwwwwwwwwww..", "...wwwwwwwwwww..",
    "....wwwwwwwww...", "................", "................",
};

const PixelMap kBook = {
    "................", "................", "................", ".www........www.",
    ".wwwww.gg.wwwww.", ".wooowwggwwooow.", ".wwwwwwggwwwwww.", ".wooowwggwwooow.",
    ".wwwwwwggwwwwww.", ".wooowwggwwooow.", ".wwwwwwggwwwwww.", ".wwwwwwggwwwwww.",
    "..wwwwwGGwwwww..", ".......GG.......", "................",
};

// Adds a dark outline around every non-face pixel, on the face pixels next to it (not diagonally).
PixelMap Outlined(PixelMap map) {
    const PixelMap shape = map;
    for (int y = 0; y < kButtonHeight; ++y) {
        for (int x = 0; x < kButtonWidth; ++x) {
            if (shape[y][x] != '.') {
                continue;
            }
            const bool touches = (x > 0 && shape[y][x - 1] != '.') ||
                                 (x + 1 < kButtonWidth && shape[y][x + 1] != '.') ||
                                 (y > 0 && shape[y - 1][x] != '.') ||
                                 (y + 1 < kButtonHeight && shape[y + 1][x] != '.');
            if (touches) {
                map[y][x] = 'k';
            }
        }
    }
    return map;
}

void PutButton(QImage& strip, int slot, const PixelMap& map) {
    for (int y = 0; y < kButtonHeight; ++y) {
        for (int x = 0; x < kButtonWidth; ++x) {
            strip.setPixelColor(slot * kButtonWidth + x, y, Palette().at(map[y][x]));
        }
    }
}

// The outlines below are on the 1x grid of one button, where the pixel (x, y) covers the square
// from (x, y) to (x + 1, y + 1); each follows its pixel map above.

QPainterPath Polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    for (const QPointF& point : points) {
        path.elementCount() == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    return path;
}

// Lines one 1x pixel wide through the pixel centres of the map's letters and marks.
void Stroke(QPainter& painter, const QPainterPath& path, const QColor& colour) {
    painter.strokePath(path, QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

// A white shape whose dark outline lies one 1x pixel outside it, as the maps outline theirs.
void OutlinedShape(QPainter& painter, const QPainterPath& shape, const QColor& fill) {
    painter.strokePath(shape, QPen(kOutline, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shape, fill);
}

// The red sign with NEW in white.
void DrawNew(QPainter& painter) {
    QPainterPath sign;
    sign.addRoundedRect(QRectF(0, 3, 16, 9), 1.2, 1.2);
    painter.fillPath(sign, kSignEdge);
    painter.fillRect(QRectF(1, 4, 14, 7), kSignRed);
    QPainterPath letters = Polyline({{1.5, 10}, {1.5, 5}});
    letters.addPath(Polyline({{1.5, 5.6}, {4.5, 9.4}}));
    letters.addPath(Polyline({{4.5, 10}, {4.5, 5}}));
    letters.addPath(Polyline({{9, 5.5}, {6.5, 5.5}, {6.5, 9.5}, {9, 9.5}}));
    letters.addPath(Polyline({{6.5, 7.5}, {8, 7.5}}));
    letters.addPath(Polyline({{10.5, 5}, {10.5, 8.6}, {11.5, 9.6}, {12.5, 8.6}, {12.5, 7}}));
    letters.addPath(Polyline({{12.5, 8.6}, {13.5, 9.6}, {14.5, 8.6}, {14.5, 5}}));
    Stroke(painter, letters, kWhite);
}

// A spark on the plus of five pixels around a pixel: arms one pixel wide, pointed at their tips,
// and a white heart.
void DrawSpark(QPainter& painter, QPointF pixel) {
    const QPointF c = pixel + QPointF(0.5, 0.5);
    QPolygonF spark;
    for (int arm = 0; arm < 4; ++arm) {
        const QTransform turn = QTransform().rotate(90 * arm);
        for (QPointF corner :
             {QPointF(-0.5, -0.5), QPointF(-0.5, -1.0), QPointF(0, -1.5), QPointF(0.5, -1.0)}) {
            spark << c + turn.map(corner);
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSpark);
    painter.drawPolygon(spark);
    painter.setBrush(kWhite);
    painter.drawEllipse(c, 0.5, 0.5);
}

// Sparks over a gold bar: the board swept clean.
void DrawReset(QPainter& painter) {
    for (QPointF spark : {QPointF(4, 1), QPointF(12, 1), QPointF(8, 3), QPointF(2, 5),
                          QPointF(13, 5), QPointF(7, 7)}) {
        DrawSpark(painter, spark);
    }
    QLinearGradient gold(0, 11, 0, 14);
    gold.setColorAt(1.0 / 6, kBarLight);
    gold.setColorAt(0.5, kBarGold);
    gold.setColorAt(5.0 / 6, kBarShade);
    painter.fillRect(QRectF(0, 10, 16, 5), kOutline);
    painter.fillRect(QRectF(1, 11, 14, 3), gold);
}

// An open hand, four fingers and the thumb, palm towards the viewer.
void DrawHand(QPainter& painter) {
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);
    const double fingerTop[4] = {3, 2, 3, 5};
    for (int finger = 0; finger < 4; ++finger) {
        hand.addRoundedRect(QRectF(3 + 3 * finger, fingerTop[finger], 2, 10 - fingerTop[finger]), 1,
                            1);
    }
    hand.addPolygon(QPolygonF({{1.4, 8}, {14, 8}, {14, 11.6}, {12.8, 13}, {4.2, 13}, {2, 10.6}}));
    hand.closeSubpath();
    hand.addRoundedRect(QRectF(1, 6.8, 1.4, 3), 0.7, 0.7);
    OutlinedShape(painter, hand.simplified(), kWhite);
}

// An open book with its pages dipping to a green spine, three lines of print on each page.
void DrawBook(QPainter& painter) {
    QPainterPath left;
    left.moveTo(1, 3);
    left.lineTo(3, 3);
    left.cubicTo(4.6, 3, 6, 3.6, 7, 4.8);
    left.lineTo(7, 13);
    left.lineTo(2, 13);
    left.lineTo(1, 12);
    left.closeSubpath();
    const QPainterPath right = QTransform(-1, 0, 0, 1, kButtonWidth, 0).map(left);
    const QRectF spine(7, 4, 2, 8);
    const QRectF spineFoot(7, 12, 2, 2);
    QPainterPath book = left.united(right);
    book.addRect(spine.united(spineFoot));
    OutlinedShape(painter, book.simplified(), kWhite);
    painter.fillRect(spine, kSpine);
    painter.fillRect(spineFoot, kSpineShade);
    for (double line : {5.0, 7.0, 9.0}) {
        painter.fillRect(QRectF(2, line, 3, 1), kPrint);
        painter.fillRect(QRectF(11, line, 3, 1), kPrint);
    }
}

void DrawButton(Canvas& strip, int slot, void (*draw)(QPainter&)) {
    QPainter painter(&strip.Image());
    painter.setRenderHint(QPainter::Antialiasing);
    strip.UseGrid(painter);
    painter.translate(slot * kButtonWidth, 0);
    painter.setClipRect(QRectF(0, 0, kButtonWidth, kButtonHeight));
    draw(painter);
}

} // namespace

Canvas ToolbarStrip(int scale) {
    Canvas strip(QSize(kButtonWidth * kButtonCount, kButtonHeight), scale);
    // At 1x the maps are the buttons, hinted to whole pixels by hand; finer pixels draw the
    // outlines that follow them.
    if (scale == 1) {
        PutButton(strip.Image(), 0, kNew);
        PutButton(strip.Image(), 1, kReset);
        PutButton(strip.Image(), 2, Outlined(kHand));
        PutButton(strip.Image(), 3, Outlined(kBook));
        return strip;
    }
    strip.Image().fill(kFace);
    DrawButton(strip, 0, DrawNew);
    DrawButton(strip, 1, DrawReset);
    DrawButton(strip, 2, DrawHand);
    DrawButton(strip, 3, DrawBook);
    return strip;
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintIcon(painter, size);
    return image;
}

void PaintIcon(QPainter& painter, int size) {
    const double s = size / 32.0;
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient mat(0, 0, 0, size);
    mat.setColorAt(0, QColor(104, 150, 78));
    mat.setColorAt(1, QColor(58, 98, 46));
    painter.fillRect(QRect(0, 0, size, size), mat);
    painter.setPen(QPen(QColor(30, 60, 24), std::max(1.0, s)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5 * s, 0.5 * s, size - s, size - s));

    const QRectF tile(5 * s, 4 * s, 22 * s, 23 * s);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(tile.translated(1.5 * s, 1.5 * s), 2 * s, 2 * s);
    QLinearGradient wood(tile.topLeft(), tile.bottomRight());
    wood.setColorAt(0, QColor(250, 228, 180));
    wood.setColorAt(1, QColor(206, 160, 104));
    painter.setBrush(wood);
    painter.setPen(QPen(QColor(110, 70, 30), std::max(1.0, 0.9 * s)));
    painter.drawRoundedRect(tile, 2 * s, 2 * s);

    QPainterPath number;
    number.addText(0, 0, ArtFonts::Sans(std::max(8, int(19 * s))), QStringLiteral("5"));
    const QRectF ink = number.boundingRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(46, 28, 14));
    painter.drawPath(number.translated(tile.center() - ink.center()));
}

} // namespace ChromeArt
