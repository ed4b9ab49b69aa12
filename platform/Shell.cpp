// Opens files through the desktop's launcher; a missing file is told apart before asking it.
#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Shell {

OpenResult Open(const std::string& path) {
    const QString file = QString::fromStdString(path);
    // The launcher starts detached and reports no missing file, so that is checked here.
    if (!QFileInfo(file).isFile())
        return OpenResult::FileNotFound;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file)) ? OpenResult::Opened
                                                                : OpenResult::NoProgram;
}

} // namespace Shell
