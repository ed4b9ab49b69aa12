// The size each picture has at scale 1, by id: what the scene copies pixel for pixel.
#pragma once

#include <QImage>

#include <vector>

struct PictureCase {
    int id;
    int width;
    int height;
};

std::vector<PictureCase> PictureCases();

// The picture with this id at this scale, loaded through the resource table; null when missing.
QImage LoadPicture(int id, int scale = 1);
