// The program's desktop preferences, beside kazuro.ini in a Qt settings file of their own: the
// zoom a person chose, where they put the toolbar and the folder of their matches. kazuro.ini keeps
// its six settings and nothing else.
#pragma once

#include "FrameWindow.h"

#include <functional>
#include <optional>
#include <string>

class CDesktopPreferences {
public:
    static constexpr const char* kFileName = "kazuro-desktop.conf";

    // The folder is asked each time the file is read or written; without one nothing is kept.
    explicit CDesktopPreferences(std::function<std::string()> folder = {});

    // The zoom chosen in an earlier run: a whole step, or nothing when none was chosen or the
    // file holds something else.
    std::optional<int> Zoom() const;
    // Keeps the zoom for the next run; false when the file cannot be written.
    bool SetZoom(int zoom) const;
    // The toolbar's place in an earlier run, or nothing when none was kept or the file holds
    // something else.
    std::optional<ToolBarPlace> ToolBarPlacement() const;
    // Keeps the toolbar's place for the next run, its side and corner in one replacement of the
    // file; false when the file cannot be written.
    bool SetToolBarPlacement(const ToolBarPlace& place) const;
    // The folder of the match last saved or opened, where the file boxes open, or nothing when
    // none was kept.
    std::optional<std::string> MatchFolder() const;
    bool SetMatchFolder(const std::string& folder) const;

private:
    std::string Path() const;

    std::function<std::string()> m_folder;
};
