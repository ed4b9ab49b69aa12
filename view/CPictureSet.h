// The scene's pictures, loaded from the program's resources once and shared by every frame.
#pragma once

#include "Picture.h"
#include "ResourceIds.h"

#include <array>

class CPictureSet {
public:
    // Loads every picture; false when any is missing (the others are still loaded).
    bool Load();

    const Picture& Background() const { return m_background; }
    const Picture& Tile(int index) const;
    const Picture& Win() const { return m_win; }
    const Picture& Lose() const { return m_lose; }
    const Picture& Draw() const { return m_draw; }
    const Picture& Emblem() const { return m_emblem; }

private:
    Picture m_background;
    std::array<Picture, kTileCount> m_tiles;
    Picture m_win;
    Picture m_lose;
    Picture m_draw;
    Picture m_emblem;
};
