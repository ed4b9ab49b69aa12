// A picture being drawn at a whole multiple of the 1x pixel grid its artwork is described on.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

class Canvas {
public:
    // An opaque canvas of the 1x size times scale.
    Canvas(QSize size, int scale);
    // Takes over pixels already drawn at the scale.
    Canvas(QImage image, int scale);

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }
    int Scale() const { return m_scale; }

    // The device pixels that cover an area of the 1x grid.
    QRect Device(const QRect& area) const;
    // Where the centre of device pixel i lies on the 1x grid, counted so that the 1x pixel j lies
    // at j: at scale 1 every pixel samples the description exactly where it always did.
    double Sample(int device) const;
    // The same place measured from the 1x pixel edges, where the 1x pixel j covers [j, j + 1).
    double Position(int device) const;
    // How many octaves of noise reach, at this scale, as close to the device pixel as the given
    // octaves reach at scale 1: fibres finer than a 1x pixel show at the finer scales.
    int Octaves(int octavesAtScaleOne) const;
    // Gives the painter the coordinates of the 1x grid, so that the shapes it draws in them are
    // drawn at the canvas's resolution.
    void UseGrid(QPainter& painter) const;
    // Paints the border pixels of a 1x rectangle (its edges included) one 1x pixel wide.
    void Frame(const QRect& outline, const QColor& colour);

private:
    QImage m_image;
    int m_scale;
};
