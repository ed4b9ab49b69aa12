// The result box: its text for a pair of totals, its password, and its frame without a caption.
#include "CResultDlg.h"

#include "MessageBox.h"
#include "ModalDriver.h"
#include "ResultGrade.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ResultDlg, ShowsTheScoreRankAndPasswordOfTheMargin) {
    // The margin is 250 - 205 = 45. 45 / 4 = 11 in whole steps picks password entry 11, and 45
    // lies one full step of four past the 40 where B begins, hence one plus.
    CResultDlg dialog(250, 205);
    // The first lambda stays inside DoModal until the box closes, so the checks on the shown box
    // sit in the second one, whose click on OK ends the box with IDOK.
    const int result = RunModal(
        [&dialog] { return dialog.DoModal(); },
        [](QDialog& d) {
            EXPECT_NE(LabelWithText(d, QString::fromStdString(
                                           "SCORE : 250 - 205 = 45\n\nRANK : B+\n\nPASSWORD : " +
                                           std::string(kPasswords[11]))),
                      nullptr);
            EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint) << "no caption";
            d.grab().save("screenshots/result-dialog.png");
            Click(ButtonWithText(d, "OK"));
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetPassword(), kPasswords[11]);
}

TEST(ResultDlg, DrawnMatchShowsADifferenceOfNothingRankDAndTheFirstPassword) {
    CResultDlg dialog(180, 180);
    RunModal([&dialog] { return dialog.DoModal(); },
             [](QDialog& d) {
                 // With no label in the box this is a null pointer, which the next check catches
                 // before the text is read.
                 QLabel* text = ControlsOf<QLabel>(d).value(0);
                 ASSERT_NE(text, nullptr);
                 EXPECT_EQ(text->text().toStdString(),
                           "SCORE : 180 - 180 = 0\n\nRANK : D\n\nPASSWORD : " +
                               std::string(kPasswords[0]));
                 // A label cuts off text that needs more height than it was given, so the height
                 // it asks for must not exceed the one it has.
                 EXPECT_LE(text->sizeHint().height(), text->height()) << "the three lines fit";
                 Click(ButtonWithText(d, "OK"));
             });
    EXPECT_EQ(dialog.GetPassword(), kPasswords[0]);
}

TEST(ResultDlg, APersonCanSelectAndCopyTheText) {
    CResultDlg dialog(210, 190);
    QString copied;
    RunModal([&dialog] { return dialog.DoModal(); },
             [&copied](QDialog& d) {
                 QLabel* text = ControlsOf<QLabel>(d).value(0);
                 ASSERT_NE(text, nullptr);
                 text->setFocus();
                 QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
                 copied = QGuiApplication::clipboard()->text();
                 Click(ButtonWithText(d, "OK"));
             });
    // Comparing with the whole text makes a partial selection fail as well.
    EXPECT_EQ(copied.toStdString(), ResultText(210, 190));
}

TEST(ResultDlg, LargeMarginsShareTheLastPassword) {
    // 300 / 4 = 75 and 120 / 4 = 30 both end at entry 30, while 119 / 4 = 29 still has its own.
    EXPECT_EQ(CResultDlg(300, 0).GetPassword(), kPasswords[30]);
    EXPECT_EQ(CResultDlg(240, 120).GetPassword(), kPasswords[30]);
    EXPECT_EQ(CResultDlg(239, 120).GetPassword(), kPasswords[29]);
}

} // namespace
