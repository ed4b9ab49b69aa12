// Resource paths of pictures and wave sounds, by numeric resource id.
#include "ResourceLocation.h"

QString PictureResource(int resourceId) {
    return QStringLiteral(":/bitmap/%1.png").arg(resourceId);
}

QString WaveResource(int resourceId) {
    return QStringLiteral(":/wave/%1.wav").arg(resourceId);
}
