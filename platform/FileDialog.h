// The system's boxes for choosing a file to open or a file to save to.
#pragma once

#include <string>

namespace FileDialog {

// The chosen path, or an empty string when the box was cancelled. The filter names the files
// the box lists, as "Kazuro matches (*.kazuro)"; the box opens in folder.
std::string AskOpenPath(const std::string& title, const std::string& filter,
                        const std::string& folder);
// As AskOpenPath, with name proposed when it is not empty; a name chosen without an extension
// gets suffix, and a file that exists is only chosen once the person agrees to replace it: for a
// link, the question names the file it leads to, which the save replaces.
std::string AskSavePath(const std::string& title, const std::string& filter,
                        const std::string& suffix, const std::string& folder,
                        const std::string& name);

} // namespace FileDialog
