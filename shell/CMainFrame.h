// The main window: a fixed-size frame with the menu, the docking toolbar and the view, at a
// zoom kept between runs.
#pragma once

#include "CDesktopPreferences.h"
#include "CKazuroView.h"
#include "FrameWindow.h"
#include "ResourceIds.h"
#include "Window.h"

#include <functional>
#include <memory>

class CommandTable;

class CMainFrame {
public:
    CMainFrame(CommandTable& commands, CDesktopPreferences preferences);

    // Builds the window around a view made by makeView (whose constructor shows the splash),
    // then the toolbar; false when the toolbar cannot be created. The window takes the zoom
    // chosen in an earlier run, or else the largest at which it stays under half the screen's
    // height.
    bool Create(const std::function<std::unique_ptr<CKazuroView>()>& makeView,
                int toolbarId = kMainResource);
    void Show();

    // Shows the board at this whole step and keeps it for the next run; a step out of range,
    // the current one, or any step while a number is dragged, changes nothing.
    void OnViewZoom(int zoom);
    bool CanZoomTo(int zoom) const;

    FrameWindow& Frame() { return m_frame; }
    CKazuroView& View() { return *m_pView; }

private:
    void RegisterZoomCommands();

    CommandTable& m_commands;
    CDesktopPreferences m_preferences;
    FrameWindow m_frame;
    std::unique_ptr<Window> m_pViewWindow;
    // Declared last so that the view goes first, while its window still exists.
    std::unique_ptr<CKazuroView> m_pView;
};
