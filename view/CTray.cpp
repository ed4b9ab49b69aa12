// Walks g_tray up to its end mark, two slots per row, to draw and hit-test its numbers.
#include "CTray.h"

#include "DrawPrimitives.h"
#include "Tray.h"

#include <algorithm>
#include <cassert>

namespace {

// A slot does not pick on its leftmost pixel column nor on its top pixel row.
bool SlotPicks(ScenePoint slot, int x, int y) {
    return slot.x < x && x < slot.x + kTileSize && slot.y < y && y < slot.y + kTileSize;
}

// The position of the number among the tray's numbers; -1 when the tray does not hold it.
int TrayPositionOf(int number) {
    const std::span<const int> numbers = TrayNumbers();
    const auto found = std::ranges::find(numbers, number);
    return found == numbers.end() ? -1 : static_cast<int>(found - numbers.begin());
}

} // namespace

void CTray::DrawTray(Surface& surface, const CPictureSet& pictures) const {
    const std::span<const int> numbers = TrayNumbers();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const ScenePoint slot = TraySlotOrigin(static_cast<int>(k));
        DrawTile(surface, pictures, slot.x, slot.y, numbers[k]);
    }
}

int CTray::TrayHitTest(int x, int y) const {
    const std::span<const int> numbers = TrayNumbers();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (SlotPicks(TraySlotOrigin(static_cast<int>(k)), x, y)) {
            return numbers[k];
        }
    }
    return 0;
}

ScenePoint CTray::SlotCentre(int number) const {
    const ScenePoint slot = SlotOrigin(number);
    return {slot.x + kTileSize / 2, slot.y + kTileSize / 2};
}

ScenePoint CTray::SlotOrigin(int number) const {
    const int k = TrayPositionOf(number);
    assert(k >= 0);
    return TraySlotOrigin(k);
}

bool CTray::PickNumber(int x, int y) const {
    g_heldNumber = TrayHitTest(x, y);
    return g_heldNumber != 0;
}

void CTray::EraseHeldSlot(Surface& surface, const CPictureSet& pictures) const {
    EraseSlot(surface, pictures, g_heldNumber);
}

void CTray::EraseSlot(Surface& surface, const CPictureSet& pictures, int number) const {
    const int k = TrayPositionOf(number);
    if (k >= 0) {
        const ScenePoint slot = TraySlotOrigin(k);
        RestoreBackground(surface, pictures, slot.x, slot.y);
    }
}

void CTray::DrawHeldTile(Surface& surface, const CPictureSet& pictures, int x, int y) const {
    DrawTile(surface, pictures, x - kTileSize / 2, y - kTileSize / 2, g_heldNumber);
}
