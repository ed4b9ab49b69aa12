// A drawing surface: an off-screen picture, or the window's client area. Every position and size
// is in scene pixels; the surface holds as many device pixels to each as its scale says, and
// draws pictures, text, frames and lines at that resolution.
#pragma once

#include "Colour.h"

#include <memory>
#include <string>

class Picture;

class Surface {
public:
    // An off-screen surface of width x height scene pixels, opaque black, with scale x scale
    // device pixels to each (a surface compatible with another takes that one's Scale()).
    Surface(int width, int height, double scale = 1);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const;
    int Height() const;
    // Device pixels to each scene pixel, across and down.
    double Scale() const;
    int DeviceWidth() const;
    int DeviceHeight() const;

    // Opaque block copies of a w x h rectangle whose top-left is (srcX, srcY) to (dstX, dstY).
    void Copy(const Surface& from, int srcX, int srcY, int w, int h, int dstX, int dstY);
    void Copy(const Picture& from, int srcX, int srcY, int w, int h, int dstX, int dstY);
    // The whole of a picture or surface, its top-left at (x, y), clipped to this surface.
    void Copy(const Picture& from, int x, int y);
    void Copy(const Surface& from, int x, int y);

    // Fills [left, right) x [top, bottom) with fill and outlines it one pixel wide in outline.
    void FillRect(int left, int top, int right, int bottom, Colour fill, Colour outline);
    // Outlines, one pixel wide, the rectangle from (left, top) to (right, bottom) inclusive.
    void FrameRect(int left, int top, int right, int bottom, Colour colour);
    // A straight line with a solid pen of the given width.
    void Line(int x0, int y0, int x1, int y1, int width, Colour colour);
    // UTF-8 text in a font of the given character-cell height (ascent + descent), weight
    // (400 normal, 700 bold) and slant, horizontally centred on x with the cell's top at y,
    // on a transparent background. The font is chosen for the cell's height in device pixels.
    void Text(const std::string& text, int cellHeight, int weight, bool italic, Colour colour,
              int x, int y);

    // The device pixel at the top-left corner of the scene pixel (x, y).
    Colour PixelAt(int x, int y) const;
    Colour DevicePixelAt(int x, int y) const;
    // Writes the surface's device pixels as a PNG file (screenshots for review and tests).
    bool SavePng(const std::string& path) const;

    struct Impl;
    Impl& impl() { return *m_impl; }
    const Impl& impl() const { return *m_impl; }

protected:
    explicit Surface(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> m_impl;
};
