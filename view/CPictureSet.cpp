// Loads the scene's pictures in start-up order: background, tiles, then the result scrolls and
// emblem.
#include "CPictureSet.h"

#include <cassert>

namespace {

constexpr int kBackgroundId = 130;
constexpr int kFirstTileId = 132;
constexpr int kWinId = 158;
constexpr int kLoseId = 160;
constexpr int kDrawId = 131;
constexpr int kEmblemId = 159;

} // namespace

bool CPictureSet::Load() {
    bool all = m_background.Load(kBackgroundId);
    for (int index = 0; index < kTileCount; ++index) {
        all = m_tiles[index].Load(kFirstTileId + index) && all;
    }
    all = m_win.Load(kWinId) && all;
    all = m_lose.Load(kLoseId) && all;
    all = m_draw.Load(kDrawId) && all;
    return m_emblem.Load(kEmblemId) && all;
}

const Picture& CPictureSet::Tile(int index) const {
    assert(index >= 0 && index < kTileCount);
    return m_tiles[index];
}
