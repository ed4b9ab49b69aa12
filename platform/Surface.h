// A drawing surface: an off-screen picture, or the window's client area, in scene pixels.
#pragma once

#include "Colour.h"

#include <memory>
#include <string>

class Picture;

class Surface {
public:
    // An off-screen surface of the given size, opaque black.
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const;
    int Height() const;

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
    // on a transparent background.
    void Text(const std::string& text, int cellHeight, int weight, bool italic, Colour colour,
              int x, int y);

    Colour PixelAt(int x, int y) const;
    // Writes the surface as a PNG file (screenshots for review and tests).
    bool SavePng(const std::string& path) const;

    struct Impl;
    Impl& impl() { return *m_impl; }
    const Impl& impl() const { return *m_impl; }

protected:
    explicit Surface(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> m_impl;
};
