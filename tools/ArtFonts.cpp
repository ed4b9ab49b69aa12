// Fonts from fonts-dejavu-core and fonts-aoyagi-kouzan-t, registered with Qt by file.
#include "ArtFonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace {

// Registers the font files with Qt and keeps the family name Qt reports for each, from which Sans,
// Serif and Brush build their fonts. Load has to succeed before those are called, because only it
// fills in the names.
struct FontFile {
    const char* path;
    QString* family;
};

QString g_sans;
QString g_sansBold;
QString g_serif;
QString g_serifBold;
QString g_brush;

QFont Face(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    // Where the regular and bold files report the same family name, this flag is what selects the
    // bold face.
    font.setBold(bold);
    // Without hinting, glyph outlines keep their proportions instead of being snapped to whole
    // pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

bool ArtFonts::Load() {
    const FontFile files[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &g_sans},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", &g_sansBold},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", &g_serif},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", &g_serifBold},
        {"/usr/share/fonts/truetype/aoyagi-kouzan-t/AoyagiKouzanT.ttf", &g_brush},
    };
    for (const FontFile& file : files) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file.path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // Qt returns -1 for a file it cannot load; one that loads but yields no family fails too.
        // The first failure ends the loop, leaving later names unset.
        if (id < 0 || families.isEmpty()) {
            std::fprintf(stderr, "font file missing: %s\n", file.path);
            return false;
        }
        *file.family = families.first();
    }
    return true;
}

QFont ArtFonts::Sans(int pixelSize, bool bold) {
    return Face(bold ? g_sansBold : g_sans, pixelSize, bold);
}

QFont ArtFonts::Serif(int pixelSize, bool bold) {
    return Face(bold ? g_serifBold : g_serif, pixelSize, bold);
}

QFont ArtFonts::Brush(int pixelSize) {
    return Face(g_brush, pixelSize, false);
}
