// Picks the pixel size of a font from the cell height the game asks for.
#include "CellFont.h"

#include <QFontMetrics>

QFont FontForCellHeight(int cellHeight, int weight, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    font.setUnderline(false);
    // The scene's widest texts ("click to go to the next round.", "player1" in its 50-pixel box)
    // fit only in the semi-condensed cut.
    font.setStretch(QFont::SemiCondensed);
    // Without anti-aliasing every glyph pixel is in the text colour, as on the classic screen.
    font.setStyleStrategy(QFont::NoAntialias);
    for (int size = std::max(cellHeight, 1); size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= cellHeight)
            return font;
    }
    font.setPixelSize(1);
    return font;
}
