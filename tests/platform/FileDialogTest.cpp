// The file boxes and the messages over them: a save onto a link asks about the file the link
// leads to, and every message shows a file's name as plain text.
#include "FileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Acts on the next modal box of type T once it is up, from inside its message loop.
template <typename T> void WhenUp(std::function<void(T&)> act) {
    QTimer::singleShot(10, [act] {
        if (auto* box = qobject_cast<T*>(QApplication::activeModalWidget()))
            return act(*box);
        WhenUp<T>(act);
    });
}

// What a message box shows: its text, and whether that is plain text.
struct Shown {
    std::string text;
    bool plain = false;
};

Shown Read(QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    return {box.text().toStdString(), label && label->textFormat() == Qt::PlainText};
}

// Chooses the path in the file box and presses its button; answers the message that comes up
// with the button, noting what it showed, and leaves the file box open only when it stays.
void ChooseAndAnswer(const QString& path, QMessageBox::StandardButton answer, Shown& shown) {
    WhenUp<QFileDialog>([path, answer, &shown](QFileDialog& box) {
        WhenUp<QMessageBox>([answer, &shown, &box](QMessageBox& message) {
            shown = Read(message);
            message.button(answer)->click();
            // A file box that stays open after the answer is closed without a choice.
            QTimer::singleShot(10, &box, [&box] {
                if (box.isVisible())
                    box.reject();
            });
        });
        box.selectFile(path);
        QMetaObject::invokeMethod(&box, "accept");
    });
}

class FileDialogTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const {
        return (fs::path(folder.path().toStdString()) / name).string();
    }
    std::string AskSave() const {
        return FileDialog::AskSavePath("Save the Match", "Kazuro matches (*.kazuro)", "kazuro",
                                       folder.path().toStdString(), "");
    }

    QTemporaryDir folder;
    QTemporaryDir elsewhere;
};

} // namespace

TEST_F(FileDialogTest, SavingOntoALinkAsksAboutTheFileItLeadsTo) {
    const std::string target = (fs::path(elsewhere.path().toStdString()) / "real.kazuro").string();
    std::ofstream(target) << "a match";
    fs::create_symlink(target, Path("g.kazuro"));
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        Shown shown;
        ChooseAndAnswer(QString::fromStdString(Path("g.kazuro")), answer, shown);
        EXPECT_EQ(AskSave(), answer == QMessageBox::Yes ? Path("g.kazuro") : "");
        EXPECT_EQ(shown.text, target + " already exists.\nDo you want to replace it?");
        EXPECT_TRUE(shown.plain);
    }
}

// The boxes open in the folder they are given, whatever the current directory, and the save box
// proposes the name it is given.
TEST_F(FileDialogTest, TheBoxesOpenInTheirFolderAndTheSaveBoxProposesItsName) {
    const std::string odd = Path("m\xc3\xa4tches \xc3\xa9");
    fs::create_directory(odd);
    struct Seen {
        QString folder;
        QStringList selected;
    };
    const auto see = [](Seen& seen) {
        WhenUp<QFileDialog>([&seen](QFileDialog& box) {
            seen = {box.directory().absolutePath(), box.selectedFiles()};
            box.reject();
        });
    };
    const QString decoded = QFile::decodeName(QByteArray::fromStdString(odd));
    Seen open;
    see(open);
    EXPECT_EQ(FileDialog::AskOpenPath("Open a Match", "Kazuro matches (*.kazuro)", odd), "");
    EXPECT_EQ(open.folder, decoded);
    Seen save;
    see(save);
    EXPECT_EQ(FileDialog::AskSavePath("Save the Match", "Kazuro matches (*.kazuro)", "kazuro", odd,
                                      "round two.kazuro"),
              "");
    EXPECT_EQ(save.folder, decoded);
    EXPECT_EQ(save.selected, QStringList{decoded + "/round two.kazuro"});
}

// A file's name may hold markup that would restyle the message or offer a link to run.
TEST_F(FileDialogTest, QtsOwnMessagesShowTheNameAsPlainText) {
    const std::string spoof = Path("<h1>BIG<font color=red>spoof.kazuro");
    std::ofstream(spoof) << "a match";
    Shown exists;
    ChooseAndAnswer(QString::fromStdString(spoof), QMessageBox::Yes, exists);
    EXPECT_EQ(AskSave(), spoof);
    EXPECT_EQ(exists.text, "<h1>BIG<font color=red>spoof.kazuro already exists.\nDo you want to "
                           "replace it?");
    EXPECT_TRUE(exists.plain);

    Shown missing;
    ChooseAndAnswer(QString::fromStdString(Path("<a href=mailto:x@example.org>x<a>.kazuro")),
                    QMessageBox::Ok, missing);
    EXPECT_EQ(FileDialog::AskOpenPath("Open a Match", "Kazuro matches (*.kazuro)",
                                      folder.path().toStdString()),
              "");
    EXPECT_TRUE(missing.text.starts_with("<a href=mailto:x@example.org>x<a>.kazuro\n"))
        << missing.text;
    EXPECT_TRUE(missing.plain);
}
