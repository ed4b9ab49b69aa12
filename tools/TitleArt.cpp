// Draws the title: the name in gold over dark lacquer, a vermilion brush circle holding four tiles.
#include "TitleArt.h"

#include "ArtFonts.h"
#include "BoardArt.h"
#include "Materials.h"
#include "ValueNoise.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TitleArt {

namespace {

// Paints the title from back to front: a darkened mat with two frames, the name with its rule and
// diamond, the brush circle, the tiles inside it and the lines of text. Positions are 1x units on
// a picture of 120 by 260. Text goes through CentredText as outlines in device pixels, with each
// measure multiplied by the scale, while ornaments and the circle are drawn after UseGrid. The
// noise seeds are fixed, so the same scale gives the same mat and brush stroke.
const QColor kGold(236, 196, 92);
const QColor kPaleGold(250, 232, 170);
const QColor kVermilion(200, 52, 34);

const QRect kTitle(0, 0, kTitleWidth, kTitleHeight);

void PaintGround(Canvas& canvas) {
    Materials::PaintMat(canvas, kTitle, QColor(34, 62, 34), 23);
    {
        QPainter painter(&canvas.Image());
        canvas.UseGrid(painter);
        QLinearGradient dusk(0, 0, 0, kTitleHeight);
        dusk.setColorAt(0, QColor(0, 0, 0, 40));
        // Clear in the middle, so the darkening gathers at the top and more strongly at the
        // bottom.
        dusk.setColorAt(0.5, QColor(0, 0, 0, 0));
        dusk.setColorAt(1, QColor(0, 0, 0, 90));
        painter.fillRect(kTitle, dusk);
    }
    canvas.Frame(kTitle.adjusted(3, 3, -3, -3), kGold);
    canvas.Frame(kTitle.adjusted(5, 5, -5, -5), QColor(150, 118, 50));
}

QPainterPath CentredText(const QString& text, const QFont& font, double centreX, double baseline,
                         double maxWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // Long text is condensed, short text is never widened: ink of 130 in a limit of 104 is scaled
    // by 0.8. Height is untouched, so the baseline stays where the caller put it.
    const double narrow = std::min(1.0, maxWidth / ink.width());
    // The last call is applied first: the ink is centred on x = 0, narrowed around that point,
    // then moved into place.
    return QTransform()
        .translate(centreX, baseline)
        .scale(narrow, 1)
        .translate(-ink.center().x(), 0)
        .map(path);
}

// The name set in device pixels from a serif of 29 pixels per 1x pixel.
void PaintName(Canvas& canvas) {
    const int s = canvas.Scale();
    QPainter painter(&canvas.Image());
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath name = CentredText(QStringLiteral("Kazuro"), ArtFonts::Serif(29 * s),
                                          kTitleWidth * s / 2.0, 46 * s, 100 * s);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawPath(name.translated(1.5 * s, 1.5 * s));
    // Runs from above the letters to just below their baseline at 46, so the whole range of gold
    // falls on the name. It is in device pixels like the path it fills.
    QLinearGradient gilt(0, 22 * s, 0, 47 * s);
    gilt.setColorAt(0, kPaleGold);
    gilt.setColorAt(0.55, kGold);
    gilt.setColorAt(1, QColor(170, 120, 40));
    painter.setBrush(gilt);
    painter.setPen(QPen(QColor(90, 60, 20), 0.6 * s));
    painter.drawPath(name);
    // Switches to 1x units for the ornaments, which therefore carry no factor s.
    canvas.UseGrid(painter);
    painter.setPen(QPen(kGold, 1));
    // A pen 1 wide centred on 56.5 fills exactly the row from 56 to 57. The two rules mirror each
    // other around x = 60, and the diamond sits in the gap.
    painter.drawLine(QPointF(22, 56.5), QPointF(52, 56.5));
    painter.drawLine(QPointF(68, 56.5), QPointF(98, 56.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    const QPointF diamond[4] = {{60, 53}, {63.5, 56.5}, {60, 60}, {56.5, 56.5}};
    painter.drawPolygon(diamond, 4);
}

// An open brush circle: a loaded brush that starts blunt and runs dry into separate bristles.
void PaintBrushCircle(Canvas& canvas, QPointF centre, double radius) {
    QPainter painter(&canvas.Image());
    canvas.UseGrid(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const ValueNoise dry(41);
    const ValueNoise wobble(42);
    const int steps = 720;
    const int bristles = 18;
    // With y growing downwards the stroke starts just left of the bottom and runs clockwise for
    // about 328 degrees, leaving a gap of some 32 degrees below.
    const double start = std::numbers::pi * 0.62;
    const double sweep = std::numbers::pi * 1.82;
    for (int i = 0; i < steps; ++i) {
        const double t = double(i) / steps;
        const double angle = start + sweep * t;
        // The noise lies between 0 and 1, so the radius wavers by at most 1 either way.
        const double r = radius + 2.0 * (wobble.At(t * 6, 0.5) - 0.5);
        const QPointF along(std::cos(angle), std::sin(angle));
        // The stroke starts at 5.8, swells to its full 10.5 by a third of the way, and after 0.7
        // narrows to 40 percent, ending near 4.2.
        const double width = 10.5 * (0.55 + 0.45 * std::sin(std::min(1.0, t * 3) * 1.57)) *
                             (t > 0.7 ? 1.0 - (t - 0.7) / 0.3 * 0.6 : 1.0);
        // Stays at 0 for the first 45 percent, then climbs to 0.85; at t = 0.725 it is about 0.49.
        const double dryness = t < 0.45 ? 0.0 : std::pow((t - 0.45) / 0.55, 0.8) * 0.85;
        for (int b = 0; b < bristles; ++b) {
            const double across = (double(b) / (bristles - 1) - 0.5) * width;
            // Each bristle reads its own line of the noise, which changes slowly along the stroke,
            // so gaps form long streaks instead of specks. While dryness is 0 nothing is skipped,
            // as the noise is never negative.
            if (dry.Fractal(b * 2.3, t * 9, 2) < dryness) {
                continue;
            }
            QColor ink = kVermilion;
            // Dots 2.6 wide follow each other about 0.4 apart, so six or seven overlap along a
            // bristle and build up the colour. A stronger alpha would soon turn solid.
            ink.setAlpha(int(80 - 35 * t));
            painter.setBrush(ink);
            painter.drawEllipse(centre + along * (r + across), 1.3, 1.3);
        }
    }
}

// Four tiles of the same scale, turned together: each keeps its own pixels, resampled smoothly
// by the turn alone.
void PaintTiles(Canvas& canvas) {
    const int s = canvas.Scale();
    QPainter painter(&canvas.Image());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle of the brush circle, so the four tiles turn around it as one
    // group. UseGrid is left out because the tiles are already made at scale s and would be
    // enlarged twice.
    painter.translate(60 * s, 128 * s);
    painter.rotate(-7);
    const int numbers[4] = {5, 12, BoardArt::kBlockerIndex, 20};
    for (int i = 0; i < 4; ++i) {
        // Column is i % 2 and row is i / 2, giving offsets of -34.5 or 0.5: tile 2 lands at
        // (-34.5, 0.5), lower left.
        const QPointF at = QPointF(-34.5 + 35 * (i % 2), -34.5 + 35 * (i / 2)) * s;
        painter.fillRect(QRectF(at + QPointF(2, 2) * s, QSizeF(32, 32) * s), QColor(0, 0, 0, 90));
        painter.drawImage(at, BoardArt::Tile(numbers[i], s).Image());
    }
}

// The two lines and the version, set in device pixels from fonts of 11 and 9 pixels per 1x pixel.
void PaintLines(Canvas& canvas) {
    const int s = canvas.Scale();
    QPainter painter(&canvas.Image());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QFont font = ArtFonts::Serif(11 * s, false);
    const QString lines[2] = {QStringLiteral("every number"),
                              QStringLiteral("between its neighbours")};
    for (int i = 0; i < 2; ++i) {
        const QPainterPath text =
            CentredText(lines[i], font, kTitleWidth * s / 2.0, (208 + 14 * i) * s, 104 * s);
        painter.setBrush(QColor(0, 0, 0, 140));
        painter.drawPath(text.translated(s, s));
        painter.setBrush(kPaleGold);
        painter.drawPath(text);
    }
    const QPainterPath version =
        CentredText(QStringLiteral("version 1.0"), ArtFonts::Sans(9 * s, false),
                    kTitleWidth * s / 2.0, 246 * s, 100 * s);
    painter.setBrush(QColor(170, 150, 100));
    painter.drawPath(version);
}

} // namespace

Canvas Title(int scale) {
    Canvas canvas(kTitle.size(), scale);
    PaintGround(canvas);
    PaintName(canvas);
    // At its widest the stroke reaches about 57.6 from the centre, so it stays between y 70 and
    // 186, below the diamond and above the text.
    PaintBrushCircle(canvas, QPointF(60, 128), 50);
    PaintTiles(canvas);
    PaintLines(canvas);
    return canvas;
}

} // namespace TitleArt
