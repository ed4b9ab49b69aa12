// The view's window: OnDraw runs queued on the retained image; input waits while the view is busy.
#include "Window.h"

#include "SceneAccount.h"
#include "Surface.h"
#include "qt/DesktopSession.h"
#include "qt/DeviceScale.h"
#include "qt/SurfaceImpl.h"
#include "qt/WindowImpl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// A surface on the window's own image; the constructor it needs is reserved to the layer.
class WindowSurface : public Surface {
public:
    explicit WindowSurface(std::unique_ptr<Impl> impl) : Surface(std::move(impl)) {}
};

// Each change is pushed to the screen at once, as drawing on a window's surface would be.
std::unique_ptr<Surface> SurfaceOn(const Window::Impl& window) {
    QPointer<ViewWidget> widget = window.widget;
    const double ratio = window.ratio;
    return std::make_unique<WindowSurface>(std::make_unique<Surface::Impl>(
        widget->image, window.sceneSize, window.scale, [widget, ratio](const QRect& area) {
            if (widget)
                widget->repaint(QRectF(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio)
                                    .toAlignedRect());
        }));
}

std::optional<Key> ViewKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Escape:
        return Key::Escape;
    default:
        return std::nullopt;
    }
}

// The pointer's place in scene pixels, and the handler it goes to. A scene pixel covers zoom x
// zoom pixels of the desktop; positions between two device pixels belong to the pixel they lie
// in.
std::function<void(WindowClient&)> PointerCall(void (WindowClient::*handler)(int, int),
                                               const QMouseEvent& event, double zoom) {
    const int x = static_cast<int>(std::floor(event.position().x() / zoom));
    const int y = static_cast<int>(std::floor(event.position().y() / zoom));
    return [handler, x, y](WindowClient& client) { (client.*handler)(x, y); };
}

} // namespace

ViewWidget::ViewWidget(Window::Impl& owner) : m_owner(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

// The image holds device pixels, so it is shown at its size in device pixels. A screen with
// another ratio (the window was moved there) shows it scaled until the client has drawn anew.
// While the main window makes room for a toolbar dragged to its side, the widget is narrower
// than the scene for a moment; the scene is then cut, never squeezed.
void ViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (devicePixelRatioF() != m_owner.ratio && !m_owner.rescalePending) {
        m_owner.rescalePending = true;
        QMetaObject::invokeMethod(
            this,
            [owner = &m_owner] {
                owner->rescalePending = false;
                owner->Call([owner] { owner->Rescale(); });
            },
            Qt::QueuedConnection);
    }
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_owner.sceneSize * m_owner.zoom)), image);
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_owner.Deliver(PointerCall(&WindowClient::OnLButtonDown, *event, m_owner.zoom));
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    m_owner.Deliver(PointerCall(&WindowClient::OnMouseMove, *event, m_owner.zoom));
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_owner.Deliver(PointerCall(&WindowClient::OnLButtonUp, *event, m_owner.zoom));
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QWidget::keyPressEvent(event);
    if (const std::optional<Key> key = ViewKey(event->key()))
        return m_owner.Deliver([key = *key](WindowClient& client) { client.OnKeyDown(key); });
    const QString text = event->text();
    if (text.size() == 1 && text[0].unicode() > u' ' && text[0].unicode() < 0x7f)
        return m_owner.Deliver(
            [c = static_cast<char>(text[0].unicode())](WindowClient& client) { client.OnChar(c); });
    QWidget::keyPressEvent(event);
}

void ViewWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    m_owner.accessibility.FocusIn();
}

Window::Impl::Impl(int width, int height)
    : sceneSize(width, height), widget(new ViewWidget(*this)), accessibility(*widget, zoom) {
    widget->setMouseTracking(true);
    Rescale();
}

Window::Impl::~Impl() {
    delete widget.data();
}

void Window::Impl::Draw() {
    Call([this] {
        // Several requests made while the client was busy still give one drawing.
        if (!drawPending)
            return;
        drawPending = false;
        if (!client || !widget)
            return;
        client->OnDraw(*SurfaceOn(*this));
        if (afterDraw)
            afterDraw();
    });
}

void Window::Impl::RequestDraw() {
    if (drawPending)
        return;
    drawPending = true;
    QMetaObject::invokeMethod(
        widget,
        [this] {
            if (drawPending)
                Draw();
        },
        Qt::QueuedConnection);
}

void Window::Impl::Deliver(std::function<void(WindowClient&)> handler) {
    Call([this, handler = std::move(handler)] {
        if (client)
            handler(*client);
    });
}

void Window::Impl::Call(std::function<void()> call) {
    if (busy) {
        waiting.push_back(std::move(call));
        return;
    }
    busy = true;
    call();
    // What arrived meanwhile runs now, in the order it came, each call on its own.
    while (!waiting.empty()) {
        const std::function<void()> next = std::move(waiting.front());
        waiting.pop_front();
        next();
    }
    busy = false;
}

// Until the client has drawn at the new size, the window shows what it showed, scaled.
void Window::Impl::Rescale() {
    ratio = widget->devicePixelRatioF();
    scale = zoom * ratio;
    widget->setFixedSize(sceneSize * zoom);
    const QSize device = DeviceSize(sceneSize.width(), sceneSize.height(), scale);
    QImage& image = widget->image;
    if (image.isNull()) {
        image = QImage(device, QImage::Format_RGB32);
        image.fill(Qt::black);
        return;
    }
    if (image.size() == device)
        return;
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (resized)
        resized();
    RequestDraw();
}

Window::Window(int width, int height) : m_impl(std::make_unique<Impl>(width, height)) {}
Window::~Window() = default;

void Window::SetClient(WindowClient* client) {
    m_impl->client = client;
}
void Window::SetAfterDraw(std::function<void()> afterDraw) {
    m_impl->afterDraw = std::move(afterDraw);
}

void Window::SetZoom(int zoom) {
    m_impl->Call([impl = m_impl.get(), zoom] {
        impl->zoom = zoom;
        impl->Rescale();
    });
}

int Window::Zoom() const {
    return m_impl->zoom;
}

std::unique_ptr<Surface> Window::ClientSurface() {
    return SurfaceOn(*m_impl);
}

void Window::Invalidate() {
    m_impl->RequestDraw();
}

void Window::UpdateWindow() {
    if (m_impl->drawPending)
        m_impl->Draw();
}

void Window::SetFocus() {
    m_impl->widget->setFocus(Qt::OtherFocusReason);
}

// Where the platform keeps the pointer with the pressed window anyway, a grab would only be
// refused with a warning.
void Window::SetCapture() {
    m_impl->captured = !PointerStaysWithPressedWindow();
    if (m_impl->captured && m_impl->widget->isVisible())
        m_impl->widget->grabMouse();
}

void Window::ReleaseCapture() {
    if (m_impl->captured && m_impl->widget->isVisible())
        m_impl->widget->releaseMouse();
    m_impl->captured = false;
}

void Window::Describe(SceneAccount account) {
    m_impl->accessibility.Describe(std::move(account));
}

void Window::AnnounceNews() {
    m_impl->accessibility.AnnounceNews();
}

int Window::Width() const {
    return m_impl->sceneSize.width();
}
int Window::Height() const {
    return m_impl->sceneSize.height();
}
