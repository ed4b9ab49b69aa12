// Canvas: a QImage of device pixels and the scale that maps the 1x grid onto them.
#include "Canvas.h"

#include <QPainter>

#include <cmath>
#include <utility>

// Keeps an image scale times the 1x size each way and converts between its device pixels and the
// 1x grid, with m_scale as the shared factor.
Canvas::Canvas(QSize size, int scale)
    : m_image(size * scale, QImage::Format_RGB32), m_scale(scale) {}

Canvas::Canvas(QImage image, int scale) : m_image(std::move(image)), m_scale(scale) {}

QRect Canvas::Device(const QRect& area) const {
    return {area.topLeft() * m_scale, area.size() * m_scale};
}

double Canvas::Sample(int device) const {
    // At scale 2, device pixels 0 and 1 give -0.25 and 0.25, either side of 1x pixel 0.
    return Position(device) - 0.5;
}

double Canvas::Position(int device) const {
    return (device + 0.5) / m_scale;
}

int Canvas::Octaves(int octavesAtScaleOne) const {
    // Rounds up: scale 2 adds one octave, scale 3 adds two.
    return octavesAtScaleOne + static_cast<int>(std::ceil(std::log2(m_scale)));
}

void Canvas::UseGrid(QPainter& painter) const {
    painter.scale(m_scale, m_scale);
}

void Canvas::Frame(const QRect& outline, const QColor& colour) {
    const QRect edge = Device(outline);
    const int w = m_scale;
    QPainter painter(&m_image);
    painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), w), colour);
    // QRect's bottom() is the last row inside, hence the + 1: rows 0 to 63 with w = 2 start this
    // strip at 62.
    painter.fillRect(QRect(edge.left(), edge.bottom() - w + 1, edge.width(), w), colour);
    painter.fillRect(QRect(edge.left(), edge.top(), w, edge.height()), colour);
    painter.fillRect(QRect(edge.right() - w + 1, edge.top(), w, edge.height()), colour);
}
