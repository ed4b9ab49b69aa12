// Tries the steps from the largest down until the window leaves half the screen free.
#include "ZoomSteps.h"

int FirstStartZoom(int availableHeight, const std::function<int(int zoom)>& heightAt) {
    for (int zoom = kLargestZoom; zoom > kActualSize; --zoom) {
        if (2 * heightAt(zoom) < availableHeight)
            return zoom;
    }
    return kActualSize;
}
