// The Qt side of a Picture, shared by the files of the platform layer.
#pragma once

#include "Picture.h"

#include <QImage>

struct Picture::Impl {
    QImage image;
};
