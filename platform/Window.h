// The view's window: its client area in scene pixels, drawn by the view and fed its input.
#pragma once

#include <functional>
#include <memory>

class Surface;
struct SceneAccount;

// The keys a window hands to the view in it; keys held with Ctrl, Alt or Meta, and every other
// key, are left to the menu's shortcuts.
enum class Key { Left, Right, Up, Down, PageUp, PageDown, Enter, Space, Escape };

// What a window asks of the view that lives in it.
class WindowClient {
public:
    virtual ~WindowClient() = default;
    // Draws the whole client area; called outside any paint request, so it may animate,
    // sleep and open modal dialogs.
    virtual void OnDraw(Surface& window) = 0;
    // The pointer's place, in scene pixels at every zoom.
    virtual void OnLButtonDown(int x, int y) = 0;
    virtual void OnMouseMove(int x, int y) = 0;
    virtual void OnLButtonUp(int x, int y) = 0;
    virtual void OnKeyDown(Key key) = 0;
    // A printable character typed on the keyboard (the digits of the main row and the keypad
    // among them), other than a key that OnKeyDown is given.
    virtual void OnChar(char c) = 0;
};

class Window {
public:
    // A window whose client area is width x height scene pixels, not yet shown, at zoom 1.
    Window(int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetClient(WindowClient* client);
    // Called after every run of the client's OnDraw (menu and toolbar states follow it).
    void SetAfterDraw(std::function<void()> afterDraw);

    // Shows each scene pixel as zoom x zoom pixels of the desktop: the client area grows by
    // that much, its surfaces hold as many more device pixels (times the screen's own ratio of
    // device pixels to desktop pixels), and the client draws again. A call made while the
    // client is busy takes effect once it is done.
    void SetZoom(int zoom);
    int Zoom() const;

    // A surface on the client area; what is drawn on it reaches the screen at once.
    std::unique_ptr<Surface> ClientSurface();
    // Asks for the client's OnDraw; several requests before it runs give one call.
    void Invalidate();
    // Runs a pending OnDraw now.
    void UpdateWindow();
    // Gives the window the keyboard, so that its keys reach the client.
    void SetFocus();
    // Keeps the mouse input with this window while a button is held.
    void SetCapture();
    void ReleaseCapture();

    // Tells screen readers what the client area shows: the parts whose words changed, and the
    // square the keyboard's cursor went to, are signalled to them.
    void Describe(SceneAccount account);
    // Has screen readers speak the news of the account described last.
    void AnnounceNews();

    // The client area's size in scene pixels.
    int Width() const;
    int Height() const;

    struct Impl;
    Impl& impl() { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};
