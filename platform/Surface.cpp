// Drawing on QImages: block copies, rectangles, lines and text placed by cell height.
#include "Surface.h"

#include "qt/CellFont.h"
#include "qt/PictureImpl.h"
#include "qt/SurfaceImpl.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QColor ToQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// Copies are opaque: the source replaces the destination, alpha and all.
void CopyImage(QImage& to, const QImage& from, int srcX, int srcY, int w, int h, int dstX,
               int dstY) {
    QPainter painter(&to);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(dstX, dstY), from, QRect(srcX, srcY, w, h));
}

} // namespace

Surface::Impl::Impl(int width, int height) : own(width, height, QImage::Format_RGB32), image(&own) {
    own.fill(Qt::black);
}

Surface::Impl::Impl(QImage& windowImage, std::function<void(const QRect&)> pushChange)
    : image(&windowImage), changed(std::move(pushChange)) {}

void Surface::Impl::Changed(const QRect& area) const {
    if (changed)
        changed(area.intersected(image->rect()));
}

Surface::Surface(int width, int height) : m_impl(std::make_unique<Impl>(width, height)) {}
Surface::Surface(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
Surface::~Surface() = default;

int Surface::Width() const {
    return m_impl->image->width();
}
int Surface::Height() const {
    return m_impl->image->height();
}

void Surface::Copy(const Surface& from, int srcX, int srcY, int w, int h, int dstX, int dstY) {
    CopyImage(*m_impl->image, *from.m_impl->image, srcX, srcY, w, h, dstX, dstY);
    m_impl->Changed(QRect(dstX, dstY, w, h));
}

void Surface::Copy(const Picture& from, int srcX, int srcY, int w, int h, int dstX, int dstY) {
    if (!from.IsLoaded())
        return;
    CopyImage(*m_impl->image, from.impl().image, srcX, srcY, w, h, dstX, dstY);
    m_impl->Changed(QRect(dstX, dstY, w, h));
}

void Surface::Copy(const Picture& from, int x, int y) {
    Copy(from, 0, 0, from.Width(), from.Height(), x, y);
}

void Surface::Copy(const Surface& from, int x, int y) {
    Copy(from, 0, 0, from.Width(), from.Height(), x, y);
}

void Surface::FillRect(int left, int top, int right, int bottom, Colour fill, Colour outline) {
    if (right <= left || bottom <= top)
        return;
    {
        QPainter painter(m_impl->image);
        painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(fill));
    }
    FrameRect(left, top, right - 1, bottom - 1, outline);
}

void Surface::FrameRect(int left, int top, int right, int bottom, Colour colour) {
    const QColor c = ToQColor(colour);
    {
        QPainter painter(m_impl->image);
        painter.fillRect(QRect(QPoint(left, top), QPoint(right, top)), c);
        painter.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), c);
        painter.fillRect(QRect(QPoint(left, top), QPoint(left, bottom)), c);
        painter.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), c);
    }
    m_impl->Changed(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void Surface::Line(int x0, int y0, int x1, int y1, int width, Colour colour) {
    {
        QPainter painter(m_impl->image);
        painter.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(x0, y0, x1, y1);
    }
    const int margin = width / 2 + 1;
    m_impl->Changed(QRect(QPoint(x0, y0), QPoint(x1, y1))
                        .normalized()
                        .adjusted(-margin, -margin, margin, margin));
}

void Surface::Text(const std::string& text, int cellHeight, int weight, bool italic, Colour colour,
                   int x, int y) {
    const QString s = QString::fromStdString(text);
    const QFont font = FontForCellHeight(cellHeight, weight, italic);
    const QFontMetrics metrics(font);
    const int left = x - metrics.horizontalAdvance(s) / 2;
    {
        QPainter painter(m_impl->image);
        painter.setFont(font);
        painter.setPen(ToQColor(colour));
        painter.drawText(left, y + metrics.ascent(), s);
    }
    m_impl->Changed(QRect(left - cellHeight, y, metrics.horizontalAdvance(s) + 2 * cellHeight,
                          metrics.height()));
}

Colour Surface::PixelAt(int x, int y) const {
    const QRgb rgb = m_impl->image->pixel(x, y);
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

bool Surface::SavePng(const std::string& path) const {
    return m_impl->image->save(QString::fromStdString(path), "PNG");
}
