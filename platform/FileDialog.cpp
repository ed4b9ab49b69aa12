// File boxes on QFileDialog, over the main window.
#include "FileDialog.h"

#include "RegularFile.h"
#include "qt/ModalOwner.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <sys/stat.h>

namespace {

// Qt's own messages over a file box (a name that is not there, a name that exists) hold the
// name a person typed or chose, which must never be read as markup.
class PlainTextMessages : public QObject {
public:
    PlainTextMessages() { QApplication::instance()->installEventFilter(this); }
    ~PlainTextMessages() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                box->setTextFormat(Qt::PlainText);
        return false;
    }
};

// A name of the system's bytes, as Qt names files.
QString Decoded(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

// The file that saving to path replaces through a link in its place; empty when path is no
// link or nothing is there to be replaced.
QString ReplacedThroughLink(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    std::error_code error;
    const std::optional<std::string> replaced =
        RegularFile::ReplacedFile(name, RegularFile::Links::Anywhere, error);
    struct stat status {};
    if (!replaced || *replaced == name || stat(replaced->c_str(), &status) != 0)
        return {};
    return Decoded(*replaced);
}

// A box for saving that, asked to save onto a link, names the file the save will replace:
// the link's target rather than the link itself.
class SaveBox : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        const QString replaced =
            chosen.size() == 1 ? ReplacedThroughLink(chosen.front()) : QString();
        if (replaced.isEmpty())
            return QFileDialog::accept();
        if (!AgreesToReplace(replaced))
            return;
        // Qt's own question, about the link, is not asked again.
        setOption(QFileDialog::DontConfirmOverwrite);
        QFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, false);
    }

private:
    // Qt's own question about a file that exists, in Qt's own words and language.
    bool AgreesToReplace(const QString& file) {
        QMessageBox question(
            QMessageBox::Warning, windowTitle(),
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(file),
            QMessageBox::Yes | QMessageBox::No, this);
        question.setDefaultButton(QMessageBox::No);
        question.setTextFormat(Qt::PlainText);
        return question.exec() == QMessageBox::Yes;
    }
};

std::string Ask(QFileDialog& box) {
    const PlainTextMessages plain;
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return {};
    return QFile::encodeName(box.selectedFiles().front()).toStdString();
}

} // namespace

namespace FileDialog {

std::string AskOpenPath(const std::string& title, const std::string& filter,
                        const std::string& folder) {
    const ModalOwner owner;
    QFileDialog box(owner.Window(), QString::fromStdString(title), Decoded(folder),
                    QString::fromStdString(filter));
    box.setFileMode(QFileDialog::ExistingFile);
    return Ask(box);
}

std::string AskSavePath(const std::string& title, const std::string& filter,
                        const std::string& suffix, const std::string& folder,
                        const std::string& name) {
    const ModalOwner owner;
    SaveBox box(owner.Window(), QString::fromStdString(title), Decoded(folder),
                QString::fromStdString(filter));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setDefaultSuffix(QString::fromStdString(suffix));
    if (!name.empty())
        box.selectFile(Decoded(name));
    return Ask(box);
}

} // namespace FileDialog
