// Pixel counts and picture comparisons over an off-screen scene.
#include "SceneProbe.h"

#include <filesystem>
#include <memory>

namespace {

// The first suite's SetUpTestSuite fills this and it stays until the program ends, so Pictures()
// may be called only after that has run.
std::unique_ptr<CPictureSet> g_pictures;
// Kept apart from the pointer, since a failed load also leaves g_pictures set: later suites do not
// load again, and SetUp fails each of their tests from this flag.
bool g_allLoaded = false;

} // namespace

int CountPixels(const Surface& surface, Region region, Colour colour) {
    int count = 0;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            count += surface.PixelAt(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

int CountDifferences(const Surface& surface, Region region, const Picture& picture, int originX,
                     int originY) {
    int count = 0;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            // Scene pixel (105, 52) with the origin at (100, 50) is compared with picture pixel
            // (5, 2).
            count += surface.PixelAt(x, y) == picture.PixelAt(x - originX, y - originY) ? 0 : 1;
        }
    }
    return count;
}

// The loops run over a's size, so b must be at least as large.
int CountDifferences(const Surface& a, const Surface& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            count += a.PixelAt(x, y) == b.PixelAt(x, y) ? 0 : 1;
        }
    }
    return count;
}

bool ShowsPicture(const Surface& surface, const Picture& picture, int x, int y) {
    const Region whole{x, y, x + picture.Width(), y + picture.Height()};
    // The loaded check comes first, because a picture without pixels would give an empty region,
    // which has no differences.
    return picture.IsLoaded() && CountDifferences(surface, whole, picture, x, y) == 0;
}

bool IsPlain(const Surface& surface, Region region, Colour colour) {
    const int area = (region.right - region.left) * (region.bottom - region.top);
    return CountPixels(surface, region, colour) == area;
}

void SaveScreenshot(const Surface& surface, const std::string& name) {
    std::filesystem::create_directories("screenshots");
    surface.SavePng("screenshots/" + name + ".png");
}

void SceneTest::SetUpTestSuite() {
    if (!g_pictures) {
        g_pictures = std::make_unique<CPictureSet>();
        g_allLoaded = g_pictures->Load();
    }
}

void SceneTest::SetUp() {
    // A fatal failure here keeps the test's body from running.
    ASSERT_TRUE(g_allLoaded) << "the program's pictures did not load";
}

const CPictureSet& SceneTest::Pictures() {
    return *g_pictures;
}
