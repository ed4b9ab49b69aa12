// Schedules the actions on the modal box so that they run inside its message loop.
#include "ModalDriver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

int RunModal(const std::function<int()>& start, const std::function<void(QDialog&)>& act) {
    QTimer::singleShot(0, [&act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no modal box is up";
        act(*dialog);
        // A box the actions left open is closed, so that a failing test cannot hang.
        if (QApplication::activeModalWidget() == dialog) {
            ADD_FAILURE() << "the actions left the box open";
            dialog->done(-2);
        }
    });
    return start();
}

QLabel* LabelWithText(QDialog& dialog, const QString& text) {
    for (QLabel* label : ControlsOf<QLabel>(dialog)) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

QAbstractButton* ButtonWithText(QDialog& dialog, const QString& text) {
    for (QAbstractButton* button : ControlsOf<QAbstractButton>(dialog)) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

void Click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    // Near the left edge a click lands on a radio button's indicator as well as on a push button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
