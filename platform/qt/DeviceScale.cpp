// Rounds each scene edge to its device pixel, so that neighbouring areas meet without a gap.
#include "DeviceScale.h"

#include <cmath>

int ToDevice(int scene, double scale) {
    return static_cast<int>(std::lround(scene * scale));
}

QRect DeviceRect(int x, int y, int w, int h, double scale) {
    const QPoint topLeft(ToDevice(x, scale), ToDevice(y, scale));
    const QPoint beyond(ToDevice(x + w, scale), ToDevice(y + h, scale));
    return {topLeft, QSize(beyond.x() - topLeft.x(), beyond.y() - topLeft.y())};
}

QSize DeviceSize(int w, int h, double scale) {
    return DeviceRect(0, 0, w, h, scale).size();
}
