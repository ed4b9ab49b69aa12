// Walks g_tray up to its end mark, two slots per row, to draw and hit-test its numbers.
#include "CTray.h"

#include "DrawPrimitives.h"
#include "Tray.h"

#include <cassert>

namespace {

// A slot does not pick on its leftmost pixel column nor on its top pixel row.
bool SlotPicks(ScenePoint slot, int x, int y) {
    return slot.x < x && x < slot.x + kTileSize && slot.y < y && y < slot.y + kTileSize;
}

// The numbers before the end mark; an empty tray (before the first deal) has none.
int TrayNumberCount() {
    const int count = TrayCount();
    return count > 0 ? count - 1 : 0;
}

int TrayPositionOf(int number) {
    for (int k = 0; k < TrayNumberCount(); ++k) {
        if (g_tray[k] == number) {
            return k;
        }
    }
    return -1;
}

} // namespace

void CTray::DrawTray(Surface& surface, const CPictureSet& pictures) const {
    for (int k = 0; k < TrayNumberCount(); ++k) {
        const ScenePoint slot = TraySlotOrigin(k);
        DrawTile(surface, pictures, slot.x, slot.y, g_tray[k]);
    }
}

int CTray::TrayHitTest(int x, int y) const {
    for (int k = 0; k < TrayNumberCount(); ++k) {
        if (SlotPicks(TraySlotOrigin(k), x, y)) {
            return g_tray[k];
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
