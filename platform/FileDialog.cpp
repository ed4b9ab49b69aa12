// File boxes on QFileDialog, over the main window.
#include "FileDialog.h"

#include "qt/ModalOwner.h"

#include <QFileDialog>

namespace {

std::string Ask(QFileDialog& box) {
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return {};
    return box.selectedFiles().front().toStdString();
}

} // namespace

namespace FileDialog {

std::string AskOpenPath(const std::string& title, const std::string& filter) {
    QFileDialog box(VisibleMainWindow(), QString::fromStdString(title), QString(),
                    QString::fromStdString(filter));
    box.setFileMode(QFileDialog::ExistingFile);
    return Ask(box);
}

std::string AskSavePath(const std::string& title, const std::string& filter,
                        const std::string& suffix) {
    QFileDialog box(VisibleMainWindow(), QString::fromStdString(title), QString(),
                    QString::fromStdString(filter));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setDefaultSuffix(QString::fromStdString(suffix));
    return Ask(box);
}

} // namespace FileDialog
