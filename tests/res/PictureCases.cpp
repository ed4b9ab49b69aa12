// The pictures' 1x sizes, and loading a picture by id and scale from the compiled-in resources.
#include "PictureCases.h"

#include "ResourceIds.h"
#include "ResourceTable.h"

#include <QString>

std::vector<PictureCase> PictureCases() {
    std::vector<PictureCase> cases = {
        {kToolbarBitmap, 64, 15},  {kBackgroundPicture, 328, 360}, {kWinPicture, 120, 180},
        {kLosePicture, 120, 180},  {kDrawPicture, 120, 180},       {kRoundEmblemPicture, 34, 44},
        {kTitlePicture, 120, 260},
    };
    for (int index = 0; index < kTileCount; ++index) {
        cases.push_back({TilePicture(index), 32, 32});
    }
    return cases;
}

QImage LoadPicture(int id, int scale) {
    const char* path = PicturePath(id, scale);
    return path == nullptr ? QImage() : QImage(QString::fromUtf8(path));
}
