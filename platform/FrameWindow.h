// The main window: caption, menu, accelerators and a docking toolbar around the view's window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CommandTable;
class Window;

// A size in desktop pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
};

enum class ToolBarSide { Top, Bottom, Left, Right, Floating };

// Where the toolbar is: the side of the window it is docked on or, floating, its top-left corner
// on the desktop.
struct ToolBarPlace {
    ToolBarSide side = ToolBarSide::Top;
    int x = 0;
    int y = 0;
    bool operator==(const ToolBarPlace&) const = default;
};

class FrameWindow {
public:
    // Menu items, toolbar buttons and accelerators run the commands of this table.
    explicit FrameWindow(CommandTable& commands);
    ~FrameWindow();
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    void SetCaption(const std::string& caption);
    // The window's icon from the picture of each of these edge lengths.
    void SetIcon(int iconId, const std::vector<int>& sizes);
    // Each reads its table from the program's resources; false when it is missing or broken.
    bool LoadMenu(int menuId);
    bool LoadAccelerators(int acceleratorsId);
    // A toolbar docked at the top, with tooltips from the string table. A person docks it on
    // any side by dragging its handle, or floats it; the window grows to hold it and the whole
    // view, and keeps its size while the drag lasts. Where the platform cannot place or move a
    // window of the program's own (Wayland), the toolbar stays where it is docked.
    bool CreateToolBar(int toolbarId);
    void ShowToolBar(bool visible);
    bool IsToolBarVisible() const;
    ToolBarPlace GetToolBarPlace() const;
    // Docks the toolbar on a side, or floats it with its corner at a place on a screen; a
    // floating place is docked at the top where the platform cannot float it or no screen holds
    // the place.
    void PlaceToolBar(const ToolBarPlace& place);
    // Called each time a person has moved the toolbar to another place.
    void SetToolBarMoved(std::function<void()> moved);
    // The view fills the client area; the outer size is fixed so that, wherever the toolbar
    // is, the view gets exactly its own size, at every zoom.
    void SetView(Window& view);
    // Shows the view at this zoom (also a view set later), and every dialog and message box at
    // as many times its natural size; the window fits around the view at once.
    void SetZoom(int zoom);
    int Zoom() const;
    // The window's outer size, its frame, menu and toolbar included, with the view at this zoom.
    // The frame counts once the window has one.
    WindowSize OuterSizeAtZoom(int zoom) const;
    // The room the window may take on the screen it is on: the screen less the desktop's panels
    // and, where Qt cannot see them (Wayland), a share of the screen kept for them.
    WindowSize ScreenRoom() const;
    // Called once the window is on another screen, or its screen's room has changed.
    void SetScreenChanged(std::function<void()> changed);
    // Shows the window with the keyboard, and runs the view's first drawing at once.
    void Show();
    // A window manager chooses where a new window goes, and moves it there, only as it maps
    // it: this returns once the shown window stands where it stays, running the event loop
    // until then, so that a box opened right after the start finds it there.
    void WaitUntilPlaced();
    void Close();
    // Asks every command of the menu and toolbar for its state.
    void UpdateCommandStates();

    struct Impl;
    Impl& impl() { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};
