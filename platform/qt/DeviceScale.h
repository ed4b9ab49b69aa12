// Scene pixels to device pixels: a surface with a scale of s holds s x s device pixels to each
// scene pixel, and every edge lands on the device pixel nearest to it.
#pragma once

#include <QRect>
#include <QSize>

// The device pixel on which the scene's pixel edge at this coordinate lands.
int ToDevice(int scene, double scale);
// The device pixels that cover the scene's rectangle of w x h pixels whose top-left is (x, y).
QRect DeviceRect(int x, int y, int w, int h, double scale);
QSize DeviceSize(int w, int h, double scale);
