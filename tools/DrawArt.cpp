// Draws every picture of the game into the resource folder given on the command line.
#include "ArtFonts.h"
#include "BoardArt.h"
#include "ChromeArt.h"
#include "ResourceIds.h"
#include "ScrollArt.h"
#include "TitleArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// Opaque 24-bit PNG: the game copies pictures pixel for pixel and never masks them.
bool Save(const QImage& image, const QString& path) {
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The result scrolls: the brush character (win, lose, draw) and the word beneath it.
struct ScrollPicture {
    int id;
    const char* glyph;
    const char* word;
};

const ScrollPicture kScrolls[] = {
    {kWinPicture, "\u52dd", "win"},
    {kLosePicture, "\u8ca0", "lose"},
    {kDrawPicture, "\u5206", "draw"},
};

bool SavePicture(const QImage& image, const QDir& res, int id) {
    return Save(image, res.filePath(QStringLiteral("bitmap/%1.png").arg(id)));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCE_DIR\n", argv[0]);
        return 2;
    }
    if (!ArtFonts::Load()) {
        return 1;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    res.mkpath(QStringLiteral("bitmap"));
    res.mkpath(QStringLiteral("icon"));
    const QImage background = BoardArt::Background();
    bool ok = SavePicture(background, res, kBackgroundPicture);
    for (int index = 0; index < kTileCount; ++index) {
        ok = SavePicture(BoardArt::Tile(index), res, TilePicture(index)) && ok;
    }
    for (const ScrollPicture& scroll : kScrolls) {
        const QImage picture = ScrollArt::Scroll(QString::fromUtf8(scroll.glyph),
                                                 QString::fromLatin1(scroll.word), scroll.id);
        ok = SavePicture(picture, res, scroll.id) && ok;
    }
    ok = SavePicture(
             ScrollArt::RoundEmblem(background, ScrollArt::kEmblemLeft, ScrollArt::kEmblemTop), res,
             kRoundEmblemPicture) &&
         ok;
    ok = SavePicture(TitleArt::Title(), res, kTitlePicture) && ok;
    ok = SavePicture(ChromeArt::ToolbarStrip(), res, kToolbarBitmap) && ok;
    for (int size : kIconSizes) {
        const QString path = QStringLiteral("icon/%1-%2.png").arg(kMainIcon).arg(size);
        ok = Save(ChromeArt::Icon(size), res.filePath(path)) && ok;
    }
    return ok ? 0 : 1;
}
