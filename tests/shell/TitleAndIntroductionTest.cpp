// The title box as splash and About box, the introduction's outcomes, and the settings-save
// failure message at shutdown.
#include "CKazuroApp.h"
#include "CKazuroView.h"
#include "CPictureSet.h"
#include "CTitleDlg.h"
#include "RecordingSound.h"
#include "StandInLauncher.h"
#include "SystemClock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Runs start with act called once inside the first modal loop it opens.
int RunModal(const std::function<int()>& start, const std::function<void(QWidget&)>& act) {
    // The zero timer is queued before start runs, so it fires only once an event loop spins, which
    // is the one the modal box opens. The timer holds act by reference, so start has to open a box
    // before it returns.
    QTimer::singleShot(0, [&act] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        act(*box);
        // A box that act failed to close would keep start from ever returning. It is ended here
        // with -2, which differs from the 1 the title box tests expect, so the test fails instead
        // of hanging.
        if (QApplication::activeModalWidget() == box) {
            ADD_FAILURE() << "the box stayed open";
            if (auto* dialog = qobject_cast<QDialog*>(box))
                dialog->done(-2);
        }
    });
    return start();
}

void Fire(QTimer& timer) {
    // The signal is emitted by name, so whatever is connected to it runs at once and the test need
    // not wait out the interval.
    QMetaObject::invokeMethod(&timer, "timeout");
}

struct Message {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// The fields are copied out, so the result stays valid after the box is gone. A widget that is no
// message box makes the cast throw.
Message Read(QWidget& widget) {
    auto& box = dynamic_cast<QMessageBox&>(widget);
    return {box.windowTitle(), box.text(), box.icon(), static_cast<int>(box.buttons().size())};
}

// The messages the introduction of a program in this folder shows, each answered with the
// given button, until `shown` of them have been seen or the launcher has had its time.
std::vector<Message> RunIntroduction(const QString& programFolder,
                                     QMessageBox::StandardButton answer, std::size_t expected) {
    std::vector<Message> shown;
    QTimer answerer;
    // Polling lets one handler answer each message in turn, because the boxes run nested event
    // loops in which this timer goes on firing.
    answerer.setInterval(1);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box that is active but not yet on the screen is left for the next tick.
        if (!box || !box->isVisible())
            return;
        // The box is read before the click, since the click closes it.
        shown.push_back(Read(*box));
        // Only a box with a choice gets the given answer; one with a single button is closed with
        // OK. With Cancel, the question of two buttons is cancelled, while a warning after it
        // would still be closed and recorded.
        box->button(box->buttons().size() > 1 ? answer : QMessageBox::Ok)->click();
    });
    answerer.start();
    CAppServices services;
    services.programFolder = [&programFolder] { return programFolder.toStdString(); };
    CKazuroApp app(std::move(services));
    app.OnHelpIntroduction();
    // The launcher's outcome arrives through the event loop once it has ended.
    for (int i = 0; i < 300 && shown.size() < expected; ++i)
        QTest::qWait(10);
    // The loop above ends as soon as the expected count is reached, after about three seconds at
    // most. This further wait gives a surplus message time to appear, so that the tests' checks on
    // the count can catch it.
    QTest::qWait(100);
    return shown;
}

// Each test has a program folder of its own with the help file in it, and a stand-in for the
// desktop's launcher, xdg-open, as the only one on the path.
class Introduction : public ::testing::Test {
protected:
    // The launcher is not installed here: each test picks the exit code it ends with, or leaves it
    // out altogether.
    void SetUp() override {
        help = program.path() + "/help.html";
        std::ofstream(help.toStdString()) << "<html></html>";
    }
    std::vector<Message> Run(QMessageBox::StandardButton answer, std::size_t expected) {
        return RunIntroduction(program.path(), answer, expected);
    }

    StandInLauncher launcher;
    QTemporaryDir program;
    QString help;
};

const QString kQuestion =
    QStringLiteral("Starting up an internet browser is\nnecessary to read this introduction.");

// The message without a browser keeps its words and tells where the page is, on a line of its
// own.
QString NoBrowserText(const QString& help) {
    return QStringLiteral("Can't find your default browser.\nPlease open \"help.html\" "
                          "yourself.\n") +
           help;
}

} // namespace

TEST(TitleBox, SplashStaysOpenWhenClickedAndClosesWhenItsTwoSecondTimerFires) {
    CTitleDlg splash(CTitleDlg::kSplashMode);
    const int result =
        RunModal([&] { return splash.DoModal(); },
                 [](QWidget& box) {
                     // The point is the middle of the 120 x 260 picture, where a click would close
                     // the About box.
                     QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(60, 130));
                     EXPECT_EQ(QApplication::activeModalWidget(), &box);
                     auto* timer = box.findChild<QTimer*>(QStringLiteral("timer1"));
                     ASSERT_NE(timer, nullptr);
                     EXPECT_TRUE(timer->isActive());
                     EXPECT_EQ(timer->interval(), 2000);
                     // Qt's default coarse timer may be off by 5 percent, which is 100 ms in 2000.
                     EXPECT_EQ(timer->timerType(), Qt::PreciseTimer) << "to the millisecond";
                     const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
                     // Halving odd sizes can shift the centre by a pixel on each axis, hence the
                     // allowance of 2.
                     EXPECT_LE((box.geometry().center() - screen.center()).manhattanLength(), 2);
                     Fire(*timer);
                 });
    EXPECT_EQ(result, 1);
}

TEST(TitleBox, AboutBoxShowsTheTitlePictureAtItsSizeAndClosesOnAClick) {
    CTitleDlg about(CTitleDlg::kAboutMode);
    const int result = RunModal([&] { return about.DoModal(); },
                                [](QWidget& box) {
                                    EXPECT_EQ(box.size(), QSize(120, 260));
                                    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
                                    auto* picture = box.findChild<QLabel*>();
                                    ASSERT_NE(picture, nullptr);
                                    EXPECT_EQ(picture->geometry(), QRect(0, 0, 120, 260));
                                    EXPECT_EQ(box.findChild<QTimer*>(), nullptr);
                                    // The click goes to the label that covers the whole box, not
                                    // to the box itself, so it must still close the box from
                                    // there.
                                    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 200));
                                });
    EXPECT_EQ(result, 1);
}

TEST(TitleBox, AboutBoxStaysOpenUntilClicked) {
    CTitleDlg about(CTitleDlg::kAboutMode);
    RunModal([&] { return about.DoModal(); },
             [](QWidget& box) {
                 QApplication::processEvents();
                 EXPECT_EQ(QApplication::activeModalWidget(), &box);
                 // Escape merely ends the modal loop; the result is not checked.
                 QTest::keyClick(&box, Qt::Key_Escape);
             });
}

TEST(IntroductionFolder, IsTheFolderOfTheRunningProgramByDefault) {
    EXPECT_EQ(DefaultAppServices().programFolder(),
              QCoreApplication::applicationDirPath().toStdString());
}

TEST_F(Introduction, ConfirmedOpensTheHelpFileOfTheProgramsFolderNotTheCurrentDirectory) {
    launcher.Install(0);
    QTemporaryDir elsewhere;
    // The current directory gets a help file too, so a path resolved against it would open the
    // wrong page and show up in the launcher's record.
    std::ofstream((elsewhere.path() + "/help.html").toStdString()) << "<html></html>";
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const auto shown = Run(QMessageBox::Ok, 1);
    // The directory belongs to the whole process, so it is put back before the checks and before
    // the temporary folder is removed.
    QDir::setCurrent(before);
    EXPECT_EQ(shown.size(), 1u) << "no message after the question";
    EXPECT_EQ(launcher.Opened(), QStringList{QUrl::fromLocalFile(help).toString()});
}

TEST_F(Introduction, CancelOpensNothingAndShowsNoFurtherMessage) {
    launcher.Install(0);
    const auto shown = Run(QMessageBox::Cancel, 1);
    // The check must stop the test here, as the lines below index the first message.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Kazuro"));
    EXPECT_EQ(shown[0].text, kQuestion);
    EXPECT_EQ(shown[0].icon, QMessageBox::Question);
    EXPECT_EQ(shown[0].buttons, 2);
    EXPECT_TRUE(launcher.Opened().isEmpty());
}

TEST_F(Introduction, MissingHelpFileGivesTheNotFoundMessage) {
    launcher.Install(0);
    QFile::remove(help);
    const auto shown = Run(QMessageBox::Ok, 2);
    // A working launcher is installed, so an empty record means it was never called, not that it
    // failed.
    EXPECT_TRUE(launcher.Opened().isEmpty());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, QStringLiteral("File \"help.html\" isn't found on this program's "
                                            "folder.\nIf you deleted this file, you have to "
                                            "install again."));
    EXPECT_EQ(shown[1].icon, QMessageBox::Warning);
}

TEST_F(Introduction, ALauncherThatFindsNoBrowserGivesTheBrowserMessage) {
    // xdg-open ends with 3 when no program can open the file.
    launcher.Install(3);
    const auto shown = Run(QMessageBox::Ok, 2);
    EXPECT_EQ(launcher.Opened().size(), 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].caption, QStringLiteral("Kazuro"));
    EXPECT_EQ(shown[1].text, NoBrowserText(help));
    EXPECT_EQ(shown[1].icon, QMessageBox::Warning);
}

TEST_F(Introduction, WithoutALauncherGivesTheBrowserMessage) {
    // No launcher is installed, so nothing can be started; the outcome must be the same message as
    // for exit code 3.
    const auto shown = Run(QMessageBox::Ok, 2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, NoBrowserText(help));
}

TEST(SettingsSave, FileThatCannotBeWrittenGivesTheWarningAndShutdownGoesOn) {
    QTemporaryDir folder;
    // The log is declared before the sound that writes to it, and the view after all it uses, so
    // each outlives its user.
    std::vector<std::string> log;
    RecordingSound sound(log);
    CPictureSet pictures;
    // A folder in the file's place cannot be opened as the file.
    QDir().mkpath(folder.path() + "/kazuro.ini");
    SystemClock clock;
    CKazuroDoc document;
    auto view = std::make_unique<CKazuroView>(
        CViewServices{sound, clock, pictures, [&] { return folder.path().toStdString(); }, [] {}},
        document);
    Message shown;
    RunModal(
        [&] {
            // Destroying the view is what saves the settings, so the warning opens from within
            // this call and the view is gone only after it is answered.
            view.reset();
            return 0;
        },
        [&](QWidget& box) {
            shown = Read(box);
            dynamic_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
        });
    EXPECT_EQ(shown.caption, QStringLiteral("Kazuro"));
    EXPECT_EQ(shown.text, "Could not save the settings file.\n\"" + folder.path() +
                              "/kazuro.ini\": it is not a regular file.");
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
    EXPECT_EQ(shown.buttons, 1);
    // The last call the sound received is the stop, so the failed save did not keep the view from
    // silencing it.
    EXPECT_EQ(log.back(), "stop");
}
