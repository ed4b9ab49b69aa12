// Every picture and sound the game asks for, loaded by id through the resource table and measured.
#include "ResourceIds.h"
#include "ResourceTable.h"
#include "WaveFile.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

struct PictureCase {
    int id;
    int width;
    int height;
};

// What each picture must measure for the scene that copies it pixel for pixel.
std::vector<PictureCase> PictureCases() {
    std::vector<PictureCase> cases = {
        {kToolbarBitmap, 64, 15},  {kBackgroundPicture, 328, 360}, {kWinPicture, 120, 180},
        {kLosePicture, 120, 180},  {kDrawPicture, 120, 180},       {kRoundEmblemPicture, 34, 44},
        {kTitlePicture, 120, 260},
    };
    for (int index = 0; index < kTileCount; ++index) {
        cases.push_back({TilePicture(index), 32, 32});
    }
    return cases;
}

struct WaveCase {
    int id;
    int rate;
    double seconds;
};

const WaveCase kWaveCases[] = {
    {kOpeningWave, 22254, 3.34}, {kResetWave, 22050, 0.67},  {kUndoWave, 11127, 0.08},
    {kPlaceWave, 22050, 0.07},   {kFinishWave, 22254, 0.99}, {kResultWave, 22254, 1.93},
};

QImage LoadPicture(const char* path) {
    return path == nullptr ? QImage() : QImage(QString::fromUtf8(path));
}

WaveFile LoadWave(int id) {
    WaveFile wave;
    const char* path = WavePath(id);
    if (path == nullptr) {
        return wave;
    }
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return wave;
    }
    const QByteArray bytes = file.readAll();
    wave.Parse({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                static_cast<std::size_t>(bytes.size())});
    return wave;
}

int Distance(std::uint8_t sample) {
    return std::abs(int(sample) - 128);
}

TEST(ResourceFiles, EveryPictureLoadsOpaqueAtItsSize) {
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.id);
        const QImage image = LoadPicture(PicturePath(c.id));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        EXPECT_FALSE(image.hasAlphaChannel());
    }
}

// The PNG header gives 8 bits per channel (byte 24) and colour type 2, RGB without alpha (byte 25).
TEST(ResourceFiles, TitlePictureHasTwentyFourBitsPerPixel) {
    QFile file(QString::fromUtf8(PicturePath(kTitlePicture)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(26);
    ASSERT_EQ(header.size(), 26);
    EXPECT_EQ(header.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(header[24], 8);
    EXPECT_EQ(header[25], 2);
}

// The game writes a side's name in black 30 pixels below a scroll's top: that band must stay plain
// paper.
TEST(ResourceFiles, ScrollsKeepTheNameBandLightAndEmpty) {
    for (int id : {kWinPicture, kLosePicture, kDrawPicture}) {
        SCOPED_TRACE(id);
        const QImage scroll = LoadPicture(PicturePath(id));
        ASSERT_FALSE(scroll.isNull());
        int darkest = 255;
        for (int y = 26; y <= 50; ++y) {
            for (int x = 14; x < scroll.width() - 14; ++x) {
                darkest = std::min(darkest, qGray(scroll.pixel(x, y)));
            }
        }
        EXPECT_GT(darkest, 180);
    }
}

TEST(ResourceFiles, EveryIconSizeLoadsSquare) {
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = LoadPicture(IconPath(kMainIcon, size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.width(), size);
        EXPECT_EQ(icon.height(), size);
    }
}

TEST(ResourceFiles, EveryWaveIsEightBitMonoPcmAtItsRateAndLength) {
    for (const WaveCase& c : kWaveCases) {
        SCOPED_TRACE(c.id);
        const WaveFile wave = LoadWave(c.id);
        ASSERT_TRUE(wave.Error().empty()) << wave.Error();
        EXPECT_EQ(wave.FormatTag(), WaveFile::kPcmFormatTag);
        EXPECT_EQ(wave.BitsPerSample(), 8);
        EXPECT_EQ(wave.Channels(), 1);
        EXPECT_EQ(wave.SampleRate(), c.rate);
        EXPECT_NEAR(wave.Seconds(), c.seconds, 0.05 * c.seconds);
    }
}

// A sound that starts or ends away from the mid level clicks; one at full scale is clipped.
TEST(ResourceFiles, EveryWaveStartsAndEndsAtRestAndStaysBelowFullScale) {
    for (const WaveCase& c : kWaveCases) {
        SCOPED_TRACE(c.id);
        const WaveFile wave = LoadWave(c.id);
        const std::vector<std::uint8_t>& samples = wave.Samples();
        ASSERT_GT(samples.size(), 2u);
        EXPECT_LE(Distance(samples.front()), 1);
        EXPECT_LE(Distance(samples.back()), 1);
        const auto loudest = std::max_element(samples.begin(), samples.end(), [](auto a, auto b) {
            return Distance(a) < Distance(b);
        });
        EXPECT_LT(Distance(*loudest), 120);
        EXPECT_GT(Distance(*loudest), 40);
    }
}

TEST(ResourceTable, UnknownIdsHaveNoPath) {
    EXPECT_EQ(PicturePath(129), nullptr);
    EXPECT_EQ(PicturePath(kOpeningWave + 1000), nullptr);
    EXPECT_EQ(WavePath(kBackgroundPicture), nullptr);
    EXPECT_EQ(IconPath(kMainIcon, 24), nullptr);
}

TEST(ResourceTable, ListsEachPictureWaveAndIconOnceUnderItsPath) {
    std::set<std::string> paths;
    std::size_t pictures = 0;
    std::size_t waves = 0;
    std::size_t icons = 0;
    for (const ResourceEntry& entry : AllResources()) {
        EXPECT_TRUE(paths.insert(entry.path).second) << entry.path;
        pictures += entry.kind == ResourceKind::Picture;
        waves += entry.kind == ResourceKind::Wave;
        icons += entry.kind == ResourceKind::Icon;
        EXPECT_TRUE(QFile::exists(QString::fromUtf8(entry.path))) << entry.path;
    }
    EXPECT_EQ(pictures, PictureCases().size());
    EXPECT_EQ(waves, std::size(kWaveCases));
    EXPECT_EQ(icons, std::size(kIconSizes));
    EXPECT_STREQ(PicturePath(kBackgroundPicture), ":/bitmap/130.png");
    EXPECT_STREQ(WavePath(kOpeningWave), ":/wave/140.wav");
}

} // namespace
