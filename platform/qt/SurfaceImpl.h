// The Qt side of a Surface: the image it draws into and who to tell when that image changed.
#pragma once

#include "Surface.h"

#include <QImage>
#include <QRect>

#include <functional>

struct Surface::Impl {
    // An off-screen surface owns its image.
    Impl(int width, int height);
    // The window's surface draws into the window's retained image and pushes each change out.
    Impl(QImage& windowImage, std::function<void(const QRect&)> pushChange);

    QImage own;
    QImage* image;
    std::function<void(const QRect&)> changed;

    void Changed(const QRect& area) const;
};
