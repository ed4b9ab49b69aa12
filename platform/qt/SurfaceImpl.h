// The Qt side of a Surface: the image of device pixels it draws into, how many of them each
// scene pixel has, and who to tell when that image changed.
#pragma once

#include "Surface.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>

struct Surface::Impl {
    // An off-screen surface owns its image.
    Impl(int width, int height, double scale);
    // The window's surface draws into the window's retained image and pushes each change out.
    Impl(QImage& windowImage, QSize sceneSize, double scale,
         std::function<void(const QRect&)> pushChange);

    QImage own;
    QImage* image;
    QSize size;
    double scale;
    std::function<void(const QRect&)> changed;

    // Tells of a change to this area of device pixels.
    void Changed(const QRect& area) const;
};
