// Draws every picture of the game into the resource folder given on the command line.
#include "ArtFonts.h"
#include "BoardArt.h"
#include "ChromeArt.h"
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
    bool ok = SavePicture(BoardArt::Background(), res, 130);
    for (int index = 0; index <= BoardArt::kLastNumber; ++index) {
        ok = SavePicture(BoardArt::Tile(index), res, 132 + index) && ok;
    }
    const QImage background = BoardArt::Background();
    ok = SavePicture(ScrollArt::Scroll(QString::fromUtf8("\u52dd"), QStringLiteral("win"), 11), res,
                     158) &&
         ok;
    ok = SavePicture(ScrollArt::Scroll(QString::fromUtf8("\u8ca0"), QStringLiteral("lose"), 12),
                     res, 160) &&
         ok;
    ok = SavePicture(ScrollArt::Scroll(QString::fromUtf8("\u5206"), QStringLiteral("draw"), 13),
                     res, 131) &&
         ok;
    ok = SavePicture(ScrollArt::RoundEmblem(background, 186, 13), res, 159) && ok;
    ok = SavePicture(TitleArt::Title(), res, 206) && ok;
    ok = SavePicture(ChromeArt::ToolbarStrip(), res, 128) && ok;
    res.mkpath(QStringLiteral("icon"));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        ok = Save(ChromeArt::Icon(size),
                  res.filePath(QStringLiteral("icon/128-%1.png").arg(size))) &&
             ok;
    }
    return ok ? 0 : 1;
}
