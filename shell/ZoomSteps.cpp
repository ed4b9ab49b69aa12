// Tries the steps from the largest down until the window fits with room to spare.
#include "ZoomSteps.h"

namespace {

// The margin keeps the window clear of the screen's edges, and leaves room for a title bar that
// a window manager adds only once the window is shown.
bool FitsWithMargin(int size, int room) {
    return 20 * size <= 19 * room;
}

} // namespace

int LargestFittingZoom(WindowSize room, const std::function<WindowSize(int zoom)>& sizeAt) {
    for (int zoom = kLargestZoom; zoom > kActualSize; --zoom) {
        const WindowSize size = sizeAt(zoom);
        if (FitsWithMargin(size.width, room.width) && FitsWithMargin(size.height, room.height))
            return zoom;
    }
    return kActualSize;
}
