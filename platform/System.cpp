// Sleeping, the current directory and the program's folder.
#include "System.h"

#include <QCoreApplication>
#include <QThread>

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

} // namespace System
