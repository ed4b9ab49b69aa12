// Sleeping, the current directory, the program's folder and the configuration and state
// folders.
#include "System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

std::string HomeFolder() {
    return QFile::encodeName(QDir::homePath()).toStdString();
}

// A relative $XDG_CONFIG_HOME is not valid and is ignored, as the base-directory rules say.
std::string ConfigurationHome() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    if (configured && std::filesystem::path(configured).is_absolute())
        return configured;
    return (std::filesystem::path(QDir::homePath().toStdString()) / ".config").string();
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
