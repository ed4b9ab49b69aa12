// Draws the scrolls (lacquered rods, brocade mounting, paper, a brush character and a seal) and the
// emblem.
#include "ScrollArt.h"

#include "ArtFonts.h"
#include "Materials.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ScrollArt {

namespace {

const QColor kInk(22, 18, 16);
const QColor kSealRed(196, 44, 30);
constexpr int kPaperTop = 14;
static_assert(kPaperTop < kNameBandTop, "the name band lies on the paper");
const QRect kPaper(9, kPaperTop, 102, 148);

// A round rod across the picture: dark lacquer lit along its upper side.
void PaintRod(QImage& image, int top, int height, bool knobs) {
    QPainter painter(&image);
    for (int y = 0; y < height; ++y) {
        const double t = double(y) / (height - 1);
        const double lit = std::sin(t * std::numbers::pi) * (1.0 - 0.6 * t);
        painter.setPen(Materials::Mix(QColor(28, 14, 8), QColor(122, 70, 40), lit));
        painter.drawLine(0, top + y, kScrollWidth - 1, top + y);
        if (knobs) {
            painter.setPen(Materials::Mix(QColor(120, 96, 48), QColor(236, 214, 150), lit));
            painter.drawLine(0, top + y, 5, top + y);
            painter.drawLine(kScrollWidth - 6, top + y, kScrollWidth - 1, top + y);
        }
    }
}

void PaintMounting(QImage& image, std::uint64_t seed) {
    Materials::PaintBrocade(image, image.rect(), QColor(34, 52, 92), QColor(214, 178, 92), seed);
    QPainter painter(&image);
    painter.setPen(QColor(196, 160, 78));
    painter.drawRect(kPaper.adjusted(-2, -2, 1, 1));
}

void PaintPaper(QImage& image, std::uint64_t seed) {
    Materials::PaintPaper(image, kPaper, QColor(246, 238, 216), seed);
    Materials::Groove(image, kPaper, 1, 0.25);
}

// Glyph set as one path and fitted, by its own ink, into the box.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const double scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-ink.center().x(), -ink.center().y());
    return fit.map(path);
}

void PaintGlyph(QImage& image, const QString& glyph) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPainterPath ink =
        FittedText(glyph, ArtFonts::Brush(90), QRectF(15, kNameBandBottom + 5, 80, 76));
    painter.setBrush(QColor(120, 100, 80, 60));
    painter.drawPath(ink.translated(0.8, 0.8));
    painter.setBrush(kInk);
    painter.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(ink);
}

void PaintWord(QImage& image, const QString& word) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    QPainterPath path;
    const QFont font = ArtFonts::Serif(17);
    path.addText(0, 0, font, word);
    const double left = std::round(kScrollWidth / 2.0 - path.boundingRect().width() / 2.0 -
                                   path.boundingRect().left());
    painter.drawPath(path.translated(left, 152));
}

// A small square seal in vermilion with a pale cross-hatched mark, pressed beside the character.
void PaintSeal(QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF seal(95, 118, 11, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSealRed);
    painter.drawRoundedRect(seal, 1.5, 1.5);
    painter.setPen(QPen(QColor(250, 226, 206), 1.1));
    const QPointF at = seal.topLeft();
    painter.drawLine(at + QPointF(3, 3.5), at + QPointF(8, 3.5));
    painter.drawLine(at + QPointF(5.5, 2.5), at + QPointF(5.5, 10.5));
    painter.drawLine(at + QPointF(3, 7), at + QPointF(8, 7));
    painter.drawLine(at + QPointF(2.8, 10.5), at + QPointF(8.2, 10.5));
}

QPainterPath Flower(QPointF centre, double petalRadius, double reach) {
    QPainterPath flower;
    flower.setFillRule(Qt::WindingFill);
    for (int petal = 0; petal < 5; ++petal) {
        const double angle = -std::numbers::pi / 2 + petal * 2 * std::numbers::pi / 5;
        const QPointF at =
            centre + QPointF(std::cos(angle), std::sin(angle)) * (reach - petalRadius);
        flower.addEllipse(at, petalRadius, petalRadius);
    }
    flower.addEllipse(centre, reach - petalRadius + 1.5, reach - petalRadius + 1.5);
    return flower.simplified();
}

} // namespace

QImage Scroll(const QString& glyph, const QString& word, std::uint64_t seed) {
    QImage image(kScrollWidth, kScrollHeight, QImage::Format_RGB32);
    PaintMounting(image, seed);
    PaintPaper(image, seed + 1);
    PaintRod(image, 0, 9, false);
    PaintRod(image, kScrollHeight - 11, 11, true);
    PaintGlyph(image, glyph);
    PaintSeal(image);
    PaintWord(image, word);
    return image;
}

QImage RoundEmblem(const QImage& background, int left, int top) {
    QImage image = background.copy(left, top, 34, 44);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath word;
    word.addText(0, 0, ArtFonts::Sans(11), QStringLiteral("round"));
    const QRectF box = word.boundingRect();
    const double narrow = std::min(1.0, 30.0 / box.width());
    word =
        QTransform().translate(17, 10).scale(narrow, 1).translate(-box.center().x(), 0).map(word);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 40, 12, 170));
    painter.drawPath(word.translated(0.8, 0.8));
    painter.setBrush(QColor(250, 246, 226));
    painter.drawPath(word);

    const QPointF centre(17, 29.5);
    const QPainterPath flower = Flower(centre, 6.0, 14.3);
    painter.setBrush(QColor(10, 40, 14, 140));
    painter.drawPath(flower.translated(0.9, 0.9));
    QRadialGradient shade(centre - QPointF(3, 4), 16);
    shade.setColorAt(0, QColor(60, 150, 70));
    shade.setColorAt(1, QColor(16, 82, 36));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(200, 230, 160), 1.0));
    painter.drawPath(flower);
    painter.setPen(QPen(QColor(12, 56, 22), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 9.0, 9.0);
    return image;
}

} // namespace ScrollArt
