// ToolApplication: the environment set before Qt reads it, then the one argument.
#include "ToolApplication.h"

#include <QStringList>

#include <cstdio>

namespace {

// Picks the offscreen platform unless the variable already has a value. It runs while m_app's
// arguments are evaluated, since QGuiApplication reads the variable as it is constructed, and
// hands argc on by reference because Qt keeps using it.
int& Offscreen(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return argc;
}

} // namespace

ToolApplication::ToolApplication(int& argc, char** argv) : m_app(Offscreen(argc), argv) {}

QString ToolApplication::Argument(const char* name) const {
    const QStringList arguments = QCoreApplication::arguments();
    // Qt has already taken its own options out of this list; the first entry is the program.
    if (arguments.size() != 2 || arguments[1].isEmpty()) {
        std::fprintf(stderr, "usage: %s %s\n", qPrintable(arguments.value(0)), name);
        return {};
    }
    return arguments[1];
}
