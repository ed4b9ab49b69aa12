// The application object on QApplication: one per run, with the program's title.
#include "Application.h"

#include <QApplication>
#include <QFont>

struct Application::Impl {
    Impl(int& argc, char** argv) : argc(argc), argv(argv), app(argc, argv) {}
    // QApplication removes its own options from these, in place.
    int& argc;
    char** argv;
    QApplication app;
};

Application::Application(int& argc, char** argv, const std::string& title)
    : m_impl(std::make_unique<Impl>(argc, argv)) {
    QApplication::setApplicationName(QString::fromStdString(title));
    // Captions stay exactly as the program sets them, with no application name added.
    QApplication::setApplicationDisplayName(QString());
    // Desktops match the running window to the installed kazuro.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kazuro"));
    // DejaVu Sans has no Japanese; the settings-save warning takes its glyphs from the fallback.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Droid Sans Fallback")});
    font.setPointSize(9);
    QApplication::setFont(font);
}

Application::~Application() = default;

// Read from argv itself rather than QCoreApplication::arguments(), so that every byte of an
// argument stays as it was given, whatever the locale's encoding.
std::vector<std::string> Application::Arguments() const {
    return {m_impl->argv + 1, m_impl->argv + m_impl->argc};
}

std::string Application::Title() {
    return QCoreApplication::applicationName().toStdString();
}

int Application::Run() {
    return QApplication::exec();
}
