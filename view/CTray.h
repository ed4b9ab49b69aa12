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
    // The centre of the slot of a number that is in the tray.
    ScenePoint SlotCentre(int number) const;
};
