// The main window: caption, menu, accelerators and a docking toolbar around the view's window.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CommandTable;
class Window;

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
    // A toolbar docked at the top, dockable on any side and floatable, with tooltips from the
    // string table.
    bool CreateToolBar(int toolbarId);
    void ShowToolBar(bool visible);
    bool IsToolBarVisible() const;
    // The view fills the client area; the outer size is fixed so that, wherever the toolbar
    // is, the view gets exactly its own size, at every zoom.
    void SetView(Window& view);
    // Shows the view at this zoom (also a view set later), and every dialog and message box at
    // as many times its natural size; the window fits around the view at once.
    void SetZoom(int zoom);
    int Zoom() const;
    // The window's height, menu and toolbar included, with the view at this zoom.
    int HeightAtZoom(int zoom) const;
    // The height of the screen the window is on, less the desktop's panels.
    int AvailableScreenHeight() const;
    // Shows the window and runs the view's first drawing at once.
    void Show();
    void Close();
    // Asks every command of the menu and toolbar for its state.
    void UpdateCommandStates();

    struct Impl;
    Impl& impl() { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};
