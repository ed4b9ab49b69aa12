// The one table from resource ids to resource paths, built from the ids once on first use.
#include "ResourceTable.h"

#include "ResourceIds.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

using enum ResourceKind;

// Builds a list of entries, one for each picture at each scale, each wave and each icon size, and
// answers path lookups by searching it. The constructor turns ids into paths and Add stores them;
// nothing changes the table afterwards, so the pointers and the span handed out stay good until
// static objects are destroyed at exit.
std::vector<int> PictureIds() {
    std::vector<int> ids = {kToolbarBitmap, kBackgroundPicture, kDrawPicture};
    for (int index = 0; index < kTileCount; ++index) {
        ids.push_back(TilePicture(index));
    }
    ids.insert(ids.end(), {kWinPicture, kRoundEmblemPicture, kLosePicture, kTitlePicture});
    return ids;
}

std::string PictureFile(int id, int scale) {
    const std::string folder = scale == 1 ? "" : std::to_string(scale) + "x/";
    return ":/bitmap/" + folder + std::to_string(id) + ".png";
}

class Table {
public:
    Table() {
        // The scale loop is the outer one, so the pictures of one scale stand together; the order
        // AllResources promises rests on scale 1 coming first in kPictureScales.
        for (int scale : kPictureScales) {
            for (int id : PictureIds()) {
                Add(Picture, id, 0, scale, PictureFile(id, scale));
            }
        }
        for (int id : {kUndoWave, kResetWave, kPlaceWave, kFinishWave, kOpeningWave, kResultWave}) {
            Add(Wave, id, 0, 1, ":/wave/" + std::to_string(id) + ".wav");
        }
        for (int size : kIconSizes) {
            Add(Icon, kMainIcon, size, 1,
                ":/icon/" + std::to_string(kMainIcon) + "-" + std::to_string(size) + ".png");
        }
    }

    std::span<const ResourceEntry> Entries() const { return m_entries; }

    // All four values must match: a picture asked for at a scale that was not added gives nullptr,
    // not the nearest scale.
    const char* Find(ResourceKind kind, int id, int size, int scale) const {
        const auto entry = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) {
            return e.kind == kind && e.id == id && e.size == size && e.scale == scale;
        });
        return entry == m_entries.end() ? nullptr : entry->path;
    }

private:
    void Add(ResourceKind kind, int id, int size, int scale, std::string path) {
        // A deque keeps every path where it is while more are added, so entries may point at it.
        m_paths.push_back(std::move(path));
        // The pointer comes from the stored string, because path has been moved from and is gone
        // after this call.
        m_entries.push_back({kind, id, size, scale, m_paths.back().c_str()});
    }

    std::deque<std::string> m_paths;
    std::vector<ResourceEntry> m_entries;
};

const Table& TheTable() {
    static const Table table;
    return table;
}

} // namespace

const char* PicturePath(int id, int scale) {
    return TheTable().Find(Picture, id, 0, scale);
}

const char* WavePath(int id) {
    return TheTable().Find(Wave, id, 0, 1);
}

const char* IconPath(int id, int size) {
    return TheTable().Find(Icon, id, size, 1);
}

std::span<const ResourceEntry> AllResources() {
    return TheTable().Entries();
}
