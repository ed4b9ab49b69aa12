// The main window on QMainWindow: menu, toolbar and accelerators built from the resource tables.
#include "FrameWindow.h"

#include "CommandTable.h"
#include "Picture.h"
#include "ResourceIds.h"
#include "Window.h"
#include "qt/DesktopSession.h"
#include "qt/ModalOwner.h"
#include "qt/PictureImpl.h"
#include "qt/ResourceLocation.h"
#include "qt/UiResource.h"
#include "qt/WindowImpl.h"

#include <QAction>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <map>
#include <optional>

namespace {

// A window manager that keeps a new window hidden longer than this (it starts it minimised) does
// not hold the program back for it.
constexpr int kPlacementWaitMs = 2000;

// Ends the loop once the window it watches is shown on the screen.
class ExposeWatcher : public QObject {
public:
    explicit ExposeWatcher(QEventLoop& loop) : m_loop(loop) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};

// Classic toolbar bitmaps paint the button face in light grey; it shows the real face here.
constexpr QRgb kButtonFace = qRgb(192, 192, 192);

QString ToolTipOf(int commandId) {
    return StringResource(commandId).section(u'\n', 1);
}

// A disabled button shows its picture in grey, lightened towards the button's face, so that it
// plainly differs from an enabled one.
QPixmap Greyed(const QPixmap& face) {
    QImage image = face.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            const int light = 128 + grey / 2;
            line[x] = qRgba(light, light, light, qAlpha(line[x]) / 2);
        }
    }
    image.setDevicePixelRatio(face.devicePixelRatio());
    return QPixmap::fromImage(image);
}

// The keys of an accelerator line: "key <sequence>" names one, "standard <name>" the
// desktop's bindings of one of Qt's standard keys (Undo, Redo, SaveAs...), which may be none.
std::optional<QList<QKeySequence>> AcceleratorKeys(const QStringList& words) {
    if (words[0] == u"key")
        return QList<QKeySequence>{QKeySequence(words[1])};
    if (words[0] != u"standard")
        return std::nullopt;
    bool known = false;
    const int standard = QMetaEnum::fromType<QKeySequence::StandardKey>().keyToValue(
        words[1].toLatin1().constData(), &known);
    if (!known)
        return std::nullopt;
    return QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(standard));
}

// A button's picture from each set of the strip, so that every screen shows the one drawn for
// its device pixels. The finer sets are drawn smoothly over their face, and the classic grey may
// lie inside a picture there, so only the 1x set has its face cut out.
QIcon ButtonIcon(const Picture& strip, int index, QSize size) {
    QIcon icon;
    for (int scale : kPictureScales) {
        const QImage& set = strip.impl().AtScale(scale);
        QPixmap face = QPixmap::fromImage(
            set.copy(QRect(QPoint(index * size.width(), 0) * scale, size * scale)));
        if (scale == 1)
            face.setMask(face.createMaskFromColor(QColor(kButtonFace)));
        face.setDevicePixelRatio(scale);
        icon.addPixmap(face);
        icon.addPixmap(Greyed(face), QIcon::Disabled);
    }
    return icon;
}

const std::pair<ToolBarSide, Qt::ToolBarArea> kToolBarAreas[] = {
    {ToolBarSide::Top, Qt::TopToolBarArea},
    {ToolBarSide::Bottom, Qt::BottomToolBarArea},
    {ToolBarSide::Left, Qt::LeftToolBarArea},
    {ToolBarSide::Right, Qt::RightToolBarArea},
};

// The side of a docked toolbar's area, and the area of a side; the top for anything else.
ToolBarSide SideOf(Qt::ToolBarArea area) {
    for (const auto& [side, sideArea] : kToolBarAreas)
        if (sideArea == area)
            return side;
    return ToolBarSide::Top;
}

Qt::ToolBarArea AreaOf(ToolBarSide side) {
    for (const auto& [areaSide, area] : kToolBarAreas)
        if (areaSide == side)
            return area;
    return Qt::TopToolBarArea;
}

// Tells the window when a person presses on the toolbar itself (its handle, where a drag
// begins) and when the press ends.
class PressWatch : public QObject {
public:
    PressWatch(QObject* parent, std::function<void()> pressed, std::function<void()> released)
        : QObject(parent), m_pressed(std::move(pressed)), m_released(std::move(released)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                (event->type() == QEvent::MouseButtonPress ? m_pressed : m_released)();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_pressed;
    std::function<void()> m_released;
};

} // namespace

struct FrameWindow::Impl {
    explicit Impl(CommandTable& table) : commands(table) {}

    QAction* ActionFor(int id, const QString& text);
    void Run(int id);
    void Refresh();
    bool AddMenuItems(QMenu& menu, const std::vector<QStringList>& lines, size_t& next);
    void FixOuterSize();
    // The window's size follows the toolbar when it is docked elsewhere, floated or hidden.
    void FollowToolBar();
    // While a person drags the toolbar, the window keeps its size, and the view may be cut for
    // a moment, so that a side of the window can make room for the toolbar; Qt docks it only
    // where the window holds it beside the view's smallest size.
    void BeginToolBarDrag();
    void EndToolBarDrag();
    // Fits the window around the toolbar's new place, and tells of a place a person chose.
    void Settle();
    ToolBarPlace Place() const;
    void WatchScreen(QScreen* screen);
    void TellScreenChanged();

    CommandTable& commands;
    QMainWindow window;
    QToolBar* toolBar = nullptr;
    Window* view = nullptr;
    int zoom = 1;
    std::map<int, QAction*> actions;
    bool draggingToolBar = false;
    ToolBarPlace knownPlace;
    std::function<void()> toolBarMoved;
    std::function<void()> screenChanged;
    QMetaObject::Connection screenRoomChanged;
};

QAction* FrameWindow::Impl::ActionFor(int id, const QString& text) {
    QAction*& action = actions[id];
    if (!action) {
        action = new QAction(text, &window);
        // The menu shows texts only; the pictures belong to the toolbar's buttons.
        action->setIconVisibleInMenu(false);
        QObject::connect(action, &QAction::triggered, &window, [this, id] { Run(id); });
    } else if (!text.isEmpty()) {
        action->setText(text);
    }
    return action;
}

void FrameWindow::Impl::Run(int id) {
    if (commands.State(id).IsEnabled())
        commands.Execute(id);
    Refresh();
}

void FrameWindow::Impl::Refresh() {
    for (auto& [actionId, action] : actions) {
        const CCmdUI state = commands.State(actionId);
        action->setEnabled(state.IsEnabled());
        action->setCheckable(state.IsChecked());
        action->setChecked(state.IsChecked());
    }
}

// Reads menu lines up to the "end" that closes this menu.
bool FrameWindow::Impl::AddMenuItems(QMenu& menu, const std::vector<QStringList>& lines,
                                     size_t& next) {
    while (next < lines.size()) {
        const QStringList& words = lines[next++];
        if (words[0] == u"end")
            return true;
        if (words[0] == u"separator") {
            menu.addSeparator();
        } else if (words[0] == u"popup" && words.size() == 2) {
            QMenu* sub = menu.addMenu(words[1]);
            QObject::connect(sub, &QMenu::aboutToShow, &window, [this] { Refresh(); });
            if (!AddMenuItems(*sub, lines, next))
                return false;
        } else if (words[0] == u"item" && words.size() == 3) {
            menu.addAction(ActionFor(words[1].toInt(), words[2]));
        } else {
            return false;
        }
    }
    return false;
}

// The view keeps its own fixed size, so the window is whatever the menu, the toolbar where it
// is docked, and the view need.
void FrameWindow::Impl::FixOuterSize() {
    if (!view || draggingToolBar)
        return;
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.adjustSize();
    window.setFixedSize(window.sizeHint());
}

void FrameWindow::Impl::FollowToolBar() {
    // The layout takes the toolbar's new place only once the event that moved it is done.
    const auto refit = [this] { QTimer::singleShot(0, &window, [this] { Settle(); }); };
    QObject::connect(toolBar, &QToolBar::topLevelChanged, &window, refit);
    QObject::connect(toolBar, &QToolBar::orientationChanged, &window, refit);
    QObject::connect(toolBar, &QToolBar::visibilityChanged, &window, refit);
    toolBar->installEventFilter(new PressWatch(
        toolBar, [this] { BeginToolBarDrag(); },
        [this] { QTimer::singleShot(0, &window, [this] { EndToolBarDrag(); }); }));
}

void FrameWindow::Impl::BeginToolBarDrag() {
    if (!view || draggingToolBar)
        return;
    draggingToolBar = true;
    view->impl().widget->setMinimumSize(0, 0);
}

void FrameWindow::Impl::EndToolBarDrag() {
    if (!draggingToolBar)
        return;
    draggingToolBar = false;
    QWidget& widget = *view->impl().widget;
    widget.setMinimumSize(widget.maximumSize());
    Settle();
}

void FrameWindow::Impl::Settle() {
    FixOuterSize();
    if (!toolBar || draggingToolBar)
        return;
    const ToolBarPlace place = Place();
    if (place == knownPlace)
        return;
    knownPlace = place;
    if (toolBarMoved)
        toolBarMoved();
}

ToolBarPlace FrameWindow::Impl::Place() const {
    if (!toolBar)
        return {};
    if (toolBar->isFloating())
        return {ToolBarSide::Floating, toolBar->x(), toolBar->y()};
    return {SideOf(window.toolBarArea(toolBar))};
}

void FrameWindow::Impl::WatchScreen(QScreen* screen) {
    QObject::disconnect(screenRoomChanged);
    if (screen)
        screenRoomChanged = QObject::connect(screen, &QScreen::availableGeometryChanged, &window,
                                             [this] { TellScreenChanged(); });
}

void FrameWindow::Impl::TellScreenChanged() {
    if (screenChanged)
        screenChanged();
}

FrameWindow::FrameWindow(CommandTable& commands) : m_impl(std::make_unique<Impl>(commands)) {
    // A fixed-size window offers no maximise button; the hint must be customised to say so.
    m_impl->window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowCloseButtonHint);
    // The menu bar and the toolbar have no menu of their own: menu 128 is the whole menu.
    m_impl->window.setContextMenuPolicy(Qt::NoContextMenu);
    // A toolbar dropped on a side is docked at once, so the window fits around it at once.
    m_impl->window.setAnimated(false);
}

FrameWindow::~FrameWindow() = default;

void FrameWindow::SetIcon(int iconId, const std::vector<int>& sizes) {
    QIcon icon;
    for (int size : sizes)
        if (const QString path = IconResource(iconId, size); !path.isEmpty())
            icon.addFile(path, QSize(size, size));
    m_impl->window.setWindowIcon(icon);
}

void FrameWindow::SetCaption(const std::string& caption) {
    m_impl->window.setWindowTitle(QString::fromStdString(caption));
}

bool FrameWindow::LoadMenu(int menuId) {
    const auto lines = ReadUiResource(QStringLiteral("menu%1.txt").arg(menuId));
    if (!lines)
        return false;
    QMenuBar* bar = m_impl->window.menuBar();
    size_t next = 0;
    while (next < lines->size()) {
        const QStringList& words = (*lines)[next++];
        if (words[0] != u"popup" || words.size() != 2)
            return false;
        QMenu* menu = bar->addMenu(words[1]);
        QObject::connect(menu, &QMenu::aboutToShow, &m_impl->window, [this] { m_impl->Refresh(); });
        if (!m_impl->AddMenuItems(*menu, *lines, next))
            return false;
    }
    m_impl->FixOuterSize();
    return true;
}

// Each command's keys go to its one action, so that the menu shows the first of them; a key
// that an earlier line gave to a command stays with it.
bool FrameWindow::LoadAccelerators(int acceleratorsId) {
    const auto lines = ReadUiResource(QStringLiteral("accel%1.txt").arg(acceleratorsId));
    if (!lines)
        return false;
    std::vector<int> ids;
    std::map<int, QList<QKeySequence>> keysOf;
    QList<QKeySequence> taken;
    for (const QStringList& words : *lines) {
        const auto keys = words.size() == 3 ? AcceleratorKeys(words) : std::nullopt;
        if (!keys)
            return false;
        const int id = words[2].toInt();
        if (!keysOf.contains(id))
            ids.push_back(id);
        for (const QKeySequence& key : *keys) {
            if (!key.isEmpty() && !taken.contains(key)) {
                taken << key;
                keysOf[id] << key;
            }
        }
    }
    for (int id : ids) {
        QAction* action = m_impl->ActionFor(id, QString());
        action->setShortcuts(keysOf[id]);
        m_impl->window.addAction(action);
    }
    m_impl->Refresh();
    return true;
}

bool FrameWindow::CreateToolBar(int toolbarId) {
    const auto lines = ReadUiResource(QStringLiteral("toolbar%1.txt").arg(toolbarId));
    if (!lines || lines->empty() || lines->front().size() != 4 || lines->front()[0] != u"bitmap")
        return false;
    const QStringList& head = lines->front();
    Picture strip;
    const QSize button(head[2].toInt(), head[3].toInt());
    if (!strip.Load(head[1].toInt()) || button.isEmpty())
        return false;
    auto* bar = new QToolBar(&m_impl->window);
    bar->setObjectName(QStringLiteral("toolbar%1").arg(toolbarId));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    // Qt drags a toolbar out of its line as a window of its own, which a Wayland compositor
    // places where it likes and never lets the drag move: there the toolbar has no handle.
    bar->setMovable(!CompositorPlacesWindows());
    bar->setIconSize(button);
    int index = 0;
    for (auto line = lines->begin() + 1; line != lines->end(); ++line, ++index) {
        if (line->size() != 2 || (*line)[0] != u"button")
            return false;
        const int id = (*line)[1].toInt();
        QAction* action = m_impl->ActionFor(id, QString());
        action->setIcon(ButtonIcon(strip, index, button));
        action->setToolTip(ToolTipOf(id));
        bar->addAction(action);
    }
    m_impl->toolBar = bar;
    m_impl->window.addToolBar(Qt::TopToolBarArea, bar);
    m_impl->FollowToolBar();
    m_impl->FixOuterSize();
    return true;
}

void FrameWindow::ShowToolBar(bool visible) {
    if (m_impl->toolBar)
        m_impl->toolBar->setVisible(visible);
}

bool FrameWindow::IsToolBarVisible() const {
    return m_impl->toolBar && !m_impl->toolBar->isHidden();
}

ToolBarPlace FrameWindow::GetToolBarPlace() const {
    return m_impl->Place();
}

void FrameWindow::PlaceToolBar(const ToolBarPlace& place) {
    QToolBar* bar = m_impl->toolBar;
    if (!bar)
        return;
    const bool visible = !bar->isHidden();
    const QPoint corner(place.x, place.y);
    if (place.side == ToolBarSide::Floating && !CompositorPlacesWindows() &&
        QGuiApplication::screenAt(corner)) {
        // The flags a floating toolbar has when a person drops it away from the window.
        bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        bar->move(corner);
    } else {
        m_impl->window.addToolBar(AreaOf(place.side), bar);
    }
    bar->setVisible(visible);
    m_impl->knownPlace = GetToolBarPlace();
    m_impl->FixOuterSize();
}

void FrameWindow::SetToolBarMoved(std::function<void()> moved) {
    m_impl->toolBarMoved = std::move(moved);
}

void FrameWindow::SetView(Window& view) {
    m_impl->view = &view;
    m_impl->window.setCentralWidget(view.impl().widget);
    view.SetAfterDraw([this] { UpdateCommandStates(); });
    view.impl().resized = [this] { m_impl->FixOuterSize(); };
    view.SetZoom(m_impl->zoom);
    m_impl->FixOuterSize();
}

void FrameWindow::SetZoom(int zoom) {
    m_impl->zoom = zoom;
    SetBoxZoom(m_impl->window, zoom);
    if (m_impl->view)
        m_impl->view->SetZoom(zoom);
}

int FrameWindow::Zoom() const {
    return m_impl->zoom;
}

WindowSize FrameWindow::OuterSizeAtZoom(int zoom) const {
    const QMainWindow& window = m_impl->window;
    const QSize outer = window.frameGeometry().size();
    const Window* view = m_impl->view;
    if (!view)
        return {outer.width(), outer.height()};
    const int steps = zoom - view->Zoom();
    return {outer.width() + view->Width() * steps, outer.height() + view->Height() * steps};
}

WindowSize FrameWindow::ScreenRoom() const {
    const QScreen* screen = m_impl->window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    return {area.width(), area.height() - UnseenDesktopHeight(screen->geometry().height())};
}

void FrameWindow::SetScreenChanged(std::function<void()> changed) {
    m_impl->screenChanged = std::move(changed);
}

void FrameWindow::Show() {
    m_impl->window.show();
    if (QWindow* handle = m_impl->window.windowHandle()) {
        QObject::connect(handle, &QWindow::screenChanged, &m_impl->window, [this](QScreen* screen) {
            m_impl->WatchScreen(screen);
            m_impl->TellScreenChanged();
        });
        m_impl->WatchScreen(handle->screen());
    }
    UpdateCommandStates();
    if (m_impl->view) {
        m_impl->view->SetFocus();
        m_impl->view->Invalidate();
        m_impl->view->UpdateWindow();
    }
    // The keyboard goes to the new window; without a window manager nobody else gives it.
    m_impl->window.activateWindow();
}

void FrameWindow::WaitUntilPlaced() {
    QWindow* handle = m_impl->window.windowHandle();
    if (!handle || handle->isExposed())
        return;
    QEventLoop loop;
    ExposeWatcher watcher(loop);
    handle->installEventFilter(&watcher);
    QTimer::singleShot(kPlacementWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    handle->removeEventFilter(&watcher);
}

void FrameWindow::Close() {
    m_impl->window.close();
}

void FrameWindow::UpdateCommandStates() {
    m_impl->Refresh();
}
