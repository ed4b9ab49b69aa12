// The drawing primitives on an off-screen surface: frames, fills, copies and placed text, at one
// device pixel to each scene pixel and at finer scales.
#include "Surface.h"
#include "CaseName.h"
#include "Picture.h"
#include "ResourceIds.h"
#include "ResourceTable.h"
#include "qt/CellFont.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A new surface is all opaque black, so kBlack also stands for pixels that no drawing has touched.
constexpr Colour kOrange{255, 95, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGreen{31, 95, 31};

// The smallest rectangle holding every pixel that differs from the ground colour.
struct Ink {
    // The bounds start inverted, so the first differing pixel sets all four through min and max.
    // If no pixel differs they stay at 1 << 30 and -1.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool otherColour = false;
};

// Reads one value per scene pixel through PixelAt, so it sees every pixel only on a surface of
// scale 1.
Ink InkOf(const Surface& s, Colour ground, Colour ink) {
    Ink found;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const Colour c = s.PixelAt(x, y);
            if (c == ground)
                continue;
            // Sticks once any pixel is neither ground nor ink; a single blended edge pixel is
            // enough to set it.
            found.otherColour |= !(c == ink);
            found.left = std::min(found.left, x);
            found.right = std::max(found.right, x);
            found.top = std::min(found.top, y);
            found.bottom = std::max(found.bottom, y);
        }
    return found;
}

} // namespace

TEST(Surface, StartsOpaqueBlackAtItsSize) {
    const Surface s(328, 346);
    EXPECT_EQ(s.Width(), 328);
    EXPECT_EQ(s.Height(), 346);
    EXPECT_EQ(s.PixelAt(0, 0), kBlack);
    EXPECT_EQ(s.PixelAt(327, 345), kBlack);
}

TEST(Surface, FrameIsOnePixelWideAndLeavesInsideAndOutsideUntouched) {
    Surface s(40, 40);
    // The frame's right and bottom are inclusive: columns 5 to 30 and rows 6 to 31 belong to it.
    // FillRect leaves both of those edges out.
    s.FrameRect(5, 6, 30, 31, kOrange);
    const Ink ink = InkOf(s, kBlack, kOrange);
    EXPECT_FALSE(ink.otherColour);
    EXPECT_EQ(ink.left, 5);
    EXPECT_EQ(ink.top, 6);
    EXPECT_EQ(ink.right, 30);
    EXPECT_EQ(ink.bottom, 31);
    EXPECT_EQ(s.PixelAt(5, 20), kOrange);
    EXPECT_EQ(s.PixelAt(30, 20), kOrange);
    EXPECT_EQ(s.PixelAt(6, 20), kBlack);
    // The inner corner: one column left of the right edge at 30 and one row below the top edge at
    // 6.
    EXPECT_EQ(s.PixelAt(29, 7), kBlack);
}

TEST(Surface, FilledRectangleCoversLeftAndTopButNotRightAndBottomEdge) {
    Surface s(20, 20);
    // The first colour fills the inside, the second the one-pixel border. With 12 and 13 excluded,
    // the rectangle is 10 by 10 and its last border pixel is (11, 12).
    s.FillRect(2, 3, 12, 13, kGreen, kWhite);
    EXPECT_EQ(s.PixelAt(2, 3), kWhite);
    EXPECT_EQ(s.PixelAt(11, 12), kWhite);
    EXPECT_EQ(s.PixelAt(5, 5), kGreen);
    EXPECT_EQ(s.PixelAt(12, 5), kBlack);
    EXPECT_EQ(s.PixelAt(5, 13), kBlack);
}

TEST(Surface, BlockCopiesAreOpaqueAndClippedToTheTarget) {
    Surface from(10, 10);
    from.FillRect(0, 0, 10, 10, kBlack, kBlack);
    Surface to(20, 20);
    to.FillRect(0, 0, 20, 20, kWhite, kWhite);
    // Takes the 4 by 4 block at (2, 2) of the source to (15, 18). It would reach row 21, but the
    // target ends at row 19, so only its first two rows land.
    to.Copy(from, 2, 2, 4, 4, 15, 18);
    EXPECT_EQ(to.PixelAt(15, 18), kBlack);
    EXPECT_EQ(to.PixelAt(18, 19), kBlack);
    EXPECT_EQ(to.PixelAt(14, 18), kWhite);
    EXPECT_EQ(to.PixelAt(15, 17), kWhite);
}

TEST(Surface, WideLineIsDrawnInItsColour) {
    Surface s(30, 30);
    // A pen 3 wide around y = 15 covers rows 14 to 16.
    s.Line(5, 15, 25, 15, 3, kWhite);
    EXPECT_EQ(s.PixelAt(15, 14), kWhite);
    EXPECT_EQ(s.PixelAt(15, 15), kWhite);
    EXPECT_EQ(s.PixelAt(15, 16), kWhite);
    EXPECT_EQ(s.PixelAt(15, 18), kBlack);
}

struct TextCase {
    int cellHeight;
    bool italic;
};

// gtest finds this by argument-dependent lookup and prints the case with it in failure messages,
// so it must stay in the namespace of TextCase.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << "cell height " << c.cellHeight << (c.italic ? ", italic" : ", upright");
}

class SurfaceText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SurfaceText, IsCentredOnXWithTheCellTopAtYInItsColourOnTheUntouchedGround) {
    const auto [cell, italic] = GetParam();
    Surface s(200, 60);
    s.FillRect(0, 0, 200, 60, kGreen, kGreen);
    // The x of 100 is the middle of the text, while the y of 10 is the top of its cell.
    s.Text("Finish! x2", cell, 700, italic, kWhite, 100, 10);
    // Any smoothing of the glyph edges would mix white with green and set otherColour.
    const Ink ink = InkOf(s, kGreen, kWhite);
    EXPECT_FALSE(ink.otherColour) << "glyphs are drawn in the text colour alone";
    EXPECT_GE(ink.top, 10);
    // The cell's last row is inclusive: a cell of 12 at y = 10 ends at row 21.
    EXPECT_LE(ink.bottom, 10 + cell - 1);
    const int middle = (ink.left + ink.right) / 2;
    // The tolerance grows with the cell, from 4 pixels at a height of 12 to 5 at 21. This check
    // also catches a blank surface, whose untouched bounds pass the two before it but put the
    // middle at 536870911.
    EXPECT_NEAR(middle, 100, 2 + cell / 6);
}

INSTANTIATE_TEST_SUITE_P(CellHeights, SurfaceText,
                         ::testing::Values(TextCase{12, false}, TextCase{16, false},
                                           TextCase{18, false}, TextCase{21, false},
                                           TextCase{20, true}));

TEST(CellFont, IsTheLargestWhoseAscentPlusDescentFitsTheCell) {
    for (int cell : {8, 12, 13, 16, 18, 20, 21, 30}) {
        QFont font = FontForCellHeight(cell, 700, false);
        EXPECT_LE(QFontMetrics(font).ascent() + QFontMetrics(font).descent(), cell);
        // One pixel more must overflow the cell, which proves the font is the largest that fits
        // and not merely a small one. The step needs a font sized in pixels, as Qt reports a
        // pixelSize of -1 for one sized in points.
        font.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(font).ascent() + QFontMetrics(font).descent(), cell);
    }
}

TEST(Surface, TextUsesTheDejaVuSansFace) {
    // QFont::family() would only repeat the requested name. QFontInfo reports the face that was
    // matched, so a substitute on a machine without this font fails here.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family(),
              QStringLiteral("DejaVu Sans"));
}

TEST(Picture, MissingResourceLeavesAnEmptyPictureThatCopiesNothing) {
    Picture picture;
    EXPECT_FALSE(picture.Load(99999));
    EXPECT_FALSE(picture.IsLoaded());
    Surface s(10, 10);
    // Copying a picture that failed to load is allowed and leaves the ground as it was.
    s.Copy(picture, 0, 0);
    EXPECT_EQ(s.PixelAt(0, 0), kBlack);
}

TEST(Picture, LoadsTheBackgroundAndCopiesItPixelForPixel) {
    Picture background;
    // An assertion, because the surface below takes its size from the loaded picture.
    ASSERT_TRUE(background.Load(130));
    Surface s(background.Width(), background.Height());
    s.Copy(background, 0, 0);
    // The first element spells out std::pair so that the list's type can be deduced; the braced
    // ones after it follow that type. The last point lies in the rightmost column.
    for (const auto& [x, y] : {std::pair{0, 0}, {100, 100}, {background.Width() - 1, 7}})
        EXPECT_EQ(s.PixelAt(x, y), background.PixelAt(x, y));
}

TEST(Surface, SavesItselfAsAPng) {
    Surface s(4, 4);
    const std::string path = testing::TempDir() + "/surface.png";
    EXPECT_TRUE(s.SavePng(path));
}

// Surfaces with more device pixels to each scene pixel: sizes, fills, frames, lines and text in
// scene pixels, drawn at the surface's own resolution.

struct ScaleCase {
    // Device pixels to each scene pixel along one axis; it need not be whole.
    double scale;
    const char* name;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class SurfaceScale : public ::testing::TestWithParam<ScaleCase> {};

// gtest wants only letters, digits and underscores in a test name, so CaseName must turn names
// such as "scale 1.5" into that form.
INSTANTIATE_TEST_SUITE_P(Scales, SurfaceScale,
                         ::testing::Values(ScaleCase{1, "scale 1"}, ScaleCase{2, "scale 2"},
                                           ScaleCase{3, "scale 3"}, ScaleCase{1.5, "scale 1.5"},
                                           ScaleCase{2.25, "scale 2.25"}),
                         CaseName<ScaleCase>);

// The device position of a scene edge, rounded to the nearest with halves away from zero:
// Device(3, 1.5) is 5, from 4.5. The surface has to round its edges the same way for the tests
// below to hold.
int Device(int scene, double scale) {
    return static_cast<int>(std::lround(scene * scale));
}

TEST_P(SurfaceScale, KeepsItsSceneSizeAndHoldsScaleTimesTheDevicePixels) {
    const double scale = GetParam().scale;
    const Surface s(328, 346, scale);
    EXPECT_EQ(s.Width(), 328);
    EXPECT_EQ(s.Height(), 346);
    // Exact comparison of doubles works here because each scale in the list has an exact binary
    // form.
    EXPECT_EQ(s.Scale(), scale);
    EXPECT_EQ(s.DeviceWidth(), Device(328, scale));
    // At scale 2.25 the height is 778.5, which rounds up to 779.
    EXPECT_EQ(s.DeviceHeight(), Device(346, scale));
}

TEST_P(SurfaceScale, FramesAndFillsCoverExactlyTheDevicePixelsOfTheirScenePixels) {
    const double scale = GetParam().scale;
    Surface s(40, 40, scale);
    s.FillRect(2, 3, 12, 13, kGreen, kWhite);
    // FrameRect includes its right and bottom, so this frame ends at the edges 31 and 32 in the
    // expectation below.
    s.FrameRect(20, 21, 30, 31, kOrange);
    for (int y = 0; y < s.DeviceHeight(); ++y) {
        for (int x = 0; x < s.DeviceWidth(); ++x) {
            // Rounds the edges, not the widths, so neighbours neither overlap nor leave a gap. At
            // scale 1.5 scene pixel 2 covers device pixels 3 and 4, while scene pixel 3 covers
            // only 5.
            const auto inside = [&](int left, int top, int right, int bottom) {
                return x >= Device(left, scale) && x < Device(right, scale) &&
                       y >= Device(top, scale) && y < Device(bottom, scale);
            };
            Colour expected = kBlack;
            // The inside is tested before the whole rectangle that contains it; in the other order
            // every pixel of the fill would be expected white.
            if (inside(3, 4, 11, 12))
                expected = kGreen;
            else if (inside(2, 3, 12, 13))
                expected = kWhite;
            else if (inside(20, 21, 31, 32) && !inside(21, 22, 30, 31))
                expected = kOrange;
            // Asserting stops at the first wrong pixel instead of reporting thousands.
            ASSERT_EQ(s.DevicePixelAt(x, y), expected) << "device pixel " << x << ", " << y;
        }
    }
}

TEST_P(SurfaceScale, ReadsEachScenePixelAtItsTopLeftDevicePixel) {
    const double scale = GetParam().scale;
    Surface s(20, 20, scale);
    // Fills a single scene pixel. At scale 2.25 its left edge is 15.75, rounded to 16, so a read
    // that cut the fraction off would look at column 15 and find black.
    s.FillRect(7, 9, 8, 10, kWhite, kWhite);
    EXPECT_EQ(s.PixelAt(7, 9), kWhite);
    EXPECT_EQ(s.PixelAt(8, 9), kBlack);
    EXPECT_EQ(s.PixelAt(7, 10), kBlack);
}

// Scaling the pen's path as a whole draws at scale s what a pen s times as wide draws at s times
// the coordinates on a surface of scale 1.
TEST(SurfaceScale, ALineIsTheLineOfADeviceScaledPen) {
    // At scale 3 both surfaces have 90 by 90 device pixels, the pen of 6 becomes 18 and y = 15
    // becomes 45. Comparing the whole grid covers the line's ends as well as its body.
    Surface fine(30, 30, 3);
    fine.Line(5, 15, 25, 15, 6, kWhite);
    Surface plain(90, 90);
    plain.Line(15, 45, 75, 45, 18, kWhite);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x)
            ASSERT_EQ(fine.DevicePixelAt(x, y), plain.DevicePixelAt(x, y)) << x << ", " << y;
}

// The font rule runs on the cell in device pixels: at scale 2 the text is the text of a cell
// twice as high, placed at the doubled point.
TEST(SurfaceScale, TextIsSetInTheFontForTheCellHeightInDevicePixels) {
    for (bool italic : {false, true}) {
        Surface fine(200, 60, 2);
        fine.Text("Finish! x2", 16, 700, italic, kWhite, 100, 10);
        Surface plain(400, 120);
        plain.Text("Finish! x2", 32, 700, italic, kWhite, 200, 20);
        // Counts text pixels, because two blank surfaces would also compare equal.
        int ink = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 400; ++x) {
                ASSERT_EQ(fine.DevicePixelAt(x, y), plain.DevicePixelAt(x, y)) << x << ", " << y;
                ink += plain.DevicePixelAt(x, y) == kWhite;
            }
        }
        EXPECT_GT(ink, 300) << "the text was drawn";
    }
}

TEST(SurfaceScale, ACopyBetweenScalesLandsOnTheSameScenePixels) {
    Surface plain(20, 20);
    plain.FillRect(0, 0, 10, 20, kWhite, kWhite);
    Surface fine(20, 20, 2);
    fine.Copy(plain, 0, 0, 20, 20, 0, 0);
    // White fills scene columns 0 to 9, so device columns 0 to 19. Column 17 and row 30 lie beyond
    // what a copy without scaling would reach: white up to column 9 and rows up to 19.
    EXPECT_EQ(fine.DevicePixelAt(5, 30), kWhite);
    EXPECT_EQ(fine.DevicePixelAt(17, 30), kWhite);
    EXPECT_EQ(fine.DevicePixelAt(22, 30), kBlack);
    EXPECT_EQ(fine.DevicePixelAt(39, 39), kBlack);
}

// The pictures at each scale: the set drawn for it, else the next larger set scaled down.

QImage SetImage(int id, int scale) {
    // Format_RGB32 carries no alpha, so the scaled expectations are computed from opaque pixels.
    return QImage(QString::fromLatin1(PicturePath(id, scale)))
        .convertToFormat(QImage::Format_RGB32);
}

// Here x and y are device pixels. A failed assertion leaves only this helper, and the calling test
// goes on.
void ExpectShows(const Surface& s, const QImage& expected, int x, int y) {
    for (int dy = 0; dy < expected.height(); ++dy)
        for (int dx = 0; dx < expected.width(); ++dx) {
            const QRgb want = expected.pixel(dx, dy);
            ASSERT_EQ(s.DevicePixelAt(x + dx, y + dy),
                      (Colour{qRed(want), qGreen(want), qBlue(want)}))
                << "picture pixel " << dx << ", " << dy;
        }
}

class PictureScale : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryScale, PictureScale, ::testing::ValuesIn(kPictureScales),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

TEST_P(PictureScale, ASurfaceOfTheScaleOfASetShowsThatSetPixelForPixel) {
    const int scale = GetParam();
    Picture tile;
    ASSERT_TRUE(tile.Load(140));
    EXPECT_EQ(tile.Width(), 32) << "a picture's size is in scene pixels";
    // Load was given no scale, so the set is chosen when the picture is copied, by the scale of
    // the target.
    Surface s(60, 60, scale);
    s.Copy(tile, 10, 12);
    ExpectShows(s, SetImage(140, scale), 10 * scale, 12 * scale);
    EXPECT_EQ(s.DevicePixelAt(10 * scale - 1, 12 * scale), kBlack);
    // The first column right of the picture: 10 + 32 = 42 scene pixels, or 126 at scale 3.
    EXPECT_EQ(s.DevicePixelAt(42 * scale, 12 * scale), kBlack);
}

TEST(PictureScale, AScaleBetweenTheSetsShowsTheNextLargerSetScaledDownSmoothly) {
    Picture tile;
    ASSERT_TRUE(tile.Load(140));
    // Each pair is a surface scale and the set expected for it. At 1.5 the tile is 48 device
    // pixels wide, reduced from the 64 of set 2; at 2.5 it is 80, from the 96 of set 3.
    for (const auto& [scale, set] : {std::pair{1.5, 2}, {2.5, 3}, {1.25, 2}}) {
        Surface s(40, 40, scale);
        s.Copy(tile, 0, 0);
        const QSize size(Device(32, scale), Device(32, scale));
        ExpectShows(
            s, SetImage(140, set).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 0,
            0);
    }
}

TEST(PictureScale, BeyondTheLargestSetThatSetIsEnlargedSmoothly) {
    Picture tile;
    ASSERT_TRUE(tile.Load(140));
    // At scale 4 the tile needs 4 * 32 = 128 device pixels, enlarged from the 96 of set 3.
    Surface s(40, 40, 4);
    s.Copy(tile, 0, 0);
    ExpectShows(s,
                SetImage(140, 3).scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                0, 0);
}

// A part of a picture, as the background's block under a tile, comes from the same set.
TEST(PictureScale, APartOfAPictureIsThatPartOfTheSet) {
    Picture background;
    ASSERT_TRUE(background.Load(130));
    Surface s(328, 346, 2);
    s.Copy(background, 117, 76, 32, 32, 117, 76);
    // All source numbers are doubled for set 2: 117 to 234, 76 to 152 and 32 to 64.
    ExpectShows(s, SetImage(130, 2).copy(234, 152, 64, 64), 234, 152);
    EXPECT_EQ(s.DevicePixelAt(233, 152), kBlack);
}
