// Looks up the string table among the program's user-interface tables.
#include "StringTable.h"

#include "qt/UiResource.h"

std::string LoadString(int id) {
    return StringResource(id).toStdString();
}

// One pass over the entry, so that a marker inside a filled-in text (a file name with "%2" in
// it) stays as it is.
std::string FormatString(int id, std::initializer_list<std::string> texts) {
    const std::string entry = LoadString(id);
    std::string text;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const std::size_t index =
            i + 1 < entry.size() ? static_cast<std::size_t>(entry[i + 1] - '1') : texts.size();
        if (entry[i] == '%' && index < texts.size()) {
            text += texts.begin()[index];
            ++i;
        } else {
            text += entry[i];
        }
    }
    return text;
}
