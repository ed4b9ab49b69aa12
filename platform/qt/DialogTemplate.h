// Dialog templates as the program's resources describe them, in dialog units.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct DialogControl {
    QString kind; // picture, text, group, button, defbutton, radio, check, slider
    int id = -1;
    int x = 0, y = 0, width = 0, height = 0;
    QString text;
    QStringList flags; // center, vcenter, group (starts a radio group), ticks, bitmap=<id>
};

struct DialogTemplate {
    int width = 0, height = 0;
    QString style; // popup, modalframe or caption
    QString caption;
    int fontPoints = 8;
    std::vector<DialogControl> controls;
};

// Template id from ":/ui/dialog<id>.txt"; nothing when it is missing or malformed.
std::optional<DialogTemplate> LoadDialogTemplate(int templateId);
