// Keeps a copy of every picture the window shows, in order, while it records.
#pragma once

#include "Surface.h"
#include "Window.h"

#include <QObject>

#include <memory>
#include <vector>

class FrameRecorder : public QObject {
public:
    // Shows the window's widget (a hidden widget is never painted) and records its paints.
    explicit FrameRecorder(Window& window);
    ~FrameRecorder() override;

    const std::vector<std::unique_ptr<Surface>>& Frames() const { return m_frames; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Window& m_window;
    std::vector<std::unique_ptr<Surface>> m_frames;
};
