// Where the program's pictures and wave sounds lie among its compiled-in resources.
#pragma once

#include <QString>

QString PictureResource(int resourceId);
QString WaveResource(int resourceId);
