// The application object on QApplication: one per run, with the program's title.
#include "Application.h"

#include "qt/UiFonts.h"
#include "qt/UiResource.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

struct Application::Impl {
    Impl(int& argc, char** argv) : argc(argc), argv(argv), app(argc, argv) {}
    // QApplication removes its own options from these, in place.
    int& argc;
    char** argv;
    QApplication app;
    // The texts of Qt's own boxes (message-box buttons, the file boxes) in the program's language.
    QTranslator qtTexts;
};

Application::Application(int& argc, char** argv, const std::string& title)
    : m_impl(std::make_unique<Impl>(argc, argv)) {
    QApplication::setApplicationName(QString::fromStdString(title));
    // Captions stay exactly as the program sets them, with no application name added.
    QApplication::setApplicationDisplayName(QString());
    // Desktops match the running window to the installed kazuro.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kazuro"));
    QFont font;
    font.setFamilies(UiFontFamilies());
    font.setPointSize(9);
    QApplication::setFont(font);
    if (UiLanguage() != u"en" &&
        m_impl->qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&m_impl->qtTexts);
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
