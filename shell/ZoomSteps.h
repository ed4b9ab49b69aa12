// The zoom's whole steps and the largest of them at which the window fits its screen.
#pragma once

#include "FrameWindow.h"

#include <functional>

inline constexpr int kActualSize = 1;
inline constexpr int kLargestZoom = 3;

constexpr bool IsZoomStep(int zoom) {
    return zoom >= kActualSize && zoom <= kLargestZoom;
}

// The largest step at which the whole window, sizeAt(step) with its frame, fits the room with a
// twentieth of the room to spare each way; the actual size when not even that one does.
int LargestFittingZoom(WindowSize room, const std::function<WindowSize(int zoom)>& sizeAt);
