// Creates the main window in the start-up order: frame, view (and splash), then the toolbar.
#include "CMainFrame.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "ResourceIds.h"
#include "SceneGeometry.h"
#include "StringIds.h"
#include "StringTable.h"
#include "ZoomSteps.h"

#include <algorithm>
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
    // The splash already follows a zoom chosen earlier, as far as the scene alone fits the
    // screen at it; the zoom the window takes depends on the size of the finished window.
    m_chosenZoom = m_preferences.Zoom();
    const int sceneFits = LargestFittingZoom(m_frame.ScreenRoom(), [](int zoom) {
        return WindowSize{kSceneWidth * zoom, kSceneHeight * zoom};
    });
    m_frame.SetZoom(std::min(m_chosenZoom.value_or(kActualSize), sceneFits));
    m_pView = makeView();
    m_pViewWindow = std::make_unique<Window>(kSceneWidth, kSceneHeight);
    m_pView->Create(*m_pViewWindow);
    m_pView->RegisterCommands(m_commands);
    m_frame.SetView(*m_pViewWindow);
    if (!m_frame.CreateToolBar(toolbarId))
        return false;
    if (const std::optional<ToolBarPlace> place = m_preferences.ToolBarPlacement())
        m_frame.PlaceToolBar(*place);
    m_frame.SetToolBarMoved(
        [this] { m_preferences.SetToolBarPlacement(m_frame.GetToolBarPlace()); });
    FitScreen();
    m_frame.SetScreenChanged([this] { FitScreen(); });
    m_commands.OnCommand(ID_APP_EXIT, [this] { m_frame.Close(); });
    RegisterToolBarCommands();
    RegisterZoomCommands();
    return true;
}

void CMainFrame::RegisterToolBarCommands() {
    m_commands.OnCommand(ID_VIEW_TOOLBAR,
                         [this] { m_frame.ShowToolBar(!m_frame.IsToolBarVisible()); });
    m_commands.OnUpdateCommandUI(ID_VIEW_TOOLBAR,
                                 [this](CCmdUI& ui) { ui.SetCheck(m_frame.IsToolBarVisible()); });
}

int CMainFrame::FittingZoom() const {
    return LargestFittingZoom(m_frame.ScreenRoom(),
                              [this](int zoom) { return m_frame.OuterSizeAtZoom(zoom); });
}

void CMainFrame::FitScreen() {
    const int fitting = FittingZoom();
    const int zoom = m_chosenZoom ? std::min(*m_chosenZoom, fitting) : fitting;
    if (zoom != m_frame.Zoom())
        m_frame.SetZoom(zoom);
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
    return IsZoomStep(zoom) && zoom != m_frame.Zoom() && !(m_pView && m_pView->IsDragging()) &&
           (zoom < m_frame.Zoom() || zoom <= FittingZoom());
}

// A zoom that cannot be kept for the next run is still shown in this one.
void CMainFrame::OnViewZoom(int zoom) {
    if (!CanZoomTo(zoom))
        return;
    m_frame.SetZoom(zoom);
    m_chosenZoom = zoom;
    m_preferences.SetZoom(zoom);
}

void CMainFrame::Show() {
    m_frame.Show();
}
