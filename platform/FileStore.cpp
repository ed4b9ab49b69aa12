// Bounded reads and replacing writes on QFile and QSaveFile.
#include "FileStore.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace FileStore {

std::optional<std::string> Read(const std::string& path, std::size_t limit, std::string& error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return std::nullopt;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(limit) + 1);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString().toStdString();
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool Replace(const std::string& path, const std::string& bytes, std::string& error) {
    // Writing in place (the fallback for folders that take no new files) could leave half a
    // file behind; a save that cannot replace the file whole fails instead. Unbuffered, since
    // a buffered write that the disk takes only in part is committed as if whole.
    QSaveFile file(QString::fromStdString(path));
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        error = file.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool Exists(const std::string& path) {
    return QFile::exists(QString::fromStdString(path));
}

bool Remove(const std::string& path) {
    const QString name = QString::fromStdString(path);
    return QFile::remove(name) || !QFile::exists(name);
}

bool MakeFolder(const std::string& path, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (!code)
        return true;
    error = code.message();
    return false;
}

} // namespace FileStore
