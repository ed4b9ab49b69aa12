// The drawing primitives every frame of the scene is built from.
#pragma once

#include "Colour.h"

#include <string>

class CPictureSet;
class Surface;

void DrawBackground(Surface& surface, const CPictureSet& pictures);
void DrawTile(Surface& surface, const CPictureSet& pictures, int x, int y, int tileIndex);
// Erases a tile by copying back the background's block under it.
void RestoreBackground(Surface& surface, const CPictureSet& pictures, int x, int y);
// Marks the tile area whose top-left is (x, y) with a frame one pixel inside its edge.
void DrawFrame(Surface& surface, int x, int y);
// Rings the tile area whose top-left is (x, y) just outside its edge, in the gap around it.
void DrawRing(Surface& surface, int x, int y, Colour colour);
// Bold text centred on x with the top of its character cell at y.
void DrawLabel(Surface& surface, int height, Colour colour, bool italic, int x, int y,
               const std::string& text);
// The text in shadow grey at (x, y) and in colour at (x - offset, y - offset) above it.
void DrawShadowedLabel(Surface& surface, int height, Colour colour, bool italic, int x, int y,
                       int offset, const std::string& text);
