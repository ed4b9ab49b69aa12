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
#include <optional>

class CommandTable;

class CMainFrame {
public:
    CMainFrame(CommandTable& commands, CDesktopPreferences preferences);

    // Builds the window around a view made by makeView (whose constructor shows the splash),
    // then the toolbar, where it was kept; false when the toolbar cannot be created. The window
    // takes the zoom chosen in an earlier run, or else the largest at which it fits the screen.
    bool Create(const std::function<std::unique_ptr<CKazuroView>()>& makeView,
                int toolbarId = kMainResource);
    void Show();

    // Shows the board at this whole step and keeps it for the next run; a step out of range,
    // the current one, one at which the window would not fit the screen, or any step while a
    // number is dragged, changes nothing.
    void OnViewZoom(int zoom);
    bool CanZoomTo(int zoom) const;

    FrameWindow& Frame() { return m_frame; }
    CKazuroView& View() { return *m_pView; }

private:
    void RegisterZoomCommands();
    void RegisterToolBarCommands();
    // The largest step at which the window fits the screen it is on.
    int FittingZoom() const;
    // Shows the zoom chosen (or, before any choice, the first start's), lowered to the largest
    // that fits the screen: a choice that does not fit here still holds on a larger screen.
    void FitScreen();

    CommandTable& m_commands;
    CDesktopPreferences m_preferences;
    std::optional<int> m_chosenZoom;
    FrameWindow m_frame;
    std::unique_ptr<Window> m_pViewWindow;
    // Declared last so that the view goes first, while its window still exists.
    std::unique_ptr<CKazuroView> m_pView;
};
