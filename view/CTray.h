// The tray's numbers on the panel left of the board: drawing them and finding one under the
// pointer.
#pragma once

#include "SceneGeometry.h"

class CPictureSet;
class Surface;

class CTray {
public:
    void DrawTray(Surface& surface, const CPictureSet& pictures) const;
    // The number whose slot holds the pixel, or 0.
    int TrayHitTest(int x, int y) const;
    // The centre and the top-left pixel of the slot of a number that is in the tray.
    ScenePoint SlotCentre(int number) const;
    ScenePoint SlotOrigin(int number) const;

    // Holds the number under the pixel in g_heldNumber; false (and nothing held) when none.
    bool PickNumber(int x, int y) const;
    // Shows the bare panel where the held number's slot is.
    void EraseHeldSlot(Surface& surface, const CPictureSet& pictures) const;
    // The same for any number; nothing when the tray does not hold it.
    void EraseSlot(Surface& surface, const CPictureSet& pictures, int number) const;
    // The held number's tile centred on (x, y).
    void DrawHeldTile(Surface& surface, const CPictureSet& pictures, int x, int y) const;
};
