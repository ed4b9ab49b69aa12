// The pictures at each scale, by id: complete, exactly scale times the 1x size, the same picture as
// at 1x when scaled down, and drawn with their own finer pixels rather than enlarged.
#include "PictureCases.h"
#include "ResourceIds.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class PictureScale : public testing::TestWithParam<int> {};

std::string ScaleName(const testing::TestParamInfo<int>& info) {
    return "Scale" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryScale, PictureScale, testing::ValuesIn(kPictureScales), ScaleName);

class FinerPictureScale : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(FinerScales, FinerPictureScale,
                         testing::ValuesIn(std::begin(kPictureScales) + 1,
                                           std::end(kPictureScales)),
                         ScaleName);

// One channel of a pixel: 0 red, 1 green, 2 blue.
int Channel(QRgb pixel, int channel) {
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

// The mean of a block of scale x scale device pixels in one channel: the 1x pixel it makes.
double BlockMean(const QImage& fine, int scale, int x, int y, int channel) {
    int sum = 0;
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            sum += Channel(fine.pixel(x * scale + dx, y * scale + dy), channel);
        }
    }
    return double(sum) / (scale * scale);
}

bool BlockIsUniform(const QImage& fine, int scale, int x, int y) {
    const QRgb first = fine.pixel(x * scale, y * scale);
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            if (fine.pixel(x * scale + dx, y * scale + dy) != first) {
                return false;
            }
        }
    }
    return true;
}

// How far, on average over pixels and channels (0 to 255), the finer picture scaled down by
// averaging its blocks lies from the 1x picture.
double MeanDifferenceScaledDown(const QImage& fine, const QImage& one, int scale) {
    double total = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                total += std::abs(BlockMean(fine, scale, x, y, channel) -
                                  Channel(one.pixel(x, y), channel));
            }
        }
    }
    return total / (3.0 * one.width() * one.height());
}

// Among the 1x pixels where the picture changes (a pixel unlike its right or lower neighbour:
// edges, digits, grain), the share whose block at the finer scale is not one flat colour. An
// enlargement of the 1x picture has none; a picture drawn at its scale has edges inside blocks.
double ShareOfDetailDrawnFiner(const QImage& fine, const QImage& one, int scale) {
    int detail = 0;
    int finer = 0;
    for (int y = 0; y + 1 < one.height(); ++y) {
        for (int x = 0; x + 1 < one.width(); ++x) {
            const QRgb pixel = one.pixel(x, y);
            if (pixel == one.pixel(x + 1, y) && pixel == one.pixel(x, y + 1)) {
                continue;
            }
            ++detail;
            finer += !BlockIsUniform(fine, scale, x, y);
        }
    }
    return detail == 0 ? 0.0 : double(finer) / detail;
}

// The sum of squared steps between neighbours along each row: a step spread over n pixels by
// blurring keeps 1 / n of it.
double EdgeEnergy(const QImage& image) {
    double energy = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                const int step =
                    Channel(image.pixel(x, y), channel) - Channel(image.pixel(x + 1, y), channel);
                energy += double(step) * step;
            }
        }
    }
    return energy;
}

// How much sharper the finer picture is than the 1x picture enlarged smoothly to its size.
double SharpnessOverSmoothEnlargement(const QImage& fine, const QImage& one) {
    const QImage smooth = one.scaled(fine.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return EdgeEnergy(fine) / EdgeEnergy(smooth);
}

TEST_P(PictureScale, EveryPictureIsThereOpaqueAtExactlyScaleTimesItsSize) {
    const int scale = GetParam();
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.id);
        const QImage picture = LoadPicture(c.id, scale);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), c.width * scale);
        EXPECT_EQ(picture.height(), c.height * scale);
        EXPECT_FALSE(picture.hasAlphaChannel());
    }
}

// The game writes a side's name in black 30 pixels below a scroll's top: that band must stay plain
// paper.
TEST_P(PictureScale, ScrollsKeepTheNameBandLightAndEmpty) {
    const int scale = GetParam();
    for (int id : {kWinPicture, kLosePicture, kDrawPicture}) {
        SCOPED_TRACE(id);
        const QImage scroll = LoadPicture(id, scale);
        ASSERT_FALSE(scroll.isNull());
        int darkest = 255;
        for (int y = 26 * scale; y < 51 * scale; ++y) {
            for (int x = 14 * scale; x < scroll.width() - 14 * scale; ++x) {
                darkest = std::min(darkest, qGray(scroll.pixel(x, y)));
            }
        }
        EXPECT_GT(darkest, 180);
    }
}

// Scaled down, each picture is its own 1x picture more than any other picture of its size (tile 23
// is tile 23, not 28). They still differ where the 1x pixels cannot hold what the finer ones draw:
// a digit's edges blurred over a 1x pixel, digits a few percent larger where the size rule finds a
// size between two 1x sizes, grain finer than a 1x pixel, and the toolbar's pixel maps against
// their outlines. On the mean per pixel and channel that is up to 12 of 255 on two-digit tiles
// and about 1.5 on the wood, paper and mat alone; 13 bounds it.
TEST_P(FinerPictureScale, EveryPictureScaledDownLooksLikeItsOwnOneTimesPictureMostOfAll) {
    const int scale = GetParam();
    const std::vector<PictureCase> cases = PictureCases();
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.id);
        const QImage fine = LoadPicture(c.id, scale);
        ASSERT_EQ(fine.size(), LoadPicture(c.id).size() * scale);
        const double own = MeanDifferenceScaledDown(fine, LoadPicture(c.id), scale);
        EXPECT_LT(own, 13.0);
        for (const PictureCase& other : cases) {
            if (other.id != c.id && other.width == c.width && other.height == c.height) {
                EXPECT_GT(MeanDifferenceScaledDown(fine, LoadPicture(other.id), scale), own)
                    << "looks more like " << other.id;
            }
        }
    }
}

// An enlargement pixel for pixel leaves every block flat (a share of 0); a smooth enlargement has
// a sharpness of 1. Drawn at their scale, the pictures have 0.28 (the toolbar, whose edges mostly
// lie on the 1x grid) to 1.0 of their detail inside blocks, and 2.5 to 4.5 times the sharpness.
TEST_P(FinerPictureScale, EveryPictureIsDrawnWithItsOwnPixelsNotEnlarged) {
    const int scale = GetParam();
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.id);
        const QImage one = LoadPicture(c.id);
        const QImage fine = LoadPicture(c.id, scale);
        ASSERT_EQ(fine.size(), one.size() * scale);
        EXPECT_GT(ShareOfDetailDrawnFiner(fine, one, scale), 0.2);
        EXPECT_GT(SharpnessOverSmoothEnlargement(fine, one), 1.5);
    }
}

} // namespace
