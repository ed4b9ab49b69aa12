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
QImage UprightWood(QSize size, const QColor& dark, const QColor& light, std::uint64_t seed,
                   double rings) {
    QImage across(size.height(), size.width(), QImage::Format_RGB32);
    Materials::PaintWood(across, across.rect(), dark, light, seed, rings);
    return across.transformed(QTransform().rotate(90));
}

void PaintTrayPanel(QImage& image) {
    Materials::CastShadow(image, kTrayPanel, 3, 4, 0.45);
    const QImage walnut =
        UprightWood(kTrayPanel.size(), QColor(50, 29, 17), QColor(112, 70, 40), 31, 0.07);
    QPainter(&image).drawImage(kTrayPanel.topLeft(), walnut);
    Materials::Bevel(image, kTrayPanel, 3, 0.28);
    Materials::Bevel(image, kTrayPanel.adjusted(4, 4, -4, -4), 1, -0.25);
    for (int row = 0; row < kTrayRows; ++row) {
        for (int left : kTraySlotLeft) {
            const QRect slot(left, kTraySlotTop + kSquarePitch * row, kTileSize, kTileSize);
            Materials::Groove(image, slot, 3, 0.5);
        }
    }
}

void PaintBoard(QImage& image) {
    Materials::CastShadow(image, kBoard, 3, 4, 0.45);
    QImage wood(kBoard.size(), QImage::Format_RGB32);
    Materials::PaintWood(wood, wood.rect(), QColor(168, 112, 58), QColor(226, 176, 108), 47, 0.045);
    QPainter(&image).drawImage(kBoard.topLeft(), wood);
    Materials::Bevel(image, kBoard, 2, 0.35);
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const QRect square(SquareLeft(col), SquareTop(row), kTileSize, kTileSize);
            Materials::Groove(image, square, 2, 0.42);
        }
    }
}

// A tile of boxwood (or, for the blocker, darker stained wood) with a raised, outlined edge.
QImage TileBlank(int index, const QColor& dark, const QColor& light) {
    QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
    Materials::PaintWood(tile, tile.rect(), dark, light, 100 + index, 0.11);
    Materials::Bevel(tile, tile.rect().adjusted(1, 1, -1, -1), 2, 0.38);
    QPainter painter(&tile);
    painter.setPen(Materials::Mix(dark, QColor(40, 20, 5), 0.55));
    painter.drawRect(tile.rect().adjusted(0, 0, -1, -1));
    return tile;
}

// Ink pressed into the wood: a pale rim below and right of the mark, the mark itself dark.
void PressInk(QImage& tile, const QPainterPath& mark, const QColor& ink) {
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 244, 215, 150));
    painter.drawPath(mark.translated(0.7, 0.8));
    painter.setBrush(ink);
    painter.drawPath(mark);
}

// One size for every number: the largest whose widest two-digit number fits the tile's face.
QFont NumberFont() {
    for (int px = 22;; --px) {
        const QFont font = ArtFonts::Sans(px);
        QPainterPath widest;
        widest.addText(0, 0, font, QStringLiteral("20"));
        if (widest.boundingRect().width() <= 23.5 || px <= 10) {
            return font;
        }
    }
}

QPainterPath NumberMark(int number) {
    static const QFont font = NumberFont();
    QPainterPath path;
    path.addText(0, 0, font, QString::number(number));
    QPainterPath digits;
    digits.addText(0, 0, font, QStringLiteral("0"));
    const QRectF box = path.boundingRect();
    const QRectF height = digits.boundingRect();
    const double dx = kTileSize / 2.0 - box.center().x();
    const double dy = kTileSize / 2.0 - height.center().y();
    return path.translated(std::round(dx * 2) / 2, std::round(dy));
}

QPainterPath AsteriskMark() {
    QPainterPath spokes;
    const double centre = kTileSize / 2.0;
    for (int spoke = 0; spoke < 3; ++spoke) {
        const double angle = std::numbers::pi / 2 + spoke * std::numbers::pi / 3;
        const double dx = 9.5 * std::cos(angle);
        const double dy = 9.5 * std::sin(angle);
        spokes.moveTo(centre - dx, centre - dy);
        spokes.lineTo(centre + dx, centre + dy);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(4.2);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(spokes).simplified();
}

} // namespace

QImage Background() {
    QImage image(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
    Materials::PaintMat(image, image.rect(), kMat, 7);
    PaintTrayPanel(image);
    PaintBoard(image);
    return image;
}

QImage Tile(int index) {
    if (index == kBlockerIndex) {
        QImage tile = TileBlank(index, QColor(92, 56, 32), QColor(150, 100, 60));
        PressInk(tile, AsteriskMark(), QColor(150, 28, 20));
        return tile;
    }
    QImage tile = TileBlank(index, QColor(205, 160, 104), QColor(246, 222, 172));
    PressInk(tile, NumberMark(index), kInk);
    return tile;
}

} // namespace BoardArt
