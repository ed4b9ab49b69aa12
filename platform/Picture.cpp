// Pictures read from the program's resources into images that are never changed.
#include "Picture.h"

#include "qt/PictureImpl.h"
#include "qt/ResourceLocation.h"

Picture::Picture() : m_impl(std::make_unique<Impl>()) {}
Picture::~Picture() = default;
Picture::Picture(Picture&&) noexcept = default;
Picture& Picture::operator=(Picture&&) noexcept = default;

bool Picture::Load(int resourceId) {
    const QString path = PictureResource(resourceId);
    const QImage loaded = path.isEmpty() ? QImage() : QImage(path);
    m_impl->image = loaded.isNull() ? QImage() : loaded.convertToFormat(QImage::Format_RGB32);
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

Colour Picture::PixelAt(int x, int y) const {
    const QRgb rgb = m_impl->image.pixel(x, y);
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}
