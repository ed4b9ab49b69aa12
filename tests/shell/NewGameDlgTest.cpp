// The New Game box: how it opens on the settings, and how every control writes them at once.
#include "CNewGameDlg.h"

#include "CommandTable.h"
#include "FrameWindow.h"
#include "MatchLimits.h"
#include "MessageBox.h"
#include "ModalDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// What the box edits through pointers. The defaults are a match against the computer at level 2
// with four rounds, undo and navigation on.
struct Settings {
    int level = 2;
    int rounds = 4;
    int undo = 1;
    int navi = 1;
};

// Radio buttons and sliders in template order.
enum Radio { VsComputer, VsMan, UndoOn, UndoOff, NaviOn, NaviOff };
// Indexes into the lists from ControlsOf; LevelSlider and RoundsSlider also pick the number beside
// each slider.
enum Slider { LevelSlider, RoundsSlider };

class NewGameDlgTest : public ::testing::Test {
protected:
    // Builds a new box on the current settings each time, so a second Run in a test opens on what
    // the first one left. Returns what DoModal gave, IDOK or IDCANCEL.
    int Run(const std::function<void(QDialog&)>& act) {
        CNewGameDlg dialog(&settings.level, &settings.rounds, &settings.undo, &settings.navi);
        return RunModal([&dialog] { return dialog.DoModal(); }, act);
    }
    static QRadioButton* RadioOf(QDialog& d, Radio r) { return ControlsOf<QRadioButton>(d)[r]; }
    static QSlider* SliderOf(QDialog& d, Slider s) { return ControlsOf<QSlider>(d)[s]; }
    // The numbers shown beside the sliders: the level's, then the rounds'; after them the
    // text that names Master in the level's place.
    static QList<QLabel*> Numbers(QDialog& d) {
        QList<QLabel*> numbers;
        for (QLabel* label : ControlsOf<QLabel>(d)) {
            // The exact match with AlignCenter is what tells these labels from the captions. A
            // caption centred in the same way would shift the indexes used below.
            if (label->alignment() == Qt::AlignCenter) {
                numbers << label;
            }
        }
        return numbers;
    }
    // value() gives null past the end of the list, where indexing would be undefined.
    static QLabel* NumberOf(QDialog& d, Slider s) { return Numbers(d).value(s); }
    static QLabel* MasterName(QDialog& d) { return Numbers(d).value(2); }
    // What the box shows for the level: its number, or Master's name in its place.
    static QString LevelShown(QDialog& d) {
        // Joins the two labels, of which one should be empty: "2" and "" give "2", "" and "Master"
        // give "Master". Were both filled, the result would be "2Master" and the comparison would
        // fail.
        return NumberOf(d, LevelSlider)->text() + MasterName(d)->text();
    }
    // Null if the box has no check box, which lets a test assert its presence instead of crashing.
    static QCheckBox* MasterOf(QDialog& d) { return ControlsOf<QCheckBox>(d).value(0); }
    static void Cancel(QDialog& d) { Click(ButtonWithText(d, "Cancel")); }
    static void Ok(QDialog& d) { Click(ButtonWithText(d, "OK")); }

    // GoogleTest builds the fixture anew for each test, so changes here do not reach the next one.
    Settings settings;
};

TEST_F(NewGameDlgTest, TwoPersonSettingsOpenOnManVsManWithTheLevelControlsGreyedAtOne) {
    settings.level = 0;
    const int result = Run([](QDialog& d) {
        EXPECT_TRUE(RadioOf(d, VsMan)->isChecked());
        EXPECT_FALSE(RadioOf(d, VsComputer)->isChecked());
        // Level 0 has no place on the slider, which begins at 1, so the slider rests at its lowest
        // position.
        EXPECT_EQ(SliderOf(d, LevelSlider)->value(), 1);
        EXPECT_EQ(NumberOf(d, LevelSlider)->text(), "1");
        EXPECT_FALSE(SliderOf(d, LevelSlider)->isEnabled());
        EXPECT_FALSE(NumberOf(d, LevelSlider)->isEnabled());
        EXPECT_FALSE(LabelWithText(d, "Computer Level")->isEnabled());
        // Only the level is greyed; the rounds count for two persons as well.
        EXPECT_TRUE(LabelWithText(d, "Round Number")->isEnabled());
        Cancel(d);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The slider shows 1, yet the setting is still 0: opening the box writes nothing back.
    EXPECT_EQ(settings.level, 0);
}

TEST_F(NewGameDlgTest, OpensOnTheSettingsOfAMatchAgainstTheComputer) {
    // In order: level 3, two rounds, undo off, navigation on. Each differs from its neighbour's
    // default position, so a mixed-up pointer would show.
    settings = {3, 2, 0, 1};
    Run([](QDialog& d) {
        EXPECT_TRUE(RadioOf(d, VsComputer)->isChecked());
        EXPECT_EQ(SliderOf(d, LevelSlider)->value(), 3);
        EXPECT_EQ(NumberOf(d, LevelSlider)->text(), "3");
        EXPECT_TRUE(SliderOf(d, LevelSlider)->isEnabled());
        EXPECT_TRUE(LabelWithText(d, "Computer Level")->isEnabled());
        EXPECT_EQ(SliderOf(d, RoundsSlider)->value(), 2);
        EXPECT_EQ(NumberOf(d, RoundsSlider)->text(), "2");
        EXPECT_FALSE(RadioOf(d, UndoOn)->isChecked());
        EXPECT_TRUE(RadioOf(d, UndoOff)->isChecked());
        EXPECT_TRUE(RadioOf(d, NaviOn)->isChecked());
        EXPECT_FALSE(RadioOf(d, NaviOff)->isChecked());
        Cancel(d);
    });
}

TEST_F(NewGameDlgTest, SwitchingToTheComputerTakesTheLevelSliderPosition) {
    settings.level = 0;
    const int result = Run([](QDialog& d) {
        // One click has to do two things: enable the level controls and replace the 0 in the
        // setting with the slider's position, 1.
        Click(RadioOf(d, VsComputer));
        EXPECT_TRUE(SliderOf(d, LevelSlider)->isEnabled());
        EXPECT_TRUE(NumberOf(d, LevelSlider)->isEnabled());
        EXPECT_TRUE(LabelWithText(d, "Computer Level")->isEnabled());
        Ok(d);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings.level, 1);
}

TEST_F(NewGameDlgTest, SwitchingToTwoPersonsKeepsTheGreyedLevelNumber) {
    settings.level = 3;
    const int result = Run([](QDialog& d) {
        Click(RadioOf(d, VsMan));
        EXPECT_FALSE(SliderOf(d, LevelSlider)->isEnabled());
        EXPECT_FALSE(NumberOf(d, LevelSlider)->isEnabled());
        // The number stays readable while greyed, although the setting behind it has become 0.
        EXPECT_EQ(NumberOf(d, LevelSlider)->text(), "3");
        Ok(d);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings.level, 0);
}

TEST_F(NewGameDlgTest, SlidersWriteTheirPositionAndShowItAtEveryStep) {
    settings = {2, 4, 1, 1};
    // Captures this because the settings are read while the box is still open: each step must have
    // been written by then, not at OK.
    Run([this](QDialog& d) {
        QSlider* rounds = SliderOf(d, RoundsSlider);
        // The keys are meant for the slider, so it is given the focus first, as a user would do.
        rounds->setFocus();
        QTest::keyClick(rounds, Qt::Key_Left);
        EXPECT_EQ(settings.rounds, 3);
        EXPECT_EQ(NumberOf(d, RoundsSlider)->text(), "3");
        QTest::keyClick(rounds, Qt::Key_Left);
        EXPECT_EQ(settings.rounds, 2);
        QSlider* level = SliderOf(d, LevelSlider);
        level->setFocus();
        QTest::keyClick(level, Qt::Key_Right);
        EXPECT_EQ(settings.level, 3);
        EXPECT_EQ(NumberOf(d, LevelSlider)->text(), "3");
        // From 3, End jumps to the top level, 4, and the next Right has nowhere to go.
        QTest::keyClick(level, Qt::Key_End);
        EXPECT_EQ(settings.level, 4);
        QTest::keyClick(level, Qt::Key_Right);
        EXPECT_EQ(settings.level, 4) << "the level ends at 4";
        Cancel(d);
    });
}

TEST_F(NewGameDlgTest, ChangesStayAfterCancel) {
    settings = {2, 4, 1, 1};
    const int result = Run([](QDialog& d) {
        QSlider* rounds = SliderOf(d, RoundsSlider);
        rounds->setFocus();
        // From 4 rounds, Home goes to 1 and Right to 2, a value that differs both from the start
        // and from the end of the range.
        QTest::keyClick(rounds, Qt::Key_Home);
        QTest::keyClick(rounds, Qt::Key_Right);
        Click(RadioOf(d, UndoOff));
        Click(RadioOf(d, NaviOff));
        Cancel(d);
    });
    // Cancel changes the result of the box but takes nothing back: the three settings keep what
    // the controls wrote.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(settings.rounds, 2);
    EXPECT_EQ(settings.undo, 0);
    EXPECT_EQ(settings.navi, 0);
    // A second box confirms that the kept values are also what it opens on.
    Run([](QDialog& d) {
        EXPECT_EQ(SliderOf(d, RoundsSlider)->value(), 2);
        EXPECT_TRUE(RadioOf(d, UndoOff)->isChecked());
        EXPECT_TRUE(RadioOf(d, NaviOff)->isChecked());
        Cancel(d);
    });
}

TEST_F(NewGameDlgTest, UndoAndNavigationButtonsSwitchTheirSettingsOnAndOff) {
    settings = {2, 4, 0, 0};
    Run([this](QDialog& d) {
        Click(RadioOf(d, UndoOn));
        EXPECT_EQ(settings.undo, 1);
        // Checked after each click on the other group as well, since radio buttons under one
        // parent could otherwise switch each other off.
        EXPECT_EQ(settings.navi, 0);
        Click(RadioOf(d, NaviOn));
        EXPECT_EQ(settings.navi, 1);
        EXPECT_TRUE(RadioOf(d, UndoOn)->isChecked()) << "the two groups are independent";
        Click(RadioOf(d, UndoOff));
        EXPECT_EQ(settings.undo, 0);
        EXPECT_TRUE(RadioOf(d, NaviOn)->isChecked());
        Ok(d);
    });
}

TEST_F(NewGameDlgTest, EscapeAndTheCloseBoxCancel) {
    // Neither way presses a button, yet both must end the box with the same result as Cancel.
    EXPECT_EQ(Run([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }), IDCANCEL);
    EXPECT_EQ(Run([](QDialog& d) { d.close(); }), IDCANCEL);
}

TEST_F(NewGameDlgTest, EnterPressesOk) {
    // The key goes to the dialog and not to a button, so this relies on OK being the default
    // button.
    EXPECT_EQ(Run([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }), IDOK);
}

TEST_F(NewGameDlgTest, BoxCarriesItsCaptionTextsAndGroups) {
    Run([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "New Game");
        for (const char* text : {"Man vs Computer", "Man vs Man", "OK", "Cancel"}) {
            EXPECT_NE(ButtonWithText(d, text), nullptr) << text;
        }
        QStringList groups;
        for (QGroupBox* group : ControlsOf<QGroupBox>(d)) {
            groups << group->title();
        }
        // Sorted because only the titles matter here, not the order of the groups.
        groups.sort();
        EXPECT_EQ(groups, (QStringList{"Navigation", "Undo", "VS mode"}));
        // Six radio buttons and two sliders are what the Radio and Slider indexes count on.
        EXPECT_EQ(ControlsOf<QRadioButton>(d).size(), 6);
        EXPECT_EQ(ControlsOf<QSlider>(d).size(), 2);
        // Asserted, as the next line uses the check box and would otherwise go through a null
        // pointer.
        ASSERT_EQ(ControlsOf<QCheckBox>(d).size(), 1);
        EXPECT_EQ(MasterOf(d)->text(), "&Master");
        Cancel(d);
    });
}

// The box grows with the main window's zoom, its texts with it.
TEST_F(NewGameDlgTest, NoTextIsCutOffAtAnyZoom) {
    CommandTable commands;
    FrameWindow mainWindow(commands);
    for (int zoom : {1, 2, 3}) {
        // Level 2 shows the number and kMasterLevel the longer name in its place, so both labels
        // are measured with a text in them.
        for (int level : {2, kMasterLevel}) {
            mainWindow.SetZoom(zoom);
            settings.level = level;
            Run([zoom, level](QDialog& d) {
                EXPECT_EQ(LevelShown(d), level == kMasterLevel ? "Master" : "2");
                for (QWidget* control : ControlsOf<QWidget>(d)) {
                    const QString text = control->property("text").toString();
                    // A push button's style asks for more width than its text needs.
                    const int needed = qobject_cast<QPushButton*>(control)
                                           ? control->fontMetrics().horizontalAdvance(text) + 6
                                           : control->sizeHint().width();
                    // Sliders and group boxes are passed over; only buttons, which include radio
                    // and check boxes, and labels are measured.
                    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)) {
                        EXPECT_LE(needed, control->width()) << text.toStdString() << " at " << zoom;
                        EXPECT_LE(control->sizeHint().height(), control->height())
                            << text.toStdString() << " at " << zoom;
                        // The controls are direct children of the box, so their geometry is in its
                        // coordinates and can be compared with its own rectangle.
                        EXPECT_TRUE(d.rect().contains(control->geometry()))
                            << text.toStdString() << " at " << zoom;
                    }
                }
                const QString name = level == kMasterLevel
                                         ? QStringLiteral("new-game-dialog-master")
                                         : QStringLiteral("new-game-dialog");
                // Zoom 1 gets no suffix: Master at zoom 2 goes to
                // new-game-dialog-master-zoom-2.png, at zoom 1 to new-game-dialog-master.png.
                d.grab().save(
                    zoom == 1 ? QStringLiteral("screenshots/%1.png").arg(name)
                              : QStringLiteral("screenshots/%1-zoom-%2.png").arg(name).arg(zoom));
                Cancel(d);
            });
        }
    }
}

TEST_F(NewGameDlgTest, TabOrderFollowsTheTemplate) {
    Run([](QDialog& d) {
        const QList<QRadioButton*> radios = ControlsOf<QRadioButton>(d);
        const QList<QSlider*> sliders = ControlsOf<QSlider>(d);
        // Master comes last, so that every other control keeps its place in the order.
        const QList<QWidget*> expected = {radios[VsComputer],
                                          radios[VsMan],
                                          sliders[LevelSlider],
                                          sliders[RoundsSlider],
                                          radios[UndoOn],
                                          radios[UndoOff],
                                          radios[NaviOn],
                                          radios[NaviOff],
                                          ButtonWithText(d, "OK"),
                                          ButtonWithText(d, "Cancel"),
                                          MasterOf(d)};
        QList<QWidget*> chain;
        QWidget* next = expected.first();
        do {
            // The focus chain also holds widgets that Tab passes over, such as labels, so only
            // those that accept Tab are collected.
            if (next->focusPolicy() & Qt::TabFocus) {
                chain << next;
            }
            // The chain is a ring, so the walk ends back at the first radio button. The limit of
            // 40 ends it should that button not come round again.
            next = next->nextInFocusChain();
        } while (next != expected.first() && chain.size() < 40);
        EXPECT_EQ(chain, expected);
        Cancel(d);
    });
}

// Master stands beside the slider's four levels: checked, it is the level, and the slider,
// greyed, keeps its own until Master is unchecked.
TEST_F(NewGameDlgTest, MasterIsTheLevelWhileCheckedAndTheSlidersLevelAgainOnceUnchecked) {
    settings.level = 2;
    const int result = Run([this](QDialog& d) {
        // The rest of the test uses the check box, so it stops here if there is none.
        ASSERT_NE(MasterOf(d), nullptr);
        EXPECT_FALSE(MasterOf(d)->isChecked());
        EXPECT_TRUE(MasterOf(d)->isEnabled());
        Click(MasterOf(d));
        EXPECT_EQ(settings.level, kMasterLevel);
        EXPECT_EQ(LevelShown(d), "Master");
        EXPECT_EQ(NumberOf(d, LevelSlider)->text(), "") << "the name stands in the number's place";
        // While Master is checked the slider has no say in the level, but the caption stays
        // enabled because a level is still in force, unlike with two persons.
        EXPECT_FALSE(SliderOf(d, LevelSlider)->isEnabled());
        EXPECT_TRUE(LabelWithText(d, "Computer Level")->isEnabled());
        // The slider remembers 2 while the setting holds kMasterLevel; that is where the 2 comes
        // from after the second click.
        EXPECT_EQ(SliderOf(d, LevelSlider)->value(), 2);
        Click(MasterOf(d));
        EXPECT_EQ(settings.level, 2);
        EXPECT_EQ(LevelShown(d), "2");
        EXPECT_TRUE(SliderOf(d, LevelSlider)->isEnabled());
        // A third click checks Master again, so that OK is pressed with it as the level.
        Click(MasterOf(d));
        Ok(d);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings.level, kMasterLevel);
}

TEST_F(NewGameDlgTest, MasterSettingsOpenOnMasterWithTheSliderGreyedAtTheTopLevel) {
    settings.level = kMasterLevel;
    Run([this](QDialog& d) {
        EXPECT_TRUE(RadioOf(d, VsComputer)->isChecked());
        EXPECT_TRUE(MasterOf(d)->isChecked());
        EXPECT_EQ(LevelShown(d), "Master");
        // Opened on Master, the box has no earlier slider level to remember, so the slider stands
        // at the top one, which unchecking then writes.
        EXPECT_EQ(SliderOf(d, LevelSlider)->value(), kMaxLevel);
        EXPECT_FALSE(SliderOf(d, LevelSlider)->isEnabled());
        Click(MasterOf(d));
        EXPECT_EQ(settings.level, kMaxLevel);
        EXPECT_EQ(LevelShown(d), "4");
        Cancel(d);
    });
    EXPECT_EQ(settings.level, kMaxLevel) << "the change stays after Cancel";
}

TEST_F(NewGameDlgTest, TwoPersonsGreyMasterWithTheLevelAndTheComputerTakesItBack) {
    settings.level = kMasterLevel;
    Run([this](QDialog& d) {
        Click(RadioOf(d, VsMan));
        // The setting becomes kTwoPersons, but the check box keeps its mark while greyed.
        EXPECT_EQ(settings.level, kTwoPersons);
        EXPECT_FALSE(MasterOf(d)->isEnabled());
        EXPECT_FALSE(MasterName(d)->isEnabled());
        EXPECT_EQ(LevelShown(d), "Master") << "the greyed level keeps its text";
        EXPECT_FALSE(SliderOf(d, LevelSlider)->isEnabled());
        Click(RadioOf(d, VsComputer));
        // That mark decides the level on the way back: Master returns, not the slider's position.
        EXPECT_EQ(settings.level, kMasterLevel);
        EXPECT_TRUE(MasterOf(d)->isEnabled());
        EXPECT_FALSE(SliderOf(d, LevelSlider)->isEnabled()) << "Master is still checked";
        Cancel(d);
    });
    // A new box on two persons has only the setting to go by, which says nothing of Master, so the
    // mark is gone.
    settings.level = kTwoPersons;
    Run([](QDialog& d) {
        EXPECT_FALSE(MasterOf(d)->isChecked());
        EXPECT_FALSE(MasterOf(d)->isEnabled());
        Cancel(d);
    });
}

// A mnemonic clicks its button as a short press, released a moment later.
TEST_F(NewGameDlgTest, AltMChecksMasterAndSpaceOnItUnchecksIt) {
    settings.level = 3;
    Run([this](QDialog& d) {
        // Qt delivers a mnemonic only in the active window, so the box is made active and waited
        // for before the key is sent.
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        // Waits because the check appears only when the animated click is released; testing at
        // once would come too early.
        EXPECT_TRUE(QTest::qWaitFor([&d] { return MasterOf(d)->isChecked(); }));
        EXPECT_EQ(settings.level, kMasterLevel);
        EXPECT_EQ(QApplication::focusWidget(), MasterOf(d));
        // Space is pressed and released by keyClick itself, so the result is there at once and
        // needs no wait. The level returns to the slider's 3.
        QTest::keyClick(MasterOf(d), Qt::Key_Space);
        EXPECT_EQ(settings.level, 3);
        Cancel(d);
    });
}

} // namespace
