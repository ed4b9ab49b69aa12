// Sleeping, the current directory, the program's folder and the state folder.
#include "System.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace System {

void Sleep(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms > 0 ? ms : 0));
}

std::string CurrentDirectory() {
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

std::string ProgramFolder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

// The base directory rules: a value that is unset, empty or relative is not used.
std::string StateFolder() {
    const auto absolute = [](const char* value) {
        return value && std::filesystem::path(value).is_absolute();
    };
    if (const char* state = std::getenv("XDG_STATE_HOME"); absolute(state))
        return (std::filesystem::path(state) / "kazuro").string();
    if (const char* home = std::getenv("HOME"); absolute(home))
        return (std::filesystem::path(home) / ".local" / "state" / "kazuro").string();
    return {};
}

} // namespace System
