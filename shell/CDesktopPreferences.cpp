// The zoom under [view], the toolbar's place under [toolbar] and the matches' folder under [files]
// in kazuro-desktop.conf, in the folder of the settings file.
#include "CDesktopPreferences.h"

#include "Preferences.h"
#include "ZoomSteps.h"

#include <filesystem>

namespace {

// Keeps the zoom, the toolbar's place and the matches' folder as entries of one settings file.
// Each public method first tests whether a folder function was given, then opens the file anew
// through Path(), so no value is cached between calls. The zoom and the toolbar's place are
// checked on reading; the folder's text is handed on as read.
constexpr const char* kZoomKey = "view/zoom";
// The side is 0 top, 1 bottom, 2 left, 3 right or 4 floating, at the corner x, y.
constexpr const char* kToolBarSideKey = "toolbar/side";
constexpr const char* kToolBarXKey = "toolbar/x";
constexpr const char* kToolBarYKey = "toolbar/y";
// The side is stored as its enumerator's number, so reordering ToolBarSide would change what files
// already written mean.
constexpr int kLastSide = static_cast<int>(ToolBarSide::Floating);
constexpr const char* kMatchFolderKey = "files/folder";

} // namespace

CDesktopPreferences::CDesktopPreferences(std::function<std::string()> folder)
    : m_folder(std::move(folder)) {}

// Callers test m_folder first, since calling an empty std::function throws.
std::string CDesktopPreferences::Path() const {
    return (std::filesystem::path(m_folder()) / kFileName).string();
}

std::optional<int> CDesktopPreferences::Zoom() const {
    if (!m_folder)
        return std::nullopt;
    const std::optional<int> zoom = Preferences(Path()).ReadInt(kZoomKey);
    return zoom && IsZoomStep(*zoom) ? zoom : std::nullopt;
}

bool CDesktopPreferences::SetZoom(int zoom) const {
    return m_folder && Preferences(Path()).WriteInt(kZoomKey, zoom);
}

std::optional<ToolBarPlace> CDesktopPreferences::ToolBarPlacement() const {
    if (!m_folder)
        return std::nullopt;
    const Preferences file(Path());
    const std::optional<int> side = file.ReadInt(kToolBarSideKey);
    // The range is tested before the cast: a stored 5 or -1 counts as no place kept.
    if (!side || *side < 0 || *side > kLastSide)
        return std::nullopt;
    ToolBarPlace place{static_cast<ToolBarSide>(*side)};
    // A docked toolbar needs no corner, so a missing x or y matters only when floating.
    if (place.side != ToolBarSide::Floating)
        return place;
    const std::optional<int> x = file.ReadInt(kToolBarXKey);
    const std::optional<int> y = file.ReadInt(kToolBarYKey);
    if (!x || !y)
        return std::nullopt;
    place.x = *x;
    place.y = *y;
    return place;
}

bool CDesktopPreferences::SetToolBarPlacement(const ToolBarPlace& place) const {
    if (!m_folder)
        return false;
    return Preferences(Path()).WriteInts({{kToolBarSideKey, static_cast<int>(place.side)},
                                          {kToolBarXKey, place.x},
                                          {kToolBarYKey, place.y}});
}

std::optional<std::string> CDesktopPreferences::MatchFolder() const {
    if (!m_folder)
        return std::nullopt;
    return Preferences(Path()).ReadText(kMatchFolderKey);
}

bool CDesktopPreferences::SetMatchFolder(const std::string& folder) const {
    return m_folder && Preferences(Path()).WriteText(kMatchFolderKey, folder);
}
