// Creates the main window in the start-up order: frame, view (and splash), then the toolbar.
#include "CMainFrame.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "ResourceIds.h"
#include "SceneGeometry.h"
#include "StringIds.h"
#include "StringTable.h"
#include "ZoomSteps.h"

#include <optional>

CMainFrame::CMainFrame(CommandTable& commands, CDesktopPreferences preferences)
    : m_commands(commands), m_preferences(std::move(preferences)), m_frame(commands) {
    // The document has no name, so the caption is the document template's window title.
    const std::string description = LoadString(IDS_MAIN_DOCUMENT);
    m_frame.SetCaption(description.substr(0, description.find('\n')));
    m_frame.SetIcon(kMainIcon, {std::begin(kIconSizes), std::end(kIconSizes)});
}

bool CMainFrame::Create(const std::function<std::unique_ptr<CKazuroView>()>& makeView,
                        int toolbarId) {
    m_frame.LoadMenu(kMainResource);
    m_frame.LoadAccelerators(kMainResource);
    // The splash already follows a zoom chosen earlier; the first start's zoom depends on the
    // height of the finished window.
    const std::optional<int> chosen = m_preferences.Zoom();
    m_frame.SetZoom(chosen.value_or(kActualSize));
    m_pView = makeView();
    m_pViewWindow = std::make_unique<Window>(kSceneWidth, kSceneHeight);
    m_pView->Create(*m_pViewWindow);
    m_pView->RegisterCommands(m_commands);
    m_frame.SetView(*m_pViewWindow);
    if (!m_frame.CreateToolBar(toolbarId))
        return false;
    if (!chosen)
        m_frame.SetZoom(FirstStartZoom(m_frame.AvailableScreenHeight(),
                                       [this](int zoom) { return m_frame.HeightAtZoom(zoom); }));
    m_commands.OnCommand(ID_APP_EXIT, [this] { m_frame.Close(); });
    m_commands.OnCommand(ID_VIEW_TOOLBAR,
                         [this] { m_frame.ShowToolBar(!m_frame.IsToolBarVisible()); });
    m_commands.OnUpdateCommandUI(ID_VIEW_TOOLBAR,
                                 [this](CCmdUI& ui) { ui.SetCheck(m_frame.IsToolBarVisible()); });
    RegisterZoomCommands();
    return true;
}

void CMainFrame::RegisterZoomCommands() {
    const std::pair<int, std::function<int()>> steps[] = {
        {ID_VIEW_ZOOM_IN, [this] { return m_frame.Zoom() + 1; }},
        {ID_VIEW_ZOOM_OUT, [this] { return m_frame.Zoom() - 1; }},
        {ID_VIEW_ACTUAL_SIZE, [] { return kActualSize; }},
    };
    for (const auto& [id, target] : steps) {
        m_commands.OnCommand(id, [this, target] { OnViewZoom(target()); });
        m_commands.OnUpdateCommandUI(
            id, [this, target](CCmdUI& ui) { ui.Enable(CanZoomTo(target())); });
    }
}

// A drag holds the scene it saved at the zoom it began with, so the zoom waits for the drop.
bool CMainFrame::CanZoomTo(int zoom) const {
    return IsZoomStep(zoom) && zoom != m_frame.Zoom() && !(m_pView && m_pView->IsDragging());
}

// A zoom that cannot be kept for the next run is still shown in this one.
void CMainFrame::OnViewZoom(int zoom) {
    if (!CanZoomTo(zoom))
        return;
    m_frame.SetZoom(zoom);
    m_preferences.SetZoom(zoom);
}

void CMainFrame::Show() {
    m_frame.Show();
}
