// The main window: a fixed-size frame with the menu, the docking toolbar and the view.
#pragma once

#include "CKazuroView.h"
#include "FrameWindow.h"
#include "ResourceIds.h"
#include "Window.h"

#include <functional>
#include <memory>

class CommandTable;

class CMainFrame {
public:
    explicit CMainFrame(CommandTable& commands);

    // Builds the window around a view made by makeView (whose constructor shows the splash),
    // then the toolbar; false when the toolbar cannot be created.
    bool Create(const std::function<std::unique_ptr<CKazuroView>()>& makeView,
                int toolbarId = kMainResource);
    void Show();

    FrameWindow& Frame() { return m_frame; }
    CKazuroView& View() { return *m_pView; }

private:
    CommandTable& m_commands;
    FrameWindow m_frame;
    std::unique_ptr<Window> m_pViewWindow;
    // Declared last so that the view goes first, while its window still exists.
    std::unique_ptr<CKazuroView> m_pView;
};
