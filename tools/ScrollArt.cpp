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

// Builds each picture as a stack of layers on one canvas image, where a later layer covers an
// earlier one. Scroll paints brocade, paper, rods, character, seal and word in that order, while
// RoundEmblem starts from a copy of the background and adds a word and a flower. The layout is
// thought out in 1x units but reaches the pixels in two ways: text outlines are multiplied by the
// scale and drawn in device pixels, and the seal and the flower are drawn after UseGrid.
const QColor kInk(22, 18, 16);
const QColor kSealRed(196, 44, 30);
constexpr int kPaperTop = 14;
static_assert(kPaperTop < kNameBandTop, "the name band lies on the paper");
// Covers x 9 to 111 and y 14 to 162, so it stays clear of the upper rod, which ends at 9, and the
// lower one, which starts at 169.
const QRect kPaper(9, kPaperTop, 102, 148);

const QRect kScroll(0, 0, kScrollWidth, kScrollHeight);
// The gilt knobs at the ends of the lower rod.
constexpr int kKnobWidth = 6;

// A round rod across the picture: dark lacquer lit along its upper side, one device row at a time.
void PaintRod(Canvas& canvas, int top, int height, bool knobs) {
    const QRect rod = canvas.Device(QRect(0, top, kScrollWidth, height));
    const int knob = kKnobWidth * canvas.Scale();
    QPainter painter(&canvas.Image());
    for (int y = rod.top(); y <= rod.bottom(); ++y) {
        // The height must be above 1, as the span is divided by height - 1.
        const double t = (canvas.Sample(y) - top) / (height - 1);
        // The sine is dark at both edges, and the falling factor pulls the brightest row above the
        // middle: t = 0.25 gives 0.60, 0.5 gives 0.70 and 0.75 only 0.39.
        const double lit = std::sin(t * std::numbers::pi) * (1.0 - 0.6 * t);
        painter.fillRect(QRect(rod.left(), y, rod.width(), 1),
                         Materials::Mix(QColor(28, 14, 8), QColor(122, 70, 40), lit));
        if (knobs) {
            const QColor gilt = Materials::Mix(QColor(120, 96, 48), QColor(236, 214, 150), lit);
            painter.fillRect(QRect(rod.left(), y, knob, 1), gilt);
            // QRect::right() is the last column inside the rectangle, hence the + 1. At scale 2
            // the rod ends at column 239 and the knob fills 228 to 239.
            painter.fillRect(QRect(rod.right() + 1 - knob, y, knob, 1), gilt);
        }
    }
}

void PaintMounting(Canvas& canvas, std::uint64_t seed) {
    Materials::PaintBrocade(canvas, kScroll, QColor(34, 52, 92), QColor(214, 178, 92), seed);
    canvas.Frame(kPaper.adjusted(-2, -2, 2, 2), QColor(196, 160, 78));
}

void PaintPaper(Canvas& canvas, std::uint64_t seed) {
    Materials::PaintPaper(canvas, kPaper, QColor(246, 238, 216), seed);
    Materials::Groove(canvas, kPaper, 1, 0.25);
}

// Glyph set as one path and fitted, by its own ink, into the box.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Measured from the outline rather than the font's metrics, so side bearings don't push the
    // character off centre. The text must have ink, since both sides of this box are divisors.
    const QRectF ink = path.boundingRect();
    // The tighter direction decides and the proportions stay: ink of 40 by 80 in a box of 80 by 76
    // is scaled by 0.95 to 38 by 76.
    const double scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform fit;
    // QTransform applies the last call first: the ink's centre goes to the origin, is scaled
    // there, then moves to the centre of the box.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-ink.center().x(), -ink.center().y());
    return fit.map(path);
}

// The character is set from the brush font at the canvas's resolution and fitted by its ink.
void PaintGlyph(Canvas& canvas, const QString& glyph) {
    const int s = canvas.Scale();
    QPainter painter(&canvas.Image());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The box begins 5 below the name band, which keeps the band empty, and ends at x 95 where the
    // seal begins. The font size only sets the detail of the outline, as the fit decides the final
    // size.
    const QPainterPath ink = FittedText(glyph, ArtFonts::Brush(90 * s),
                                        QRectF(15 * s, (kNameBandBottom + 5) * s, 80 * s, 76 * s));
    // The shadow is drawn first and without a pen; the ink then gets a pen in its own colour,
    // which thickens the strokes by 0.65 on each side.
    painter.setBrush(QColor(120, 100, 80, 60));
    painter.drawPath(ink.translated(0.8 * s, 0.8 * s));
    painter.setBrush(kInk);
    painter.setPen(QPen(kInk, 1.3 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(ink);
}

// The word in a serif of 17 pixels per 1x pixel, centred to the device pixel.
void PaintWord(Canvas& canvas, const QString& word) {
    const int s = canvas.Scale();
    QPainter painter(&canvas.Image());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    QPainterPath path;
    const QFont font = ArtFonts::Serif(17 * s);
    path.addText(0, 0, font, word);
    // Rounding the shift moves the outline by whole device pixels: at scale 1, ink 43 wide
    // starting at 1 gives 37.5, so 38. The width is not limited here, so the word must be short
    // enough for the paper.
    const double left = std::round(kScrollWidth * s / 2.0 - path.boundingRect().width() / 2.0 -
                                   path.boundingRect().left());
    painter.drawPath(path.translated(left, 152 * s));
}

// A small square seal in vermilion with a pale cross-hatched mark, pressed beside the character.
void PaintSeal(Canvas& canvas) {
    QPainter painter(&canvas.Image());
    canvas.UseGrid(painter);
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

// Petal centres lie at reach - petalRadius, so the tips touch reach exactly. With 6 and 14.3 they
// sit 8.3 out, and the middle disc of radius 9.8 closes the gap between them.
QPainterPath Flower(QPointF centre, double petalRadius, double reach) {
    QPainterPath flower;
    flower.setFillRule(Qt::WindingFill);
    for (int petal = 0; petal < 5; ++petal) {
        // Starts at -90 degrees, which is straight up because y grows downwards, and steps by 72.
        const double angle = -std::numbers::pi / 2 + petal * 2 * std::numbers::pi / 5;
        const QPointF at =
            centre + QPointF(std::cos(angle), std::sin(angle)) * (reach - petalRadius);
        flower.addEllipse(at, petalRadius, petalRadius);
    }
    flower.addEllipse(centre, reach - petalRadius + 1.5, reach - petalRadius + 1.5);
    // Merges the overlapping circles into one outline; otherwise the emblem's pen would also trace
    // the arcs inside the flower.
    return flower.simplified();
}

} // namespace

Canvas Scroll(const QString& glyph, const QString& word, std::uint64_t seed, int scale) {
    Canvas canvas(kScroll.size(), scale);
    PaintMounting(canvas, seed);
    // The next seed gives the paper its own grain, apart from the brocade's.
    PaintPaper(canvas, seed + 1);
    PaintRod(canvas, 0, 9, false);
    PaintRod(canvas, kScrollHeight - 11, 11, true);
    PaintGlyph(canvas, glyph);
    PaintSeal(canvas);
    PaintWord(canvas, word);
    return canvas;
}

Canvas RoundEmblem(const Canvas& background, int left, int top) {
    const int s = background.Scale();
    // The copy is separate from the background, which stays unchanged.
    Canvas canvas(background.Image().copy(background.Device(QRect(left, top, 34, 44))), s);
    QPainter painter(&canvas.Image());
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath word;
    word.addText(0, 0, ArtFonts::Sans(11 * s), QStringLiteral("round"));
    const QRectF box = word.boundingRect();
    // Squeezes a wide word to 30 of the 34 units but never stretches a narrow one. Only x is
    // scaled, so the letters keep their height and the baseline stays at 10.
    const double narrow = std::min(1.0, 30.0 * s / box.width());
    word = QTransform()
               .translate(17 * s, 10 * s)
               .scale(narrow, 1)
               .translate(-box.center().x(), 0)
               .map(word);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 40, 12, 170));
    painter.drawPath(word.translated(0.8 * s, 0.8 * s));
    painter.setBrush(QColor(250, 246, 226));
    painter.drawPath(word);

    // From here on coordinates are 1x units, so the flower carries no factor s. The pen is still
    // off from the word, which leaves the shadow without an outline.
    canvas.UseGrid(painter);
    const QPointF centre(17, 29.5);
    const QPainterPath flower = Flower(centre, 6.0, 14.3);
    painter.setBrush(QColor(10, 40, 14, 140));
    painter.drawPath(flower.translated(0.9, 0.9));
    // The light centre sits up and to the left, opposite the shadow's offset.
    QRadialGradient shade(centre - QPointF(3, 4), 16);
    shade.setColorAt(0, QColor(60, 150, 70));
    shade.setColorAt(1, QColor(16, 82, 36));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(200, 230, 160), 1.0));
    painter.drawPath(flower);
    painter.setPen(QPen(QColor(12, 56, 22), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 9.0, 9.0);
    return canvas;
}

} // namespace ScrollArt
