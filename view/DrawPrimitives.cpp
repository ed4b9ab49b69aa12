// Opaque picture copies, the navigation frame, rings and bold labels on a scene surface.
#include "DrawPrimitives.h"

#include "CPictureSet.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Surface.h"

namespace {

constexpr int kBoldWeight = 700;
// The frame is drawn on the ring one pixel in from the tile's edge.
constexpr int kFrameInset = 1;
// A ring fills two of the three pixels of the gap between tiles.
constexpr int kRingWidth = 2;

} // namespace

void DrawBackground(Surface& surface, const CPictureSet& pictures) {
    surface.Copy(pictures.Background(), 0, 0, kSceneWidth, kSceneHeight, 0, 0);
}

void DrawTile(Surface& surface, const CPictureSet& pictures, int x, int y, int tileIndex) {
    surface.Copy(pictures.Tile(tileIndex), x, y);
}

void RestoreBackground(Surface& surface, const CPictureSet& pictures, int x, int y) {
    surface.Copy(pictures.Background(), x, y, kTileSize, kTileSize, x, y);
}

void DrawFrame(Surface& surface, int x, int y) {
    const int far = kTileSize - 1 - kFrameInset;
    surface.FrameRect(x + kFrameInset, y + kFrameInset, x + far, y + far, kNavigationOrange);
}

void DrawRing(Surface& surface, int x, int y, Colour colour) {
    for (int out = 1; out <= kRingWidth; ++out)
        surface.FrameRect(x - out, y - out, x + kTileSize - 1 + out, y + kTileSize - 1 + out,
                          colour);
}

void DrawLabel(Surface& surface, int height, Colour colour, bool italic, int x, int y,
               const std::string& text) {
    surface.Text(text, height, kBoldWeight, italic, colour, x, y);
}

void DrawShadowedLabel(Surface& surface, int height, Colour colour, bool italic, int x, int y,
                       int offset, const std::string& text) {
    DrawLabel(surface, height, kShadowGrey, italic, x, y, text);
    DrawLabel(surface, height, colour, italic, x - offset, y - offset, text);
}
