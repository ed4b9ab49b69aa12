// The view's window: OnDraw runs queued on the retained image; input waits while the view is busy.
#include "Window.h"

#include "Surface.h"
#include "qt/SurfaceImpl.h"
#include "qt/WindowImpl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace {

// A surface on the window's own image; the constructor it needs is reserved to the layer.
class WindowSurface : public Surface {
public:
    explicit WindowSurface(std::unique_ptr<Impl> impl) : Surface(std::move(impl)) {}
};

// Each change is pushed to the screen at once, as drawing on a window's surface would be.
std::unique_ptr<Surface> SurfaceOn(QPointer<ViewWidget> widget) {
    return std::make_unique<WindowSurface>(
        std::make_unique<Surface::Impl>(widget->image, [widget](const QRect& area) {
            if (widget)
                widget->repaint(area);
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

// The pointer's place in scene pixels, and the handler it goes to.
std::function<void(WindowClient&)> PointerCall(void (WindowClient::*handler)(int, int),
                                               const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    return [handler, x = at.x(), y = at.y()](WindowClient& client) { (client.*handler)(x, y); };
}

} // namespace

ViewWidget::ViewWidget(Window::Impl& owner, int width, int height)
    : image(width, height, QImage::Format_RGB32), m_owner(owner) {
    image.fill(Qt::black);
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void ViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_owner.Deliver(PointerCall(&WindowClient::OnLButtonDown, *event));
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    m_owner.Deliver(PointerCall(&WindowClient::OnMouseMove, *event));
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_owner.Deliver(PointerCall(&WindowClient::OnLButtonUp, *event));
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

Window::Impl::Impl(int width, int height) : widget(new ViewWidget(*this, width, height)) {
    widget->setMouseTracking(true);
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
        client->OnDraw(*SurfaceOn(widget));
        if (afterDraw)
            afterDraw();
    });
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

Window::Window(int width, int height) : m_impl(std::make_unique<Impl>(width, height)) {}
Window::~Window() = default;

void Window::SetClient(WindowClient* client) {
    m_impl->client = client;
}
void Window::SetAfterDraw(std::function<void()> afterDraw) {
    m_impl->afterDraw = std::move(afterDraw);
}

std::unique_ptr<Surface> Window::ClientSurface() {
    return SurfaceOn(m_impl->widget);
}

void Window::Invalidate() {
    if (m_impl->drawPending)
        return;
    m_impl->drawPending = true;
    QMetaObject::invokeMethod(
        m_impl->widget,
        [impl = m_impl.get()] {
            if (impl->drawPending)
                impl->Draw();
        },
        Qt::QueuedConnection);
}

void Window::UpdateWindow() {
    if (m_impl->drawPending)
        m_impl->Draw();
}

void Window::SetFocus() {
    m_impl->widget->setFocus(Qt::OtherFocusReason);
}

void Window::SetCapture() {
    m_impl->captured = true;
    if (m_impl->widget->isVisible())
        m_impl->widget->grabMouse();
}

void Window::ReleaseCapture() {
    if (m_impl->captured && m_impl->widget->isVisible())
        m_impl->widget->releaseMouse();
    m_impl->captured = false;
}

int Window::Width() const {
    return m_impl->widget->width();
}
int Window::Height() const {
    return m_impl->widget->height();
}
