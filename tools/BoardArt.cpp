// Draws the background and the tiles: rush mat, dark walnut tray, honey-coloured board, boxwood
// tiles.
#include "BoardArt.h"

#include "ArtFonts.h"
#include "BoardGeometry.h"
#include "Materials.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace BoardArt {

namespace {

const QColor kMat(92, 132, 68);
const QRect kTrayPanel(7, 7, 80, 307);
const QRect kBoard(113, 72, 180, 179);
const int kTraySlotLeft[2] = {14, 49};
const int kTraySlotTop = 22;
const int kTrayRows = 8;
const QColor kInk(46, 28, 14);

// A plank whose grain runs down the picture rather than across it.
Canvas UprightWood(QSize size, int scale, const QColor& dark, const QColor& light,
                   std::uint64_t seed, double rings) {
    Canvas across(size.transposed(), scale);
    Materials::PaintWood(across, QRect(QPoint(0, 0), size.transposed()), dark, light, seed, rings);
    return {across.Image().transformed(QTransform().rotate(90)), scale};
}

// Lays a separately painted piece onto the canvas with its top-left at a 1x point.
void Lay(Canvas& canvas, QPoint at, const Canvas& piece) {
    QPainter(&canvas.Image()).drawImage(at * canvas.Scale(), piece.Image());
}

void PaintTrayPanel(Canvas& canvas) {
    Materials::CastShadow(canvas, kTrayPanel, 3, 4, 0.45);
    Lay(canvas, kTrayPanel.topLeft(),
        UprightWood(kTrayPanel.size(), canvas.Scale(), QColor(50, 29, 17), QColor(112, 70, 40), 31,
                    0.07));
    Materials::Bevel(canvas, kTrayPanel, 3, 0.28);
    Materials::Bevel(canvas, kTrayPanel.adjusted(4, 4, -4, -4), 1, -0.25);
    for (int row = 0; row < kTrayRows; ++row) {
        for (int left : kTraySlotLeft) {
            const QRect slot(left, kTraySlotTop + kSquarePitch * row, kTileSize, kTileSize);
            Materials::Groove(canvas, slot, 3, 0.5);
        }
    }
}

void PaintBoard(Canvas& canvas) {
    Materials::CastShadow(canvas, kBoard, 3, 4, 0.45);
    Canvas wood(kBoard.size(), canvas.Scale());
    Materials::PaintWood(wood, QRect(QPoint(0, 0), kBoard.size()), QColor(168, 112, 58),
                         QColor(226, 176, 108), 47, 0.045);
    Lay(canvas, kBoard.topLeft(), wood);
    Materials::Bevel(canvas, kBoard, 2, 0.35);
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const QRect square(SquareLeft(col), SquareTop(row), kTileSize, kTileSize);
            Materials::Groove(canvas, square, 2, 0.42);
        }
    }
}

// A tile of boxwood (or, for the blocker, darker stained wood) with a raised, outlined edge.
Canvas TileBlank(int index, int scale, const QColor& dark, const QColor& light) {
    const QRect face(0, 0, kTileSize, kTileSize);
    Canvas tile(face.size(), scale);
    Materials::PaintWood(tile, face, dark, light, 100 + index, 0.11);
    Materials::Bevel(tile, face.adjusted(1, 1, -1, -1), 2, 0.38);
    tile.Frame(face, Materials::Mix(dark, QColor(40, 20, 5), 0.55));
    return tile;
}

// Ink pressed into the wood: a pale rim below and right of the mark, the mark itself dark. The
// mark is in device pixels.
void PressInk(Canvas& tile, const QPainterPath& mark, const QColor& ink) {
    const int s = tile.Scale();
    QPainter painter(&tile.Image());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 244, 215, 150));
    painter.drawPath(mark.translated(0.7 * s, 0.8 * s));
    painter.setBrush(ink);
    painter.drawPath(mark);
}

// One size for every number: the largest pixel size, at the tile's scale, whose widest two-digit
// number fits the tile's face.
QFont NumberFont(int scale) {
    for (int px = 22 * scale;; --px) {
        const QFont font = ArtFonts::Sans(px);
        QPainterPath widest;
        widest.addText(0, 0, font, QStringLiteral("20"));
        if (widest.boundingRect().width() <= 23.5 * scale || px <= 10 * scale) {
            return font;
        }
    }
}

// The number centred on the tile in device pixels: across to the half pixel, down to the pixel,
// so that the digits' edges land alike on every tile.
QPainterPath NumberMark(int number, int scale) {
    const QFont font = NumberFont(scale);
    QPainterPath path;
    path.addText(0, 0, font, QString::number(number));
    QPainterPath digits;
    digits.addText(0, 0, font, QStringLiteral("0"));
    const QRectF box = path.boundingRect();
    const QRectF height = digits.boundingRect();
    const double dx = kTileSize * scale / 2.0 - box.center().x();
    const double dy = kTileSize * scale / 2.0 - height.center().y();
    return path.translated(std::round(dx * 2) / 2, std::round(dy));
}

QPainterPath AsteriskMark(int scale) {
    QPainterPath spokes;
    const double centre = kTileSize * scale / 2.0;
    for (int spoke = 0; spoke < 3; ++spoke) {
        const double angle = std::numbers::pi / 2 + spoke * std::numbers::pi / 3;
        const double dx = 9.5 * scale * std::cos(angle);
        const double dy = 9.5 * scale * std::sin(angle);
        spokes.moveTo(centre - dx, centre - dy);
        spokes.lineTo(centre + dx, centre + dy);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(4.2 * scale);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(spokes).simplified();
}

} // namespace

Canvas Background(int scale) {
    const QRect whole(0, 0, kBackgroundWidth, kBackgroundHeight);
    Canvas canvas(whole.size(), scale);
    Materials::PaintMat(canvas, whole, kMat, 7);
    PaintTrayPanel(canvas);
    PaintBoard(canvas);
    return canvas;
}

Canvas Tile(int index, int scale) {
    if (index == kBlockerIndex) {
        Canvas tile = TileBlank(index, scale, QColor(92, 56, 32), QColor(150, 100, 60));
        PressInk(tile, AsteriskMark(scale), QColor(150, 28, 20));
        return tile;
    }
    Canvas tile = TileBlank(index, scale, QColor(205, 160, 104), QColor(246, 222, 172));
    PressInk(tile, NumberMark(index, scale), kInk);
    return tile;
}

} // namespace BoardArt
