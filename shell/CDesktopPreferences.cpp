// The zoom under [view] in kazuro-desktop.conf, in the folder of the settings file.
#include "CDesktopPreferences.h"

#include "Preferences.h"
#include "ZoomSteps.h"

#include <filesystem>

namespace {

constexpr const char* kZoomKey = "view/zoom";

} // namespace

CDesktopPreferences::CDesktopPreferences(std::function<std::string()> folder)
    : m_folder(std::move(folder)) {}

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
