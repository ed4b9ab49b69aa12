// Creates the main window in the start-up order: frame, view (and splash), then the toolbar.
#include "CMainFrame.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "ResourceIds.h"
#include "SceneGeometry.h"
#include "StringIds.h"
#include "StringTable.h"

CMainFrame::CMainFrame(CommandTable& commands) : m_commands(commands), m_frame(commands) {
    // The document has no name, so the caption is the document template's window title.
    const std::string description = LoadString(IDS_MAIN_DOCUMENT);
    m_frame.SetCaption(description.substr(0, description.find('\n')));
    m_frame.SetIcon(kMainIcon, {std::begin(kIconSizes), std::end(kIconSizes)});
}

bool CMainFrame::Create(const std::function<std::unique_ptr<CKazuroView>()>& makeView,
                        int toolbarId) {
    m_frame.LoadMenu(kMainResource);
    m_frame.LoadAccelerators(kMainResource);
    m_pView = makeView();
    m_pViewWindow = std::make_unique<Window>(kSceneWidth, kSceneHeight);
    m_pView->Create(*m_pViewWindow);
    m_pView->RegisterCommands(m_commands);
    m_frame.SetView(*m_pViewWindow);
    if (!m_frame.CreateToolBar(toolbarId))
        return false;
    m_commands.OnCommand(ID_APP_EXIT, [this] { m_frame.Close(); });
    m_commands.OnCommand(ID_VIEW_TOOLBAR,
                         [this] { m_frame.ShowToolBar(!m_frame.IsToolBarVisible()); });
    m_commands.OnUpdateCommandUI(ID_VIEW_TOOLBAR,
                                 [this](CCmdUI& ui) { ui.SetCheck(m_frame.IsToolBarVisible()); });
    return true;
}

void CMainFrame::Show() {
    m_frame.Show();
}
