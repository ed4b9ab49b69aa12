// Where the program's pictures and wave sounds lie among its compiled-in resources.
#pragma once

#include <QString>

QString PictureResource(int resourceId);
QString WaveResource(int resourceId);
// The icon picture of this edge length.
QString IconResource(int resourceId, int size);
