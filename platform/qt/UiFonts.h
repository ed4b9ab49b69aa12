// The faces the program's windows and boxes write in, by name.
#pragma once

#include "UiResource.h"

#include <QStringList>

// DejaVu Sans has no Japanese: Japanese texts are written in Droid Sans Fallback, named too, so
// that no other face the machine happens to have stands in for it. Japanese boxes take their
// measure (their dialog units) from the Japanese face, as classic Japanese dialogs do.
inline QStringList UiFontFamilies() {
    const QString latin = QStringLiteral("DejaVu Sans");
    const QString japanese = QStringLiteral("Droid Sans Fallback");
    return UiLanguage() == u"ja" ? QStringList{japanese, latin} : QStringList{latin, japanese};
}
