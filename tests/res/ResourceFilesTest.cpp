// Every picture and sound the game asks for, loaded by id through the resource table and measured.
#include "PictureCases.h"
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
#include <vector>

namespace {

// Loads each picture, icon and sound through the resource table and checks the decoded size,
// format and level against the expected values, then checks the table itself. The wave tests share
// kWaveCases and go through LoadWave, which reports a missing or unopenable file only as a
// WaveFile that was never parsed, so their own checks must catch it. The last tests compare the
// id-to-path lookups with the full resource list, so that neither can change without the other.
struct WaveCase {
    int id;
    int rate;
    double seconds;
};

// Lengths are rounded to hundredths of a second and compared with a 5% tolerance. The list must
// name each wave in the table once, because its size is also the expected wave count in the
// listing test.
const WaveCase kWaveCases[] = {
    {kOpeningWave, 22254, 3.34}, {kResetWave, 22050, 0.67},  {kUndoWave, 11127, 0.08},
    {kPlaceWave, 22050, 0.07},   {kFinishWave, 22254, 0.99}, {kResultWave, 22254, 1.93},
};

// An id without a path and a file that does not open both return the wave before Parse has run.
// The failure then shows in the caller's checks on format or sample count, not here.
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

// Eight-bit PCM samples are unsigned with silence at 128, so the result runs from 0 at rest to 128
// for sample 0, while sample 255 gives 127.
int Distance(std::uint8_t sample) {
    return std::abs(int(sample) - 128);
}

TEST(ResourceFiles, EveryPictureLoadsOpaqueAtItsSize) {
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.id);
        const QImage image = LoadPicture(c.id);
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
    // Byte 25 is the last one needed: 8 bytes of signature, 4 of chunk length, 4 of chunk type, 4
    // each of width and height, then bit depth at 24 and colour type at 25.
    const QByteArray header = file.read(26);
    // Stops the test on a short read, since the indexing below needs all 26 bytes.
    ASSERT_EQ(header.size(), 26);
    // The fixed offsets hold only if IHDR is the first chunk; its type follows the 8-byte
    // signature and the 4-byte length.
    EXPECT_EQ(header.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(header[24], 8);
    EXPECT_EQ(header[25], 2);
}

// A desktop's icon theme looks for these sizes; the scalable drawing serves any other.
TEST(ResourceFiles, IconComesInEveryUsualIconThemeSize) {
    // Comparing whole vectors also pins the order and the count, so adding or dropping a size in
    // kIconSizes needs a change here too.
    const std::vector<int> sizes(std::begin(kIconSizes), std::end(kIconSizes));
    EXPECT_EQ(sizes, (std::vector<int>{16, 22, 24, 32, 48, 64, 96, 128, 256, 512}));
}

TEST(ResourceFiles, EveryIconSizeLoadsSquare) {
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const char* path = IconPath(kMainIcon, size);
        ASSERT_NE(path, nullptr);
        const QImage icon(QString::fromUtf8(path));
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
        // The tolerance scales with the sound: 0.167 s for the 3.34 s wave but only 0.0035 s for
        // the 0.07 s one.
        EXPECT_NEAR(wave.Seconds(), c.seconds, 0.05 * c.seconds);
    }
}

// A sound that starts or ends away from the mid level clicks; one at full scale is clipped.
TEST(ResourceFiles, EveryWaveStartsAndEndsAtRestAndStaysBelowFullScale) {
    for (const WaveCase& c : kWaveCases) {
        SCOPED_TRACE(c.id);
        const WaveFile wave = LoadWave(c.id);
        const std::vector<std::uint8_t>& samples = wave.Samples();
        // front(), back() and the dereferenced maximum below are undefined on an empty vector, so
        // this has to stop the test first.
        ASSERT_GT(samples.size(), 2u);
        EXPECT_LE(Distance(samples.front()), 1);
        EXPECT_LE(Distance(samples.back()), 1);
        // Ranks by distance from 128, not by value, so a deep trough can win: sample 20 is 108
        // away and beats sample 200, which is 72 away.
        const auto loudest = std::max_element(samples.begin(), samples.end(), [](auto a, auto b) {
            return Distance(a) < Distance(b);
        });
        // The peak must lie within 9 to 247, and the next line wants it at 87 or lower or 169 or
        // higher, so a nearly silent file fails as well.
        EXPECT_LT(Distance(*loudest), 120);
        EXPECT_GT(Distance(*loudest), 40);
    }
}

TEST(ResourceTable, UnknownIdsScalesAndSizesHaveNoPath) {
    EXPECT_EQ(PicturePath(129), nullptr);
    EXPECT_EQ(PicturePath(kOpeningWave + 1000), nullptr);
    // Scales 0 and 4 lie just outside 1 to 3, the scales that have paths in the next test.
    EXPECT_EQ(PicturePath(kBackgroundPicture, 0), nullptr);
    EXPECT_EQ(PicturePath(kBackgroundPicture, 4), nullptr);
    EXPECT_EQ(PicturePath(129, 2), nullptr);
    // A valid id of one kind has no path under another kind: a picture id is refused as a wave
    // here and as an icon below, even with the listed icon size 16.
    EXPECT_EQ(WavePath(kBackgroundPicture), nullptr);
    EXPECT_EQ(IconPath(kMainIcon, 20), nullptr);
    EXPECT_EQ(IconPath(kBackgroundPicture, 16), nullptr);
}

TEST(ResourceTable, NamesThePathsOfEachScaleAndTheOneTimesPathsAsBefore) {
    // Leaving the scale out must give the same path as scale 1, which has no scale folder; scales
    // 2 and 3 add "2x/" and "3x/".
    EXPECT_STREQ(PicturePath(kBackgroundPicture), ":/bitmap/130.png");
    EXPECT_STREQ(PicturePath(kBackgroundPicture, 1), ":/bitmap/130.png");
    EXPECT_STREQ(PicturePath(kBackgroundPicture, 2), ":/bitmap/2x/130.png");
    EXPECT_STREQ(PicturePath(kTitlePicture, 3), ":/bitmap/3x/206.png");
    EXPECT_STREQ(WavePath(kOpeningWave), ":/wave/140.wav");
    EXPECT_STREQ(IconPath(kMainIcon, 512), ":/icon/128-512.png");
}

TEST(ResourceTable, ListsEachPictureAtEachScaleAndEachWaveAndIconOnceUnderItsPath) {
    std::set<std::string> paths;
    std::set<std::pair<int, int>> pictures;
    std::size_t waves = 0;
    std::size_t icons = 0;
    for (const ResourceEntry& entry : AllResources()) {
        // insert() reports false in its second member when the path is already in the set, which
        // is how a repeated entry is caught.
        EXPECT_TRUE(paths.insert(entry.path).second) << entry.path;
        EXPECT_TRUE(QFile::exists(QString::fromUtf8(entry.path))) << entry.path;
        switch (entry.kind) {
        case ResourceKind::Picture:
            EXPECT_TRUE(pictures.insert({entry.id, entry.scale}).second) << entry.path;
            // Looks the entry up again by id and scale, so the list and PicturePath must agree in
            // both directions.
            EXPECT_STREQ(PicturePath(entry.id, entry.scale), entry.path);
            break;
        case ResourceKind::Wave:
            ++waves;
            EXPECT_EQ(entry.scale, 1) << entry.path;
            break;
        case ResourceKind::Icon:
            ++icons;
            // Icon entries keep scale 1 whatever their pixel size; the size shows in the path
            // instead.
            EXPECT_EQ(entry.scale, 1) << entry.path;
            break;
        }
    }
    // The set holds distinct id and scale pairs, so a repeated picture cannot make up for an
    // absent one in this count.
    EXPECT_EQ(pictures.size(), PictureCases().size() * std::size(kPictureScales));
    EXPECT_EQ(waves, std::size(kWaveCases));
    EXPECT_EQ(icons, std::size(kIconSizes));
}

} // namespace
