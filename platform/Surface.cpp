// Drawing on QImages of device pixels: block copies, rectangles, lines and text placed by cell
// height, each given in scene pixels and drawn at the surface's own resolution.
#include "Surface.h"

#include "qt/CellFont.h"
#include "qt/DeviceScale.h"
#include "qt/PictureImpl.h"
#include "qt/SurfaceImpl.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// Only red, green and blue are passed on, so QColor takes its default alpha and the result is
// opaque.
QColor ToQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// The alpha byte of the QRgb is dropped: a Colour is built from the red, green and blue channels
// alone.
Colour ToColour(QRgb rgb) {
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

// Copies are opaque: the source replaces the destination, alpha and all. Between surfaces of
// different scales the source is scaled smoothly. Gives the device pixels it changed.
QRect CopyImage(QImage& to, double toScale, const QImage& from, double fromScale, int srcX,
                int srcY, int w, int h, int dstX, int dstY) {
    // The painter lives until this function returns, so the caller hands the rectangle to Changed
    // only after drawing has ended. That order matters for a window, where the report triggers a
    // repaint from this same image.
    const QRect target = DeviceRect(dstX, dstY, w, h, toScale);
    QPainter painter(&to);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // At equal scales the source rectangle takes its size from target instead of converting w and
    // h again. Both rectangles then have the same size whatever the rounding, and the pixels go
    // over one to one without resampling.
    if (toScale == fromScale) {
        const QPoint source(ToDevice(srcX, fromScale), ToDevice(srcY, fromScale));
        painter.drawImage(target.topLeft(), from, QRect(source, target.size()));
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(target), from, QRectF(DeviceRect(srcX, srcY, w, h, fromScale)));
    }
    return target;
}

// The font is chosen for the largest whole number of device pixels the cell holds.
int DeviceCellHeight(int cellHeight, double scale) {
    // Rounding down keeps the font from outgrowing its cell: a cell of 13 at scale 1.5 is 19.5
    // device pixels and gives 19.
    return static_cast<int>(std::floor(cellHeight * scale));
}

} // namespace

// An off-screen surface draws on its own image. The image pointer refers to a member of this same
// object, so a member-by-member copy would still point at the original. With no changed callback
// set, Changed does nothing here.
Surface::Impl::Impl(int width, int height, double scale)
    : own(DeviceSize(width, height, scale), QImage::Format_RGB32), image(&own), size(width, height),
      scale(scale) {
    // A new QImage has uninitialised pixels, so the fill is what makes the surface start out
    // black.
    own.fill(Qt::black);
}

// The window's image is borrowed, not copied, and must outlive this surface. Size and scale are
// taken as they stand now and do not follow a later rescaling of the window.
Surface::Impl::Impl(QImage& windowImage, QSize sceneSize, double scale,
                    std::function<void(const QRect&)> pushChange)
    : image(&windowImage), size(sceneSize), scale(scale), changed(std::move(pushChange)) {}

// Drawing may reach past the edges, so the report is cut to the image: an area from -10 to 19
// across is reported as 0 to 19.
void Surface::Impl::Changed(const QRect& area) const {
    if (changed)
        changed(area.intersected(image->rect()));
}

Surface::Surface(int width, int height, double scale)
    : m_impl(std::make_unique<Impl>(width, height, scale)) {}
Surface::Surface(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defaulted here and not in the header because the unique_ptr needs the complete Impl to delete
// it.
Surface::~Surface() = default;

int Surface::Width() const {
    return m_impl->size.width();
}
int Surface::Height() const {
    return m_impl->size.height();
}
double Surface::Scale() const {
    return m_impl->scale;
}
int Surface::DeviceWidth() const {
    return m_impl->image->width();
}
int Surface::DeviceHeight() const {
    return m_impl->image->height();
}

void Surface::Copy(const Surface& from, int srcX, int srcY, int w, int h, int dstX, int dstY) {
    m_impl->Changed(CopyImage(*m_impl->image, m_impl->scale, *from.m_impl->image,
                              from.m_impl->scale, srcX, srcY, w, h, dstX, dstY));
}

void Surface::Copy(const Picture& from, int srcX, int srcY, int w, int h, int dstX, int dstY) {
    // A picture that is not loaded leaves the surface untouched and reports no change.
    if (!from.IsLoaded())
        return;
    const double scale = m_impl->scale;
    // The picture supplies an image already at this surface's scale, so the same scale is passed
    // for both sides and CopyImage takes its one-to-one branch. The source position and size stay
    // in scene pixels.
    m_impl->Changed(CopyImage(*m_impl->image, scale, from.impl().AtScale(scale), scale, srcX, srcY,
                              w, h, dstX, dstY));
}

void Surface::Copy(const Picture& from, int x, int y) {
    Copy(from, 0, 0, from.Width(), from.Height(), x, y);
}

void Surface::Copy(const Surface& from, int x, int y) {
    Copy(from, 0, 0, from.Width(), from.Height(), x, y);
}

// Right and bottom are exclusive here but inclusive in FrameRect, hence the minus one below: 10 to
// 20 fills pixels 10 to 19 and frames 10 to 19. An empty or reversed rectangle draws nothing, not
// even its outline.
void Surface::FillRect(int left, int top, int right, int bottom, Colour fill, Colour outline) {
    if (right <= left || bottom <= top)
        return;
    {
        // The inner block ends this painter before FrameRect opens its own, since an image takes
        // one active painter at a time. The fill is not reported separately: FrameRect reports the
        // same area once both are drawn.
        QPainter painter(m_impl->image);
        painter.fillRect(DeviceRect(left, top, right - left, bottom - top, m_impl->scale),
                         ToQColor(fill));
    }
    FrameRect(left, top, right - 1, bottom - 1, outline);
}

void Surface::FrameRect(int left, int top, int right, int bottom, Colour colour) {
    const QColor c = ToQColor(colour);
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    const double scale = m_impl->scale;
    {
        QPainter painter(m_impl->image);
        // The edges are filled strips one scene pixel thick, placed through DeviceRect like fills
        // and copies. The strips overlap at the corners, which is harmless as they share one
        // colour.
        painter.fillRect(DeviceRect(left, top, width, 1, scale), c);
        painter.fillRect(DeviceRect(left, bottom, width, 1, scale), c);
        painter.fillRect(DeviceRect(left, top, 1, height, scale), c);
        painter.fillRect(DeviceRect(right, top, 1, height, scale), c);
    }
    m_impl->Changed(DeviceRect(left, top, width, height, scale));
}

// The pen's outline is scaled as a whole, so its round ends stay round at every scale.
void Surface::Line(int x0, int y0, int x1, int y1, int width, Colour colour) {
    const double scale = m_impl->scale;
    {
        QPainter painter(m_impl->image);
        painter.setTransform(QTransform::fromScale(scale, scale));
        painter.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(x0, y0, x1, y1);
    }
    // The pen reaches half its width to each side of the line. The division rounds down, so one is
    // added: width 3 reaches 1.5 pixels and gets a margin of 2.
    const int margin = width / 2 + 1;
    const QRect bounds = QRect(QPoint(x0, y0), QPoint(x1, y1))
                             .normalized()
                             .adjusted(-margin, -margin, margin, margin);
    m_impl->Changed(DeviceRect(bounds.x(), bounds.y(), bounds.width(), bounds.height(), scale));
}

void Surface::Text(const std::string& text, int cellHeight, int weight, bool italic, Colour colour,
                   int x, int y) {
    const QString s = QString::fromStdString(text);
    // From here on everything is measured in device pixels and the painter gets no transform, so
    // the glyphs are rendered at their final size instead of being enlarged.
    const int cell = DeviceCellHeight(cellHeight, m_impl->scale);
    const QFont font = FontForCellHeight(cell, weight, italic);
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(s);
    // Half the advance is taken off the centre: with the centre at device pixel 200 and an advance
    // of 51, the text starts at 175.
    const int left = ToDevice(x, m_impl->scale) - advance / 2;
    const int top = ToDevice(y, m_impl->scale);
    {
        QPainter painter(m_impl->image);
        painter.setFont(font);
        painter.setPen(ToQColor(colour));
        // drawText expects the baseline, so the ascent is added to bring the top of the cell to y.
        painter.drawText(left, top + metrics.ascent(), s);
    }
    // Slanted or wide glyphs can overhang their advance, so the reported area is widened by one
    // cell height on each side.
    m_impl->Changed(QRect(left - cell, top, advance + 2 * cell, metrics.height()));
}

Colour Surface::PixelAt(int x, int y) const {
    return DevicePixelAt(ToDevice(x, m_impl->scale), ToDevice(y, m_impl->scale));
}

// The coordinates must lie inside the image, as QImage::pixel gives an undefined result outside
// it.
Colour Surface::DevicePixelAt(int x, int y) const {
    return ToColour(m_impl->image->pixel(x, y));
}

// The picture is saved in device pixels, so its size grows with the scale. False means the file
// could not be written.
bool Surface::SavePng(const std::string& path) const {
    return m_impl->image->save(QString::fromStdString(path), "PNG");
}
