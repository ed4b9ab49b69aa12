// Dialogs from templates: controls by id placed in dialog units, their events, and closing.
#include "Dialog.h"
#include "CommandTable.h"
#include "FrameWindow.h"
#include "MessageBox.h"
#include "ResourceTable.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Records the events of a box in order and opens up Dialog's control access to the tests. As the
// tests use it, template 9000 has the radio buttons A, B and C as 10, 11 and 12, the slider 20,
// the label 30 and the check box 40.
class TestBox : public Dialog {
public:
    explicit TestBox(int templateId = 9000) : Dialog(templateId) {}

    std::vector<std::string> events;
    std::function<void(TestBox&)> onInit;

    using Dialog::Check;
    using Dialog::IsChecked;
    using Dialog::Pos;
    using Dialog::SetPos;
    using Dialog::SetRange;
    using Dialog::SetText;
    using Dialog::Text;

protected:
    bool OnInitDialog() override {
        // Recorded before the hook runs, so an event the hook caused would come after "init" in
        // the list.
        events.push_back("init");
        if (onInit)
            onInit(*this);
        return true;
    }
    void OnCommand(int id) override {
        events.push_back("command " + std::to_string(id));
        // The base class must still get the command: OK and Cancel end the modal loop on this
        // path, and a box that only recorded them would stay open.
        Dialog::OnCommand(id);
    }
    void OnHScroll(int id, int position) override {
        events.push_back("scroll " + std::to_string(id) + " " + std::to_string(position));
    }
};

// Runs the box with act called inside its modal loop; a box act leaves open is cancelled.
int RunWith(TestBox& box, const std::function<void(QDialog&)>& act) {
    // A timer of zero fires once an event loop runs, which here is the box's own modal loop. The
    // callable is captured by reference, so the loop must run before this function returns.
    QTimer::singleShot(0, [&act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        // An open box would keep DoModal from returning and hang the whole run. The code -2
        // differs from IDOK, IDCANCEL and the -1 of a missing template.
        if (QApplication::activeModalWidget() == dialog) {
            ADD_FAILURE() << "the box stayed open";
            dialog->done(-2);
        }
    });
    return box.DoModal();
}

// Finds the first child of type T, at any depth, whose text matches exactly, or null. With
// QAbstractButton as T it reaches push buttons, radio buttons and check boxes alike.
template <typename T> T* Child(QDialog& dialog, const QString& text) {
    for (T* child : dialog.findChildren<T*>())
        if (child->text() == text)
            return child;
    return nullptr;
}

} // namespace

// The test box's controls lie where dialog units of a font of this pixel size put them.
void ExpectPlacedInUnitsOfTheFont(int fontPixels) {
    TestBox box;
    QRect slider, number, radio;
    QSize size;
    int shownPixels = 0;
    // The measurements are copied out while the box is open and compared after it has closed.
    RunWith(box, [&](QDialog& dialog) {
        slider = dialog.findChild<QSlider*>()->geometry();
        number = Child<QLabel>(dialog, "0")->geometry();
        radio = Child<QRadioButton>(dialog, "B")->geometry();
        size = dialog.size();
        shownPixels = Child<QLabel>(dialog, "0")->font().pixelSize();
        dialog.reject();
    });
    EXPECT_EQ(shownPixels, fontPixels);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(fontPixels);
    const QFontMetrics metrics(font);
    // The horizontal unit is the mean width of the 52 letters, rounded in integers. A total of 350
    // pixels gives 350 / 26 = 13, then (13 + 1) / 2 = 7, for a true mean of 6.73.
    const int baseX = (metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           26 +
                       1) /
                      2;
    const int baseY = metrics.height();
    // The slider lies at 4, 30 and measures 60 by 16 units. Adding half the divisor rounds to
    // nearest: with a vertical unit of 13, 30 units are (390 + 4) / 8 = 49 pixels, for an exact
    // 48.75.
    EXPECT_EQ(slider, QRect((4 * baseX + 2) / 4, (30 * baseY + 4) / 8, (60 * baseX + 2) / 4,
                            (16 * baseY + 4) / 8));
    EXPECT_EQ(size, QSize((100 * baseX + 2) / 4, (80 * baseY + 4) / 8));
    // Units that are no multiple of 4 across or 8 down round to the nearest pixel.
    const auto across = [&](int units) {
        // Dividing by 4.0 keeps the fraction for lround: with a unit of 7, 26 units are 45.5
        // pixels and become 46, where integer division would give 45.
        return static_cast<int>(std::lround(units * baseX / 4.0));
    };
    const auto down = [&](int units) { return static_cast<int>(std::lround(units * baseY / 8.0)); };
    EXPECT_EQ(number, QRect(across(70), down(30), across(26), down(10)));
    EXPECT_EQ(radio, QRect(across(50), down(4), across(40), down(10)));
}

// 8 points at the classic 96 dots per inch.
constexpr int kTemplateFontPixels = 11;

TEST(Dialog, PlacesControlsInDialogUnitsOfItsFont) {
    // No FrameWindow exists here, so the box has its natural size: 8 points are 8 * 96 / 72 =
    // 10.67 pixels, rounded to 11.
    ExpectPlacedInUnitsOfTheFont(kTemplateFontPixels);
}

// The main window's zoom, before it is shown: the font and with it the units grow.
TEST(Dialog, AtTheMainWindowsZoomItsFontAndUnitsGrowByTheZoom) {
    CommandTable commands;
    // The frame is never handed to the box; setting its zoom is enough for boxes opened
    // afterwards, here with fonts of 22 and 33 pixels.
    FrameWindow frame(commands);
    for (int zoom : {2, 3}) {
        frame.SetZoom(zoom);
        ExpectPlacedInUnitsOfTheFont(kTemplateFontPixels * zoom);
    }
}

// The title box at zoom 2 shows the title picture drawn for twice its size, at twice its size.
TEST(Dialog, APictureAtTheMainWindowsZoomIsTheSetDrawnForThatSize) {
    CommandTable commands;
    FrameWindow frame(commands);
    frame.SetZoom(2);
    TestBox title(100);
    QImage shown;
    QSize size;
    RunWith(title, [&](QDialog& dialog) {
        shown = dialog.findChild<QLabel*>()->pixmap().toImage();
        size = dialog.size();
        dialog.reject();
    });
    EXPECT_EQ(size, QSize(240, 520));
    const QImage set = QImage(QString::fromLatin1(PicturePath(206, 2)));
    // Both images are brought to one pixel format, so that the comparison is about their pixels
    // and not about how each was stored.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              set.convertToFormat(QImage::Format_RGB32));
}

TEST(MessageBox, ItsTextGrowsWithTheMainWindowsZoom) {
    const auto shownPoints = [] {
        qreal points = 0;
        // Scheduled before the call because MessageBox blocks until the box is closed; accepting
        // it in the callback is what lets the call return.
        QTimer::singleShot(0, [&points] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            points =
                box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font().pointSizeF();
            box->accept();
        });
        MessageBox("Zoomed", MessageButtons::Ok, MessageIcon::Information);
        return points;
    };
    // Measured before the frame exists, so that this is the size without zoom.
    const qreal natural = shownPoints();
    CommandTable commands;
    FrameWindow frame(commands);
    frame.SetZoom(3);
    // Sizes left at 0 would satisfy the comparison below, as 0 equals 3 * 0.
    EXPECT_GT(natural, 0);
    EXPECT_DOUBLE_EQ(shownPoints(), 3 * natural);
}

// A message that names a file shows the name as it is: markup in it neither restyles the
// message nor offers a link that would run a program.
TEST(MessageBox, ShowsItsTextAsPlainText) {
    const QString spoof = QStringLiteral("The match in \"<h1>BIG<font color=red>spoof.kazuro<a "
                                         "href=https:x>x</a>\" cannot be opened");
    // Starts at the value that lets Qt decide whether a text is markup, so the final check fails
    // unless the callback has read PlainText from the label.
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        format = label->textFormat();
        box->accept();
    });
    MessageBox(spoof.toStdString(), MessageButtons::Ok, MessageIcon::Warning);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(Dialog, RunsInitBeforeShowingAndClosesWithTheButtonsId) {
    TestBox box;
    const int result = RunWith(box, [](QDialog& dialog) {
        QTest::mouseClick(Child<QAbstractButton>(dialog, "OK"), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDOK);
    // Comparing the whole list also shows that init ran once and that the click gave a single
    // command, 1 being IDOK.
    EXPECT_EQ(box.events, (std::vector<std::string>{"init", "command 1"}));
}

TEST(Dialog, EscAndTheCloseBoxCancel) {
    TestBox esc;
    EXPECT_EQ(RunWith(esc, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }), IDCANCEL);
    TestBox closeBox;
    EXPECT_EQ(RunWith(closeBox, [](QDialog& d) { d.close(); }), IDCANCEL);
    // Closing the window takes the same path as the Cancel button: it arrives as command 2,
    // IDCANCEL.
    EXPECT_EQ(closeBox.events.back(), "command 2");
}

TEST(Dialog, EnterPressesTheFocusedPushButtonElseTheDefaultOne) {
    struct Case {
        const char* focus;
        Qt::Key key;
        int result;
    };
    // Return is the main key and Enter the one on the keypad. The radio button and the check box
    // are no push buttons, so with the focus on them the key falls to the default button, OK.
    const Case cases[] = {{"Cancel", Qt::Key_Return, IDCANCEL},
                          {"Cancel", Qt::Key_Enter, IDCANCEL},
                          {"OK", Qt::Key_Return, IDOK},
                          {"B", Qt::Key_Return, IDOK},
                          {"Check", Qt::Key_Enter, IDOK}};
    for (const Case& c : cases) {
        // Each case ends its box, so each needs a new one.
        TestBox box;
        const int result = RunWith(box, [&c](QDialog& d) {
            QWidget* focus = Child<QAbstractButton>(d, c.focus);
            focus->setFocus();
            QTest::keyClick(focus, c.key);
        });
        EXPECT_EQ(result, c.result) << "Enter with the focus on " << c.focus;
    }
}

TEST(Dialog, ACaptionedBoxOffersNeitherMinimiseNorMaximise) {
    TestBox box;
    Qt::WindowFlags flags;
    RunWith(box, [&flags](QDialog& d) {
        flags = d.windowFlags();
        d.reject();
    });
    // This hint turns off the window system's default title bar buttons, leaving those that are
    // asked for by name.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST(Dialog, RadioButtonsAreExclusiveOnlyWithinTheirGroup) {
    TestBox box;
    RunWith(box, [&](QDialog& dialog) {
        QTest::mouseClick(Child<QRadioButton>(dialog, "A"), Qt::LeftButton);
        // A and B form one group and C belongs to another. Qt by default makes all radio buttons
        // of one parent exclusive, which would clear A here.
        QTest::mouseClick(Child<QRadioButton>(dialog, "C"), Qt::LeftButton);
        EXPECT_TRUE(box.IsChecked(10));
        EXPECT_TRUE(box.IsChecked(12));
        QTest::mouseClick(Child<QRadioButton>(dialog, "B"), Qt::LeftButton);
        EXPECT_FALSE(box.IsChecked(10));
        EXPECT_TRUE(box.IsChecked(11));
        EXPECT_TRUE(box.IsChecked(12));
        dialog.reject();
    });
    // Entry 0 is "init"; the click on A follows it as a command with the button's own id.
    EXPECT_EQ(box.events[1], "command 10");
}

TEST(Dialog, SliderSetByTheProgramIsQuietAndMovedByTheUserReports) {
    TestBox box;
    box.onInit = [](TestBox& b) {
        b.SetRange(20, 1, 4);
        b.SetPos(20, 3);
    };
    RunWith(box, [&](QDialog& dialog) {
        EXPECT_EQ(box.Pos(20), 3);
        auto* slider = dialog.findChild<QSlider*>();
        slider->setFocus();
        // One key press moves the slider one step, from 3 to 4. Only this move shows up as a
        // scroll event; the SetRange and SetPos calls leave none.
        QTest::keyClick(slider, Qt::Key_Right);
        dialog.reject();
    });
    EXPECT_EQ(box.events, (std::vector<std::string>{"init", "scroll 20 4", "command 2"}));
}

TEST(Dialog, TextsAndChecksAreReachedById) {
    TestBox box;
    box.onInit = [](TestBox& b) {
        b.SetText(30, "4");
        b.Check(40, true);
    };
    RunWith(box, [&](QDialog& dialog) {
        EXPECT_EQ(box.Text(30), "4");
        // Finding the label by its new text shows that SetText reached the widget itself, not just
        // what Text returns.
        EXPECT_NE(Child<QLabel>(dialog, "4"), nullptr);
        EXPECT_TRUE(box.IsChecked(40));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Test Box"));
        dialog.reject();
    });
}

TEST(Dialog, MissingTemplateGivesMinusOneWithoutShowingAnything) {
    TestBox box(9999);
    // Called directly and not through RunWith, since no modal loop starts here to run its timer.
    // The empty list shows that OnInitDialog was not reached either.
    EXPECT_EQ(box.DoModal(), -1);
    EXPECT_TRUE(box.events.empty());
}
