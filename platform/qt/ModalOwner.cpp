// Finds the main window, centres modal boxes over it or on the screen, keeps its zoom, and
// gives it the keyboard back after a box.
#include "ModalOwner.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

namespace {

// The main window carries its zoom, so the boxes find it wherever they are opened from.
constexpr char kZoomProperty[] = "boxZoom";

// The program's main window when it is visible, else nothing.
QWidget* VisibleMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

// The window manager's frame around a window, as far as it is known.
QMargins FrameOf(const QWidget& window) {
    const QRect inside = window.geometry();
    const QRect outside = window.frameGeometry();
    return {inside.left() - outside.left(), inside.top() - outside.top(),
            outside.right() - inside.right(), outside.bottom() - inside.bottom()};
}

// Centres the box's frame over the owner's, or on the screen's work area without an owner, and
// keeps it on that work area: a box wider than a main window in the screen's corner stays whole.
// A box gets its frame only once it is shown, and until then is placed by its inside; it is
// taken to be framed as the owner is.
void CentreOver(QWidget& box, QWidget* owner) {
    const QScreen* screen =
        owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen->availableGeometry();
    const QRect area = owner ? owner->frameGeometry() : work;
    const QMargins frame = owner ? FrameOf(*owner) : QMargins();
    const QSize outer = box.size().grownBy(frame);
    const QPoint centred = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    const auto within = [](int at, int low, int high, int size) {
        return std::clamp(at, low, std::max(low, high + 1 - size));
    };
    const QPoint corner(within(centred.x(), work.left(), work.right(), outer.width()),
                        within(centred.y(), work.top(), work.bottom(), outer.height()));
    box.move(corner + QPoint(frame.left(), frame.top()));
}

// Keeps a box centred over its owner as it takes its size, until it is first drawn on the
// screen: from then on the person may move or resize it.
class CentreKeeper : public QObject {
public:
    CentreKeeper(QWidget& box, QWidget* owner) : QObject(&box), m_box(box), m_owner(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            CentreOver(m_box, m_owner);
        else if (event->type() == QEvent::Paint || event->type() == QEvent::Hide)
            deleteLater();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_box;
    QPointer<QWidget> m_owner;
};

} // namespace

void SetBoxZoom(QWidget& mainWindow, int zoom) {
    mainWindow.setProperty(kZoomProperty, zoom);
}

int BoxZoom() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (const QVariant zoom = widget->property(kZoomProperty); zoom.isValid())
            return zoom.toInt();
    return 1;
}

ModalOwner::ModalOwner() : m_window(VisibleMainWindow()) {}

void ModalOwner::Centre(QWidget& box) const {
    box.adjustSize();
    CentreOver(box, m_window);
    box.installEventFilter(new CentreKeeper(box, m_window));
}

ModalOwner::~ModalOwner() {
    QWidget* next = QApplication::activeModalWidget();
    if (!next)
        next = m_window;
    if (next && next->isVisible())
        next->activateWindow();
}
