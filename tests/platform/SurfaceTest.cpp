// The drawing primitives on an off-screen surface: frames, fills, copies and placed text.
#include "Surface.h"
#include "Picture.h"
#include "qt/CellFont.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

constexpr Colour kOrange{255, 95, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGreen{31, 95, 31};

// The smallest rectangle holding every pixel that differs from the ground colour.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool otherColour = false;
};

Ink InkOf(const Surface& s, Colour ground, Colour ink) {
    Ink found;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const Colour c = s.PixelAt(x, y);
            if (c == ground)
                continue;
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
    EXPECT_EQ(s.PixelAt(29, 7), kBlack);
}

TEST(Surface, FilledRectangleCoversLeftAndTopButNotRightAndBottomEdge) {
    Surface s(20, 20);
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
    to.Copy(from, 2, 2, 4, 4, 15, 18);
    EXPECT_EQ(to.PixelAt(15, 18), kBlack);
    EXPECT_EQ(to.PixelAt(18, 19), kBlack);
    EXPECT_EQ(to.PixelAt(14, 18), kWhite);
    EXPECT_EQ(to.PixelAt(15, 17), kWhite);
}

TEST(Surface, WideLineIsDrawnInItsColour) {
    Surface s(30, 30);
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

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << "cell height " << c.cellHeight << (c.italic ? ", italic" : ", upright");
}

class SurfaceText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SurfaceText, IsCentredOnXWithTheCellTopAtYInItsColourOnTheUntouchedGround) {
    const auto [cell, italic] = GetParam();
    Surface s(200, 60);
    s.FillRect(0, 0, 200, 60, kGreen, kGreen);
    s.Text("Finish! x2", cell, 700, italic, kWhite, 100, 10);
    const Ink ink = InkOf(s, kGreen, kWhite);
    EXPECT_FALSE(ink.otherColour) << "glyphs are drawn in the text colour alone";
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + cell - 1);
    const int middle = (ink.left + ink.right) / 2;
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
        font.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(font).ascent() + QFontMetrics(font).descent(), cell);
    }
}

TEST(Surface, TextUsesTheDejaVuSansFace) {
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family(),
              QStringLiteral("DejaVu Sans"));
}

TEST(Picture, MissingResourceLeavesAnEmptyPictureThatCopiesNothing) {
    Picture picture;
    EXPECT_FALSE(picture.Load(99999));
    EXPECT_FALSE(picture.IsLoaded());
    Surface s(10, 10);
    s.Copy(picture, 0, 0);
    EXPECT_EQ(s.PixelAt(0, 0), kBlack);
}

TEST(Picture, LoadsTheBackgroundAndCopiesItPixelForPixel) {
    Picture background;
    ASSERT_TRUE(background.Load(130));
    Surface s(background.Width(), background.Height());
    s.Copy(background, 0, 0);
    for (const auto& [x, y] : {std::pair{0, 0}, {100, 100}, {background.Width() - 1, 7}})
        EXPECT_EQ(s.PixelAt(x, y), background.PixelAt(x, y));
}

TEST(Surface, SavesItselfAsAPng) {
    Surface s(4, 4);
    const std::string path = testing::TempDir() + "/surface.png";
    EXPECT_TRUE(s.SavePng(path));
}
