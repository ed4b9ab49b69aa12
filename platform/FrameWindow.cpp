// The main window on QMainWindow: menu, toolbar and accelerators built from the resource tables.
#include "FrameWindow.h"

#include "CommandTable.h"
#include "Picture.h"
#include "ResourceIds.h"
#include "Window.h"
#include "qt/ModalOwner.h"
#include "qt/PictureImpl.h"
#include "qt/ResourceLocation.h"
#include "qt/UiResource.h"
#include "qt/WindowImpl.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaEnum>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <map>
#include <optional>

namespace {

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

    CommandTable& commands;
    QMainWindow window;
    QToolBar* toolBar = nullptr;
    Window* view = nullptr;
    int zoom = 1;
    std::map<int, QAction*> actions;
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
    if (!view)
        return;
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.adjustSize();
    window.setFixedSize(window.sizeHint());
}

void FrameWindow::Impl::FollowToolBar() {
    // The layout takes the toolbar's new place only once the event that moved it is done.
    const auto refit = [this] { QTimer::singleShot(0, &window, [this] { FixOuterSize(); }); };
    QObject::connect(toolBar, &QToolBar::topLevelChanged, &window, refit);
    QObject::connect(toolBar, &QToolBar::orientationChanged, &window, refit);
    QObject::connect(toolBar, &QToolBar::visibilityChanged, &window, refit);
}

FrameWindow::FrameWindow(CommandTable& commands) : m_impl(std::make_unique<Impl>(commands)) {
    // A fixed-size window offers no maximise button; the hint must be customised to say so.
    m_impl->window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowCloseButtonHint);
    // The menu bar and the toolbar have no menu of their own: menu 128 is the whole menu.
    m_impl->window.setContextMenuPolicy(Qt::NoContextMenu);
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

// The window manager's frame counts once the window has one.
int FrameWindow::HeightAtZoom(int zoom) const {
    const QMainWindow& window = m_impl->window;
    const int frame = window.frameGeometry().height() - window.height();
    const Window* view = m_impl->view;
    const int viewHeight = view ? view->Height() : 0;
    const int shownZoom = view ? view->Zoom() : zoom;
    return frame + window.height() + viewHeight * (zoom - shownZoom);
}

int FrameWindow::AvailableScreenHeight() const {
    const QScreen* screen = m_impl->window.screen();
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry().height();
}

void FrameWindow::Show() {
    m_impl->window.show();
    UpdateCommandStates();
    if (m_impl->view) {
        m_impl->view->SetFocus();
        m_impl->view->Invalidate();
        m_impl->view->UpdateWindow();
    }
}

void FrameWindow::Close() {
    m_impl->window.close();
}

void FrameWindow::UpdateCommandStates() {
    m_impl->Refresh();
}
