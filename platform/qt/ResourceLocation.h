// Where the program's pictures and wave sounds lie among its compiled-in resources.
#pragma once

#include <QString>

// The picture drawn with scale x scale device pixels to each of its pixels.
QString PictureResource(int resourceId, int scale = 1);
QString WaveResource(int resourceId);
// The icon picture of this edge length.
QString IconResource(int resourceId, int size);
