// A picture loaded once from the program's resources by its numeric id, never altered.
#pragma once

#include "Colour.h"

#include <memory>

class Picture {
public:
    Picture();
    ~Picture();
    Picture(Picture&&) noexcept;
    Picture& operator=(Picture&&) noexcept;

    // Loads the bitmap resource with this id; false (and an empty picture) when it is missing.
    // The picture's finer drawings, for surfaces with more device pixels to each scene pixel,
    // are read the first time such a surface shows it.
    bool Load(int resourceId);
    bool IsLoaded() const;
    // The size and the pixels in scene pixels.
    int Width() const;
    int Height() const;
    Colour PixelAt(int x, int y) const;

    struct Impl;
    const Impl& impl() const { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};
