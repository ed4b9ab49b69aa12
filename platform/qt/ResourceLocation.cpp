// Resource paths of pictures and wave sounds, from the program's resource table.
#include "ResourceLocation.h"

#include "ResourceTable.h"

namespace {

QString PathOrEmpty(const char* path) {
    return path ? QString::fromLatin1(path) : QString();
}

} // namespace

QString PictureResource(int resourceId, int scale) {
    return PathOrEmpty(PicturePath(resourceId, scale));
}

QString WaveResource(int resourceId) {
    return PathOrEmpty(WavePath(resourceId));
}

QString IconResource(int resourceId, int size) {
    return PathOrEmpty(IconPath(resourceId, size));
}
