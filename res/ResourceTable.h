// Where each resource id lies among the program's compiled-in resources; no Qt needed to ask.
#pragma once

#include <span>

enum class ResourceKind { Picture, Wave, Icon };

struct ResourceEntry {
    ResourceKind kind;
    int id;
    // The icon picture's edge length; 0 for the other kinds.
    int size;
    // How many device pixels a picture has to each pixel of the scene's grid, one of
    // kPictureScales; 1 for waves and icons, which come at one scale.
    int scale;
    const char* path;
};

// ":/bitmap/<id>.png" for a known picture id (the toolbar strip included) at scale 1,
// ":/bitmap/<scale>x/<id>.png" at the finer scales of kPictureScales, else nullptr.
const char* PicturePath(int id, int scale = 1);
// ":/wave/<id>.wav" for a known wave id, else nullptr.
const char* WavePath(int id);
// ":/icon/<id>-<size>.png" for a known icon id and size, else nullptr.
const char* IconPath(int id, int size);
// Every resource of the program: pictures at scale 1, then at each finer scale, then waves, then
// icons.
std::span<const ResourceEntry> AllResources();
