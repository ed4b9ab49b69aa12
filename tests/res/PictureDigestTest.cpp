// The 1x pictures and the first icon sizes keep their bytes: the compiled-in resources, found by id
// through the resource table, against the checked-in list of their SHA-256 digests. The scalable
// icon is a square drawing.
#include "PictureCases.h"
#include "ResourceIds.h"
#include "ResourceTable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The icon sizes there were before the icon came in every usual size; their files keep their names.
constexpr int kFirstIconSizes[] = {16, 32, 48, 64, 128, 256};

// "<hex digest>  <file below the repository root>" per line, as sha256sum writes it.
std::map<QString, QByteArray> ReadDigests() {
    std::map<QString, QByteArray> digests;
    QFile list(QStringLiteral(KAZURO_PICTURE_DIGESTS));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return digests;
    }
    while (!list.atEnd()) {
        const QByteArray line = list.readLine().trimmed();
        const qsizetype gap = line.indexOf("  ");
        if (line.startsWith('#') || gap < 0) {
            continue;
        }
        digests[QString::fromUtf8(line.mid(gap + 2))] = line.left(gap);
    }
    return digests;
}

// The file in the repository that a resource path (":/bitmap/130.png") was compiled from.
QString SourceFile(const char* resourcePath) {
    return QStringLiteral("res/") + QString::fromLatin1(resourcePath).mid(2);
}

QByteArray DigestOf(const char* resourcePath) {
    QFile file(QString::fromLatin1(resourcePath));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

void ExpectUnchanged(const std::map<QString, QByteArray>& digests, const char* path) {
    ASSERT_NE(path, nullptr);
    SCOPED_TRACE(path);
    const auto listed = digests.find(SourceFile(path));
    ASSERT_NE(listed, digests.end()) << "no digest listed";
    EXPECT_EQ(DigestOf(path), listed->second);
}

TEST(PictureDigests, EveryOneTimesPictureKeepsItsBytes) {
    const std::map<QString, QByteArray> digests = ReadDigests();
    ASSERT_FALSE(digests.empty());
    for (const PictureCase& c : PictureCases()) {
        ExpectUnchanged(digests, PicturePath(c.id));
    }
}

TEST(PictureDigests, TheFirstIconSizesKeepTheirNamesAndBytes) {
    const std::map<QString, QByteArray> digests = ReadDigests();
    for (int size : kFirstIconSizes) {
        ExpectUnchanged(digests, IconPath(kMainIcon, size));
    }
}

// The list holds nothing else, so a digest can neither go stale nor stand for a missing file.
TEST(PictureDigests, ListsExactlyTheOneTimesPicturesAndTheFirstIcons) {
    EXPECT_EQ(ReadDigests().size(), PictureCases().size() + std::size(kFirstIconSizes));
}

TEST(ScalableIcon, IsAnSvgDrawingOnASquareViewBox) {
    QFile file(QStringLiteral(KAZURO_SCALABLE_ICON));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.name(), QStringLiteral("svg"));
    const QStringList box = svg.attributes().value(QStringLiteral("viewBox")).toString().split(' ');
    ASSERT_EQ(box.size(), 4);
    EXPECT_EQ(box[2], box[3]);
    int paths = 0;
    while (!svg.atEnd()) {
        svg.readNext();
        paths += svg.isStartElement() && svg.name() == QStringLiteral("path");
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_GT(paths, 0);
}

} // namespace
