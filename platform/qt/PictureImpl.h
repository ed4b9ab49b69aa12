// The Qt side of a Picture, shared by the files of the platform layer.
#pragma once

#include "Picture.h"

#include <QImage>

#include <map>

struct Picture::Impl {
    // The picture drawn for this many device pixels to each scene pixel: the set drawn at that
    // scale; at a scale between the sets, the next larger set scaled down smoothly (beyond the
    // largest set, that set enlarged smoothly).
    const QImage& AtScale(double scale) const;

    int id = 0;
    // The picture at one device pixel to each scene pixel.
    QImage image;
    // The finer sets by their scale, read on first use; an empty image when a set lacks it.
    mutable std::map<int, QImage> sets;
    // The last picture made for a scale between the sets, and that scale.
    mutable QImage rendition;
    mutable double renditionScale = 0;

private:
    const QImage* Set(int scale) const;
    const QImage& SmallestSetFor(double scale) const;
};

// Reads a picture as the program draws it: opaque, 32 bits a pixel; a null image when missing.
QImage ReadPicture(int resourceId, int scale);
