// Drives a modal dialog from inside its own message loop, the way a person at the screen would.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QSlider>

#include <functional>

// Runs start (normally DoModal) with act called once the box is up; act must close the box.
// Gives what start returned.
int RunModal(const std::function<int()>& start, const std::function<void(QDialog&)>& act);

// The dialog's controls of one kind, in the order the template lists them.
template <typename T> QList<T*> ControlsOf(QDialog& dialog) {
    return dialog.findChildren<T*>(Qt::FindDirectChildrenOnly);
}

QLabel* LabelWithText(QDialog& dialog, const QString& text);
QAbstractButton* ButtonWithText(QDialog& dialog, const QString& text);
void Click(QAbstractButton* button);
