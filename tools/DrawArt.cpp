// Draws every picture of the game, at each of its scales, and the icon at each of its sizes, into
// the resource folder given on the command line, where the resource table places them.
#include "ArtFonts.h"
#include "BoardArt.h"
#include "ChromeArt.h"
#include "ResourceIds.h"
#include "ResourceTable.h"
#include "ScrollArt.h"
#include "TitleArt.h"
#include "ToolApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

namespace {

// The resource table's paths (":/bitmap/2x/130.png") name the files below the resource folder.
QString FileOf(const QDir& res, const char* resourcePath) {
    return res.filePath(QString::fromLatin1(resourcePath).mid(2));
}

// Opaque 24-bit PNG: the game copies pictures pixel for pixel and never masks them.
bool Save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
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

class PictureWriter {
public:
    PictureWriter(const QDir& res, int scale) : m_res(res), m_scale(scale) {}

    void Write(int id, const Canvas& picture) {
        const char* path = PicturePath(id, m_scale);
        if (path == nullptr || picture.Scale() != m_scale) {
            std::fprintf(stderr, "picture %d has no place at scale %d\n", id, m_scale);
            m_ok = false;
            return;
        }
        m_ok = Save(picture.Image(), FileOf(m_res, path)) && m_ok;
    }
    bool Ok() const { return m_ok; }

private:
    QDir m_res;
    int m_scale;
    bool m_ok = true;
};

bool DrawPictures(const QDir& res, int scale) {
    PictureWriter out(res, scale);
    const Canvas background = BoardArt::Background(scale);
    out.Write(kBackgroundPicture, background);
    for (int index = 0; index < kTileCount; ++index) {
        out.Write(TilePicture(index), BoardArt::Tile(index, scale));
    }
    for (const ScrollPicture& scroll : kScrolls) {
        out.Write(scroll.id, ScrollArt::Scroll(QString::fromUtf8(scroll.glyph),
                                               QString::fromLatin1(scroll.word), scroll.id, scale));
    }
    out.Write(kRoundEmblemPicture,
              ScrollArt::RoundEmblem(background, ScrollArt::kEmblemLeft, ScrollArt::kEmblemTop));
    out.Write(kTitlePicture, TitleArt::Title(scale));
    out.Write(kToolbarBitmap, ChromeArt::ToolbarStrip(scale));
    return out.Ok();
}

bool DrawIcons(const QDir& res) {
    bool ok = true;
    for (int size : kIconSizes) {
        ok = Save(ChromeArt::Icon(size), FileOf(res, IconPath(kMainIcon, size))) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const ToolApplication app(argc, argv);
    const QString folder = app.Argument("RESOURCE_DIR");
    if (folder.isEmpty()) {
        return 2;
    }
    if (!ArtFonts::Load()) {
        return 1;
    }
    const QDir res(folder);
    bool ok = true;
    for (int scale : kPictureScales) {
        ok = DrawPictures(res, scale) && ok;
    }
    return DrawIcons(res) && ok ? 0 : 1;
}
