// Toolbar buttons set pixel by pixel from small maps (crisp at 16 x 15); the icon drawn as vectors.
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

const std::map<char, QColor>& Palette() {
    static const std::map<char, QColor> palette = {
        {'.', kFace},
        {'k', QColor(40, 40, 40)},
        {'w', QColor(255, 255, 255)},
        {'r', QColor(196, 36, 36)},
        {'R', QColor(120, 16, 16)},
        {'l', QColor(255, 246, 150)},
        {'y', QColor(250, 214, 30)},
        {'Y', QColor(206, 150, 0)},
        {'s', QColor(236, 160, 0)},
        {'g', QColor(40, 150, 60)},
        {'G', QColor(16, 84, 30)},
        {'o', QColor(150, 150, 150)},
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

} // namespace

QImage ToolbarStrip() {
    QImage strip(kButtonWidth * kButtonCount, kButtonHeight, QImage::Format_RGB32);
    PutButton(strip, 0, kNew);
    PutButton(strip, 1, kReset);
    PutButton(strip, 2, Outlined(kHand));
    PutButton(strip, 3, Outlined(kBook));
    return strip;
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    const double s = size / 32.0;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient mat(0, 0, 0, size);
    mat.setColorAt(0, QColor(104, 150, 78));
    mat.setColorAt(1, QColor(58, 98, 46));
    painter.fillRect(image.rect(), mat);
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
    return image;
}

} // namespace ChromeArt
