// The font files the artwork is drawn with, loaded by path so that no other font stands in.
#pragma once

#include <QFont>
#include <QString>

class ArtFonts {
public:
    // Loads every font file; false, with the missing file named on stderr, when one is absent.
    static bool Load();

    static QFont Sans(int pixelSize, bool bold = true);
    static QFont Serif(int pixelSize, bool bold = true);
    static QFont Brush(int pixelSize);
};
