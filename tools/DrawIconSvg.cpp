// Writes the program's icon as a scalable drawing, painted by the same strokes as its pictures.
#include "ArtFonts.h"
#include "ChromeArt.h"
#include "ToolApplication.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The drawing is laid out at the size of the largest usual icon picture; its view box scales it.
constexpr int kDrawingSize = 256;
// Its natural size is given in millimetres: at the desktop's 96 dots per inch they make 256 pixels.
constexpr int kDotsPerInch = 96;

QByteArray Drawing() {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kDrawingSize, kDrawingSize));
    svg.setResolution(kDotsPerInch);
    svg.setViewBox(QRect(0, 0, kDrawingSize, kDrawingSize));
    svg.setTitle(QStringLiteral("Kazuro"));
    QPainter painter(&svg);
    ChromeArt::PaintIcon(painter, kDrawingSize);
    painter.end();
    return buffer.data();
}

} // namespace

int main(int argc, char** argv) {
    const ToolApplication app(argc, argv);
    const QString path = app.Argument("SVG_FILE");
    if (path.isEmpty()) {
        return 2;
    }
    if (!ArtFonts::Load()) {
        return 1;
    }
    QFile file(path);
    const QByteArray drawing = Drawing();
    if (!file.open(QIODevice::WriteOnly) || file.write(drawing) != drawing.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
