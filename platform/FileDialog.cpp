// File boxes on QFileDialog, over the main window.
#include "FileDialog.h"

#include "qt/ModalOwner.h"

#include <QFileDialog>

namespace FileDialog {

std::string AskOpenPath() {
    return QFileDialog::getOpenFileName(VisibleMainWindow(), QStringLiteral("Open")).toStdString();
}

std::string AskSavePath() {
    return QFileDialog::getSaveFileName(VisibleMainWindow(), QStringLiteral("Save As"))
        .toStdString();
}

} // namespace FileDialog
