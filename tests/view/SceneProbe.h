// Reading a rendered scene back: pixels of a colour in a region, and where a picture was copied.
#pragma once

#include "CPictureSet.h"
#include "Colour.h"
#include "Picture.h"
#include "Surface.h"

#include <gtest/gtest.h>

#include <string>

// A region of the scene, right and bottom excluded.
struct Region {
    int left;
    int top;
    int right;
    int bottom;
};

int CountPixels(const Surface& surface, Region region, Colour colour);
// Pixels of the region that differ from the picture's pixels placed with its top-left at origin.
int CountDifferences(const Surface& surface, Region region, const Picture& picture, int originX,
                     int originY);
bool ShowsPicture(const Surface& surface, const Picture& picture, int x, int y);
// Pixels in which two surfaces of the same size differ.
int CountDifferences(const Surface& a, const Surface& b);
// Every pixel of the region is the colour.
bool IsPlain(const Surface& surface, Region region, Colour colour);
// Writes the surface next to the test binary for a person to look at.
void SaveScreenshot(const Surface& surface, const std::string& name);

// Loads the program's pictures once for the whole test program.
class SceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    static const CPictureSet& Pictures();
};
