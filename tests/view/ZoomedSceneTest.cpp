// The view in a window at zoom 2 and 3: the same scene as at zoom 1, drawn with its own finer
// pixels rather than enlarged, and the pointer's place taken in scene pixels.
#include "CKazuroView.h"

#include "MatchSetup.h"
#include "SceneColours.h"
#include "SceneGeometry.h"
#include "Tray.h"
#include "ViewFixture.h"
#include "qt/WindowImpl.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// One channel of a colour: 0 red, 1 green, 2 blue.
int Channel(Colour c, int channel) {
    return channel == 0 ? c.r : channel == 1 ? c.g : c.b;
}

int WholeScale(const Surface& surface) {
    return static_cast<int>(surface.Scale());
}

// The mean of the device pixels of one scene pixel in one channel.
double BlockMean(const Surface& fine, int x, int y, int channel) {
    const int scale = WholeScale(fine);
    int sum = 0;
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            sum += Channel(fine.DevicePixelAt(x * scale + dx, y * scale + dy), channel);
        }
    }
    return double(sum) / (scale * scale);
}

bool BlockIsFlat(const Surface& fine, int x, int y) {
    const int scale = WholeScale(fine);
    const Colour first = fine.PixelAt(x, y);
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            if (!(fine.DevicePixelAt(x * scale + dx, y * scale + dy) == first)) {
                return false;
            }
        }
    }
    return true;
}

// How far, on average over the region's pixels and channels (0 to 255), the finer scene scaled
// down by averaging each scene pixel's device pixels lies from the scene at zoom 1.
double MeanDifferenceScaledDown(const Surface& fine, const Surface& one, Region region) {
    double total = 0;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                total +=
                    std::abs(BlockMean(fine, x, y, channel) - Channel(one.PixelAt(x, y), channel));
            }
        }
    }
    return total / (3.0 * (region.right - region.left) * (region.bottom - region.top));
}

// Among the region's edge pixels at zoom 1, the share whose device pixels in the finer scene are
// not one flat colour. An enlargement pixel for pixel has none.
template <typename IsEdge>
double ShareOfEdgesDrawnFiner(const Surface& fine, Region region, IsEdge isEdge) {
    int edges = 0;
    int finer = 0;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            if (isEdge(x, y)) {
                ++edges;
                finer += BlockIsFlat(fine, x, y) ? 0 : 1;
            }
        }
    }
    return edges == 0 ? 0.0 : double(finer) / edges;
}

// The text's pixels that touch another colour: the edges of the digits.
auto TextEdge(const Surface& one, Colour text) {
    return [&one, text](int x, int y) {
        const auto isText = [&](int px, int py) { return one.PixelAt(px, py) == text; };
        return isText(x, y) &&
               !(isText(x - 1, y) && isText(x + 1, y) && isText(x, y - 1) && isText(x, y + 1));
    };
}

// Pixels unlike their right or lower neighbour: edges of print, wood grain and frames.
auto AnyEdge(const Surface& one) {
    return [&one](int x, int y) {
        const Colour pixel = one.PixelAt(x, y);
        return !(pixel == one.PixelAt(x + 1, y)) || !(pixel == one.PixelAt(x, y + 1));
    };
}

// The sum of squared steps between neighbouring device pixels along the region's rows: a step
// that blurring spreads over n pixels keeps 1 / n of it.
double EdgeEnergy(const Surface& surface, Region region) {
    const int scale = WholeScale(surface);
    double energy = 0;
    for (int y = region.top * scale; y < region.bottom * scale; ++y) {
        for (int x = region.left * scale; x + 1 < region.right * scale; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                const int step = Channel(surface.DevicePixelAt(x, y), channel) -
                                 Channel(surface.DevicePixelAt(x + 1, y), channel);
                energy += double(step) * step;
            }
        }
    }
    return energy;
}

// The whole scene but its last column and row, whose neighbours the measures read.
constexpr Region kWholeScene{0, 0, kSceneWidth - 1, kSceneHeight - 1};
// The running scores in white italics, the round table's white italics, and the board's tiles.
constexpr Region kScores{100, 25, 310, 62};
constexpr Region kRoundTable{100, 265, 310, 312};
constexpr Region kBoard{117, 76, 289, 248};
// The scene's parts, each with its own pictures or texts.
const std::pair<Region, const char*> kParts[] = {{{100, 5, 310, 25}, "side labels"},
                                                 {kScores, "scores"},
                                                 {kBoard, "board"},
                                                 {{14, 22, 81, 230}, "tray"},
                                                 {kRoundTable, "round table"}};

class ZoomedSceneTest : public ViewTest, public ::testing::WithParamInterface<int> {
protected:
    // A match in its second round: tiles on the board and in the tray, the panel with both
    // scores and the table with the first round's results.
    void SetUp() override {
        ViewTest::SetUp();
        StartMatch(0, 3);
        PlayOutRound(view->Game());
        StartNextRound(view->Game());
        for (unsigned choice = 0; choice < 5; ++choice) {
            PlaceChoice(view->Game(), choice * 7);
        }
    }

    // A copy of the scene the view draws in its window at this zoom.
    std::unique_ptr<Surface> SceneAtZoom(int zoom) {
        window.SetZoom(zoom);
        Draw();
        const auto screen = Screen();
        auto scene = std::make_unique<Surface>(kSceneWidth, kSceneHeight, screen->Scale());
        scene->Copy(*screen, 0, 0);
        return scene;
    }
};

std::string ZoomName(const testing::TestParamInfo<int>& info) {
    return "Zoom" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(FinerZooms, ZoomedSceneTest, testing::Values(2, 3), ZoomName);

TEST_P(ZoomedSceneTest, HoldsZoomTimesAsManyDevicePixelsEachWay) {
    const auto scene = SceneAtZoom(GetParam());
    EXPECT_EQ(scene->DeviceWidth(), kSceneWidth * GetParam());
    EXPECT_EQ(scene->DeviceHeight(), kSceneHeight * GetParam());
    SaveScreenshot(*scene, "scene-at-zoom-" + std::to_string(GetParam()));
}

// Scaled down, the finer scene differs from the zoom-1 scene by 3.8 (zoom 2) and 3.2 (zoom 3) of
// 255 on the mean per pixel and channel, and by 3.6 to 7.2 in each of its parts. The difference
// comes from what zoom-1 pixels cannot hold: the pictures' finer grain and print (their own sets
// differ so, up to 12 on two-digit tiles), and the texts' edges, where a zoom-1 pixel is ink or
// ground while the finer glyph covers part of it, in a font chosen for the device cell whose
// proportions differ a little. 5 on the whole and 9 in a part admit that, and refuse a scene one
// pixel out of place (10 or more on the whole) or texts set at the zoom-1 size (14 or more in
// every part with text).
TEST_P(ZoomedSceneTest, ScaledDownIsTheSceneAtZoomOne) {
    constexpr double kAccepted = 5.0;
    constexpr double kAcceptedInAPart = 9.0;
    const auto one = SceneAtZoom(1);
    const auto fine = SceneAtZoom(GetParam());
    EXPECT_LT(MeanDifferenceScaledDown(*fine, *one, kWholeScene), kAccepted);
    for (const auto& [region, part] : kParts) {
        EXPECT_LT(MeanDifferenceScaledDown(*fine, *one, region), kAcceptedInAPart) << part;
    }
    Surface misplaced(kSceneWidth, kSceneHeight, fine->Scale());
    misplaced.Copy(*fine, 0, 0, kSceneWidth, kSceneHeight, 1, 0);
    EXPECT_GT(MeanDifferenceScaledDown(misplaced, *one, {2, 0, kSceneWidth - 2, kSceneHeight - 1}),
              2 * kAccepted)
        << "the bound tells a scene one pixel out of place";
}

// Drawn at their resolution, a third or more of the digits' edges fall inside a zoom-1 pixel (90%
// of the tiles' edges), and the steps are 3.5 to 3.9 times as sharp as in the zoom-1 scene
// enlarged smoothly.
TEST_P(ZoomedSceneTest, DigitsHaveEdgesAnEnlargementLacks) {
    const auto one = SceneAtZoom(1);
    const auto fine = SceneAtZoom(GetParam());
    Surface smooth(kSceneWidth, kSceneHeight, fine->Scale());
    smooth.Copy(*one, 0, 0);
    for (const Region region : {kScores, kRoundTable}) {
        EXPECT_GT(ShareOfEdgesDrawnFiner(*fine, region, TextEdge(*one, kWhite)), 0.25);
        EXPECT_GT(EdgeEnergy(*fine, region) / EdgeEnergy(smooth, region), 1.5);
    }
    EXPECT_GT(ShareOfEdgesDrawnFiner(*fine, kBoard, AnyEdge(*one)), 0.5);
    EXPECT_GT(EdgeEnergy(*fine, kBoard) / EdgeEnergy(smooth, kBoard), 1.5);
}

// A match set up and the view's window shown at a zoom, taking real pointer events.
class ZoomedInputTest : public ViewTest {
protected:
    QWidget& ShowAtZoom(int zoom) {
        StartMatch(0, 1);
        window.SetZoom(zoom);
        QWidget& widget = *window.impl().widget;
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        return widget;
    }
    // A press at the first legal move's number, a move and a release at the widget pixel that
    // at gives for the square's top-left scene pixel.
    Move DragFirstMoveTo(QWidget& widget, const std::function<QPoint(ScenePoint)>& at) {
        const Move move = view->Game().LegalMoves().front();
        const ScenePoint slot = CTray().SlotCentre(move.number);
        const QPoint to = at(SquareToPixel(move.col, move.row));
        QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(2 * slot.x + 1, 2 * slot.y));
        QTest::mouseMove(&widget, to);
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
        return move;
    }
};

// The square's far corner: its last scene pixel is the last two widget pixels each way.
TEST_F(ZoomedInputTest, AtZoomTwoADragAtDoubledWidgetPixelsPlacesTheNumberOnItsSquare) {
    QWidget& widget = ShowAtZoom(2);
    const Move move = DragFirstMoveTo(widget, [](ScenePoint corner) {
        return QPoint(2 * (corner.x + 31) + 1, 2 * (corner.y + 31) + 1);
    });
    EXPECT_EQ(view->Game().Cell(move.col, move.row)->m_number, move.number);
}

TEST_F(ZoomedInputTest, AtZoomTwoADropJustBeyondTheSquareIsRefused) {
    QWidget& widget = ShowAtZoom(2);
    const Move move = DragFirstMoveTo(
        widget, [](ScenePoint corner) { return QPoint(2 * (corner.x + 32), 2 * (corner.y + 16)); });
    EXPECT_TRUE(view->Game().Cell(move.col, move.row)->IsEmpty());
    EXPECT_EQ(g_heldNumber, 0);
}

TEST_F(ZoomedInputTest, AtZoomThreeTheHeldTileIsTheFinerTileCentredOnThePointer) {
    QWidget& widget = ShowAtZoom(3);
    Draw();
    const int number = g_tray[0];
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(3 * 30, 3 * 38));
    QTest::mouseMove(&widget, QPoint(3 * 200 + 2, 3 * 150 + 2));
    const auto screen = Screen();
    // The same tile copied to a surface of the window's scale, as the drag must show it.
    Surface expected(kSceneWidth, kSceneHeight, screen->Scale());
    expected.Copy(Pictures().Tile(number), 200 - 16, 150 - 16);
    int differing = 0;
    for (int y = 3 * 134; y < 3 * 166; ++y) {
        for (int x = 3 * 184; x < 3 * 216; ++x) {
            differing += screen->DevicePixelAt(x, y) == expected.DevicePixelAt(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(3 * 200, 3 * 150));
}

} // namespace
