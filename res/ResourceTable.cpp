// The one table from resource ids to resource paths.
#include "ResourceTable.h"

#include <algorithm>

namespace {

using enum ResourceKind;

constexpr ResourceEntry kEntries[] = {
    {Picture, 128, 0, ":/bitmap/128.png"},  {Picture, 130, 0, ":/bitmap/130.png"},
    {Picture, 131, 0, ":/bitmap/131.png"},  {Picture, 132, 0, ":/bitmap/132.png"},
    {Picture, 133, 0, ":/bitmap/133.png"},  {Picture, 134, 0, ":/bitmap/134.png"},
    {Picture, 135, 0, ":/bitmap/135.png"},  {Picture, 136, 0, ":/bitmap/136.png"},
    {Picture, 137, 0, ":/bitmap/137.png"},  {Picture, 138, 0, ":/bitmap/138.png"},
    {Picture, 139, 0, ":/bitmap/139.png"},  {Picture, 140, 0, ":/bitmap/140.png"},
    {Picture, 141, 0, ":/bitmap/141.png"},  {Picture, 142, 0, ":/bitmap/142.png"},
    {Picture, 143, 0, ":/bitmap/143.png"},  {Picture, 144, 0, ":/bitmap/144.png"},
    {Picture, 145, 0, ":/bitmap/145.png"},  {Picture, 146, 0, ":/bitmap/146.png"},
    {Picture, 147, 0, ":/bitmap/147.png"},  {Picture, 148, 0, ":/bitmap/148.png"},
    {Picture, 149, 0, ":/bitmap/149.png"},  {Picture, 150, 0, ":/bitmap/150.png"},
    {Picture, 151, 0, ":/bitmap/151.png"},  {Picture, 152, 0, ":/bitmap/152.png"},
    {Picture, 153, 0, ":/bitmap/153.png"},  {Picture, 154, 0, ":/bitmap/154.png"},
    {Picture, 155, 0, ":/bitmap/155.png"},  {Picture, 156, 0, ":/bitmap/156.png"},
    {Picture, 157, 0, ":/bitmap/157.png"},  {Picture, 158, 0, ":/bitmap/158.png"},
    {Picture, 159, 0, ":/bitmap/159.png"},  {Picture, 160, 0, ":/bitmap/160.png"},
    {Picture, 206, 0, ":/bitmap/206.png"},  {Wave, 133, 0, ":/wave/133.wav"},
    {Wave, 135, 0, ":/wave/135.wav"},       {Wave, 136, 0, ":/wave/136.wav"},
    {Wave, 137, 0, ":/wave/137.wav"},       {Wave, 140, 0, ":/wave/140.wav"},
    {Wave, 143, 0, ":/wave/143.wav"},       {Icon, 128, 16, ":/icon/128-16.png"},
    {Icon, 128, 32, ":/icon/128-32.png"},   {Icon, 128, 48, ":/icon/128-48.png"},
    {Icon, 128, 64, ":/icon/128-64.png"},   {Icon, 128, 128, ":/icon/128-128.png"},
    {Icon, 128, 256, ":/icon/128-256.png"},
};

const char* Find(ResourceKind kind, int id, int size) {
    const auto* entry = std::find_if(std::begin(kEntries), std::end(kEntries), [&](const auto& e) {
        return e.kind == kind && e.id == id && e.size == size;
    });
    return entry == std::end(kEntries) ? nullptr : entry->path;
}

} // namespace

const char* PicturePath(int id) {
    return Find(Picture, id, 0);
}

const char* WavePath(int id) {
    return Find(Wave, id, 0);
}

const char* IconPath(int id, int size) {
    return Find(Icon, id, size);
}

std::span<const ResourceEntry> AllResources() {
    return kEntries;
}
