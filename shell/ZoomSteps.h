// The zoom's whole steps and the step the program starts at before a person has chosen one.
#pragma once

#include <functional>

inline constexpr int kActualSize = 1;
inline constexpr int kLargestZoom = 3;

constexpr bool IsZoomStep(int zoom) {
    return zoom >= kActualSize && zoom <= kLargestZoom;
}

// The largest step at which the window, heightAt(step) pixels high, stays under half the
// screen's available height; the actual size when not even that one does.
int FirstStartZoom(int availableHeight, const std::function<int(int zoom)>& heightAt);
