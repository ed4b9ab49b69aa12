// Looks up the string table among the program's user-interface tables.
#include "StringTable.h"

#include "qt/UiResource.h"

std::string LoadString(int id) {
    return StringResource(id).toStdString();
}
