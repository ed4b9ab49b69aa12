// The scene's accessible objects: screen readers read the view's account of the scene through Qt's
// accessibility, and hear what changes in it.
#pragma once

#include "SceneAccount.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class SceneInterface;

class SceneAccessibility {
public:
    // The objects of the scene shown in this widget, at zoom x zoom desktop pixels to each
    // scene pixel; zoom is read whenever a place is asked for.
    SceneAccessibility(QWidget& widget, const int& zoom);
    ~SceneAccessibility();
    SceneAccessibility(const SceneAccessibility&) = delete;
    SceneAccessibility& operator=(const SceneAccessibility&) = delete;

    // Takes the view's new account and signals what changed in it to screen readers: words,
    // the tray's numbers, and the focus when the keyboard's cursor went to another square.
    void Describe(SceneAccount account);
    // Has screen readers speak the news now.
    void AnnounceNews();
    // The widget took the keyboard: once the widget's own focus is signalled, the focus goes
    // on to the square under the keyboard's cursor.
    void FocusIn();

    const SceneAccount& Account() const { return m_account; }
    QWidget* Widget() const { return m_widget; }
    // Where a part of the scene lies on the screen, in desktop pixels.
    QRect ScreenRect(const SceneArea& area) const;
    // The square under the cursor has the focus while the widget has the keyboard.
    bool SquareHasFocus(int square) const;
    // The widget's accessible object tells its scene while it lives.
    void SetInterface(SceneInterface* scene) { m_interface = scene; }

private:
    // The widget's accessible object, when screen readers are listening; made on first use.
    SceneInterface* ListenedInterface() const;
    void SignalFocus() const;

    QPointer<QWidget> m_widget;
    // The widget's address, which stays the scene's key after the widget is gone.
    const QObject* m_key;
    const int& m_zoom;
    SceneAccount m_account;
    SceneInterface* m_interface = nullptr;
};
