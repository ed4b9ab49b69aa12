// Loads the scene's pictures in start-up order: background, tiles, then the result scrolls and
// emblem.
#include "CPictureSet.h"

#include <cassert>

bool CPictureSet::Load() {
    bool all = m_background.Load(kBackgroundPicture);
    for (int index = 0; index < kTileCount; ++index) {
        all = m_tiles[index].Load(TilePicture(index)) && all;
    }
    all = m_win.Load(kWinPicture) && all;
    all = m_lose.Load(kLosePicture) && all;
    all = m_draw.Load(kDrawPicture) && all;
    return m_emblem.Load(kRoundEmblemPicture) && all;
}

const Picture& CPictureSet::Tile(int index) const {
    assert(index >= 0 && index < kTileCount);
    return m_tiles[index];
}
