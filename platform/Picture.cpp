// Pictures read from the program's resources into images that are never changed, each at the
// set of the scale a surface asks for.
#include "Picture.h"

#include "ResourceIds.h"
#include "qt/DeviceScale.h"
#include "qt/PictureImpl.h"
#include "qt/ResourceLocation.h"

#include <cmath>

// Reads a picture's base image at load and its finer sets only when a scale first calls for them.
// AtScale hands out the set drawn for a whole scale as it is; otherwise it smooth-scales the one
// SmallestSetFor picks. Const methods fill these caches, and a null image marks a failed read.
QImage ReadPicture(int resourceId, int scale) {
    const QString path = PictureResource(resourceId, scale);
    const QImage loaded = path.isEmpty() ? QImage() : QImage(path);
    return loaded.isNull() ? QImage() : loaded.convertToFormat(QImage::Format_RGB32);
}

const QImage* Picture::Impl::Set(int scale) const {
    if (scale == 1)
        return &image;
    auto found = sets.find(scale);
    if (found == sets.end()) {
        QImage read = ReadPicture(id, scale);
        // A finer drawing must cover exactly the picture's scene pixels.
        if (read.size() != image.size() * scale)
            read = QImage();
        // A missing or wrongly sized drawing is kept too, as a null image, so its resource is
        // tried once per Load.
        found = sets.emplace(scale, std::move(read)).first;
    }
    return found->second.isNull() ? nullptr : &found->second;
}

// The first usable set at or above the scale wins, so kPictureScales must rise: if 1, 2 and 3 are
// drawn, 1.5 takes 2, and 4 falls back to 3.
const QImage& Picture::Impl::SmallestSetFor(double scale) const {
    const QImage* largest = &image;
    for (int set : kPictureScales) {
        const QImage* drawn = Set(set);
        if (!drawn)
            continue;
        if (set >= scale)
            return *drawn;
        largest = drawn;
    }
    return *largest;
}

const QImage& Picture::Impl::AtScale(double scale) const {
    const int whole = static_cast<int>(std::lround(scale));
    if (whole == scale)
        if (const QImage* drawn = Set(whole))
            return *drawn;
    // Only one rendition is kept: asking for another scale overwrites the image that earlier
    // references point to.
    if (renditionScale != scale) {
        rendition = SmallestSetFor(scale).scaled(DeviceSize(image.width(), image.height(), scale),
                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        renditionScale = scale;
    }
    return rendition;
}

Picture::Picture() : m_impl(std::make_unique<Impl>()) {}
Picture::~Picture() = default;
// A moved-from picture has no Impl, so it may only be destroyed or assigned to.
Picture::Picture(Picture&&) noexcept = default;
Picture& Picture::operator=(Picture&&) noexcept = default;

bool Picture::Load(int resourceId) {
    *m_impl = Impl();
    m_impl->id = resourceId;
    m_impl->image = ReadPicture(resourceId, 1);
    return IsLoaded();
}

bool Picture::IsLoaded() const {
    return !m_impl->image.isNull();
}
int Picture::Width() const {
    return m_impl->image.width();
}
int Picture::Height() const {
    return m_impl->image.height();
}

// The point must lie inside a loaded picture.
Colour Picture::PixelAt(int x, int y) const {
    const QRgb rgb = m_impl->image.pixel(x, y);
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}
