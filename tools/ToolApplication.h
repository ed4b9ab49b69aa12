// The start of every picture program: Qt's application object, drawing off-screen unless
// QT_QPA_PLATFORM names another platform, and the check of the command line.
#pragma once

#include <QGuiApplication>

class ToolApplication {
public:
    ToolApplication(int& argc, char** argv);

    // The program's one argument (a folder or file); empty, with the usage on stderr, unless the
    // command line held exactly one.
    QString Argument(const char* name) const;

private:
    QGuiApplication m_app;
};
